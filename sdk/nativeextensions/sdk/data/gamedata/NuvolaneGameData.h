/*
 * Acts as the root of the catalog: the JSON text is decoded once here, and the nested records then
 * read from the decoded values.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundleData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneCurrencyData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneItemData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopTabData.h"

namespace nativeextensions::sdk::data::gamedata {

// One whole game-data document.
class NuvolaneGameData : public Record<NuvolaneGameData> {
public:
    // Each list is null on its own when its key is absent, so a partial document still parses and
    // callers must test every list before use.
    List<NuvolaneCurrencyData> currencies;
    List<NuvolaneItemData> items;
    List<NuvolaneBundleData> bundles;
    List<NuvolaneShopTabData> shop;

    static constexpr auto fields() {
        return std::tuple{standard("currencies", &NuvolaneGameData::currencies),
                          standard("items", &NuvolaneGameData::items),
                          standard("bundles", &NuvolaneGameData::bundles),
                          standard("shop", &NuvolaneGameData::shop)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata

#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopEntryData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopImageEntry.h"

namespace nativeextensions::sdk::data::gamedata {

// One tab of the shop. Both lists are empty rather than null whenever the
// parse source is not null.
class NuvolaneShopTabData : public Record<NuvolaneShopTabData> {
public:
    Text name;
    List<NuvolaneShopImageEntry> imageEntries;
    List<NuvolaneShopEntryData> entries;
    engine::json::Value properties;

    static void prepare(NuvolaneShopTabData& r) {
        r.imageEntries.emplace();
        r.entries.emplace();
    }

    static constexpr auto fields() {
        return std::tuple{standard("name", &NuvolaneShopTabData::name),
                          standard("imageEntries", &NuvolaneShopTabData::imageEntries),
                          standard("entries", &NuvolaneShopTabData::entries),
                          standard("properties", &NuvolaneShopTabData::properties)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata

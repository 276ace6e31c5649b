#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionAffectedEntityData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionExtraEntityData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionGameAssetData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionPriceOverrideData.h"

namespace nativeextensions::sdk::data::gamedata {

// One promotion. Its dates are milliseconds since the Unix epoch; the price
// overrides come under the singular key "priceOverride", and the splash flag
// under "hasSplashscreen".
class NuvolanePromotionData : public Record<NuvolanePromotionData> {
public:
    std::int32_t id = 0;
    Text name;
    std::int32_t amountPurchased = 0;
    std::int32_t maxPurchase = 0;
    Text label;
    double startDate = std::nan("");
    double endDate = std::nan("");
    List<NuvolanePromotionAffectedEntityData> affectedEntities;
    List<NuvolanePromotionExtraEntityData> extraEntities;
    List<NuvolanePromotionPriceOverrideData> priceOverride;
    List<NuvolanePromotionGameAssetData> gameAssets;
    bool hasSplashScreen = false;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolanePromotionData::id),
                          standard("name", &NuvolanePromotionData::name),
                          standard("amountPurchased", &NuvolanePromotionData::amountPurchased),
                          standard("maxPurchase", &NuvolanePromotionData::maxPurchase),
                          standard("label", &NuvolanePromotionData::label),
                          standard("startDate", &NuvolanePromotionData::startDate),
                          standard("endDate", &NuvolanePromotionData::endDate),
                          standard("affectedEntities", &NuvolanePromotionData::affectedEntities),
                          standard("extraEntities", &NuvolanePromotionData::extraEntities),
                          standard("priceOverride", &NuvolanePromotionData::priceOverride),
                          standard("gameAssets", &NuvolanePromotionData::gameAssets),
                          standard("hasSplashscreen", &NuvolanePromotionData::hasSplashScreen)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata

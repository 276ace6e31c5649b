/*
 * Describes one promotion: its identity, purchase count and limit, dates, and the entities and
 * assets tied to it. PromotionsHelper creates these objects from a payload and searches their
 * affected entities to answer lookups. Apart from the public lists, the purchase count is the one
 * value that can be changed after construction.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionAffectedEntityData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionExtraEntityData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionGameAssetData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionPriceOverrideData.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/AffectedEntity.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/ExtraEntity.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/GameAsset.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/PriceOverride.h"

namespace nativeextensions::sdk::helpers::promotions {

// One promotion of the native side. Its dates are milliseconds since the Unix
// epoch; a purchase limit of 0 means no limit.
class Promotion {
public:
    using Text = std::optional<std::string>;
    // Keeps a null record list distinct from an empty one in the constructor's parameters.
    template <class R>
    using Records = std::optional<std::vector<R>>;

    // startDate and endDate are adjacent doubles, and only endDate affects IsValid, so swapping
    // them would compile and change the result.
    Promotion(std::int32_t id, Text name, std::int32_t amountPurchased, std::int32_t maxPurchase,
              Text label, double startDate, double endDate,
              const Records<data::gamedata::NuvolanePromotionAffectedEntityData>& affectedEntities,
              const Records<data::gamedata::NuvolanePromotionExtraEntityData>& extraEntities,
              const Records<data::gamedata::NuvolanePromotionPriceOverrideData>& priceOverrides,
              const Records<data::gamedata::NuvolanePromotionGameAssetData>& gameAssets,
              bool hasSplashScreen);

    std::int32_t GetId() const { return Id; }
    const Text& GetName() const { return Name; }
    std::int32_t GetAmountPurchased() const { return AmountPurchased; }
    // Takes effect at the next IsValid call: with a limit of 3, raising the count from 2 to 3
    // makes the promotion invalid. The change lives in this object only; the next UpdatePromotions
    // builds new ones from the payload's counts.
    void SetAmountPurchased(std::int32_t amountPurchased) { AmountPurchased = amountPurchased; }
    std::int32_t GetMaxPurchase() const { return MaxPurchase; }
    const Text& GetLabel() const { return Label; }
    double GetStartDate() const { return StartDate; }
    double GetEndDate() const { return EndDate; }
    bool GetHasSplashScreen() const { return HasSplashScreen; }
    // Not ended yet (by the loop's clock) and not sold out; the start date plays
    // no part, and a promotion without an end date is never valid.
    bool IsValid() const;

    // PromotionsHelper dereferences each element without a null test, so do not put null pointers
    // in here.
    std::vector<std::shared_ptr<AffectedEntity>> AffectedEntities;
    std::vector<std::shared_ptr<ExtraEntity>> ExtraEntities;
    std::vector<std::shared_ptr<PriceOverride>> PriceOverrides;
    std::vector<std::shared_ptr<GameAsset>> GameAssets;

private:
    std::int32_t Id;
    Text Name;
    std::int32_t AmountPurchased;
    // Compared with AmountPurchased in IsValid, where 0 switches the limit off.
    std::int32_t MaxPurchase;
    Text Label;
    double StartDate;
    // May be NaN, which IsValid treats as ended.
    double EndDate;
    bool HasSplashScreen;
};

}  // namespace nativeextensions::sdk::helpers::promotions

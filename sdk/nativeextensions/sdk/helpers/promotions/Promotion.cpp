/*
 * Builds a promotion from its parsed records and decides whether it can still be used. Each of the
 * four record lists is converted to its own list of shared objects during construction. Validity
 * is not stored: it is worked out on each call from the current time and the purchase count, so it
 * can change between calls.
 */
#include "sdk/nativeextensions/sdk/helpers/promotions/Promotion.h"

#include "engine/EventLoop.h"
#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::promotions {

using namespace data::gamedata;

namespace {

// Prefers the clock of the current event loop and falls back to the system clock when no loop is
// current. The result is a double so that it compares directly with EndDate; present-day epoch
// milliseconds fit in a double exactly.
double nowMilliseconds() {
    if (auto* loop = engine::EventLoop::current())
        return static_cast<double>(loop->clock().now().epochMilliseconds());
    return static_cast<double>(engine::SystemClock().now().epochMilliseconds());
}

}  // namespace

Promotion::Promotion(std::int32_t id, Text name, std::int32_t amountPurchased,
                     std::int32_t maxPurchase, Text label, double startDate, double endDate,
                     const Records<NuvolanePromotionAffectedEntityData>& affectedEntities,
                     const Records<NuvolanePromotionExtraEntityData>& extraEntities,
                     const Records<NuvolanePromotionPriceOverrideData>& priceOverrides,
                     const Records<NuvolanePromotionGameAssetData>& gameAssets,
                     bool hasSplashScreen)
    : AffectedEntities(ObjectList::from(affectedEntities,
                                        [](const NuvolanePromotionAffectedEntityData& e) {
                                            return std::make_shared<AffectedEntity>(e.id, e.type);
                                        })),
      ExtraEntities(ObjectList::from(extraEntities,
                                     [](const NuvolanePromotionExtraEntityData& e) {
                                         // Extra entities and price overrides share the id, type
                                         // and amount order, because both inherit their
                                         // constructors from EntityAmount.
                                         return std::make_shared<ExtraEntity>(e.id, e.type,
                                                                              e.amount);
                                     })),
      PriceOverrides(ObjectList::from(priceOverrides,
                                      [](const NuvolanePromotionPriceOverrideData& p) {
                                          return std::make_shared<PriceOverride>(p.id, p.type,
                                                                                 p.amount);
                                      })),
      GameAssets(ObjectList::from(gameAssets,
                                  [](const NuvolanePromotionGameAssetData& a) {
                                      return std::make_shared<GameAsset>(
                                          a.name, a.locale, a.position, a.type, a.value);
                                  })),
      Id(id),
      Name(std::move(name)),
      AmountPurchased(amountPurchased),
      MaxPurchase(maxPurchase),
      Label(std::move(label)),
      StartDate(startDate),
      EndDate(endDate),
      HasSplashScreen(hasSplashScreen) {}

// The end is exclusive: at exactly EndDate the promotion has already ended.
bool Promotion::IsValid() const {
    // NaN compares false, so a promotion without an end date never passes.
    const bool notEnded = EndDate > nowMilliseconds();
    // With a limit of 3, a count of 2 passes and 3 fails. With a limit of 0 the first test fails
    // even for a count of 0, so the second one is what lets unlimited promotions through.
    const bool notSoldOut = AmountPurchased < MaxPurchase || MaxPurchase == 0;
    return notEnded && notSoldOut;
}

}  // namespace nativeextensions::sdk::helpers::promotions

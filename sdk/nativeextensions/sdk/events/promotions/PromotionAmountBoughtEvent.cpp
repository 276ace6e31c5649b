/*
 * Builds a PROMOTION_AMOUNT_BOUGHT event from a JSON payload with two 32-bit integers and a limit
 * flag.
 */
#include "sdk/nativeextensions/sdk/events/promotions/PromotionAmountBoughtEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::promotions {

// maxAmountReached is taken from the payload and not computed from amountPurchased, because the
// maximum itself is not part of this event.
PromotionAmountBoughtEvent::PromotionAmountBoughtEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::PROMOTION_AMOUNT_BOUGHT, false, false),
      promotionId(Payload::int32(eventParams, "promotionId")),
      amountPurchased(Payload::int32(eventParams, "amountPurchased")),
      maxAmountReached(Payload::boolean(eventParams, "maxAmountReached")) {}

// Prints the fields in the order in which they are declared.
std::string PromotionAmountBoughtEvent::toString() const {
    return EventText({"promotions", "PromotionAmountBoughtEvent"}, type())
        .number("promotionId", promotionId)
        .number("amountPurchased", amountPurchased)
        .boolean("maxAmountReached", maxAmountReached)
        .str();
}

}  // namespace nativeextensions::sdk::events::promotions

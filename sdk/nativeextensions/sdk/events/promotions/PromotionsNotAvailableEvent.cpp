/*
 * Builds a parameterless event by handing the base class its type constant and the package and
 * class names, so no payload is parsed here.
 */
#include "sdk/nativeextensions/sdk/events/promotions/PromotionsNotAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::promotions {

PromotionsNotAvailableEvent::PromotionsNotAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::PROMOTIONS_NOT_AVAILABLE,
                       {"promotions", "PromotionsNotAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::promotions

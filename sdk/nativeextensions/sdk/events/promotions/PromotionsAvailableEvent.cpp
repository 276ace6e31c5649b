/*
 * Supplies the PROMOTIONS_AVAILABLE type and the promotions name pair to the parameterless base;
 * no promotion ids are attached.
 */
#include "sdk/nativeextensions/sdk/events/promotions/PromotionsAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::promotions {

PromotionsAvailableEvent::PromotionsAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::PROMOTIONS_AVAILABLE,
                       {"promotions", "PromotionsAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::promotions

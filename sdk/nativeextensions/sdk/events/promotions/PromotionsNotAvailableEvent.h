/*
 * Declares an event that carries no data, so listeners learn everything from its type alone.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::promotions {

class PromotionsNotAvailableEvent : public SDKEventNoParams {
public:
    PromotionsNotAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::promotions

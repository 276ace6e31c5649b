/*
 * Declares a notice that promotions are available, without saying which ones.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::promotions {

class PromotionsAvailableEvent : public SDKEventNoParams {
public:
    PromotionsAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::promotions

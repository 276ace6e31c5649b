/*
 * Declares the daily-bonus-closed event; toString() is inherited from SDKEventNoParams.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::dailybonus {

class DailyBonusClosedEvent : public SDKEventNoParams {
public:
    DailyBonusClosedEvent();
};

}  // namespace nativeextensions::sdk::events::dailybonus

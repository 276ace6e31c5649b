/*
 * Declares the daily-bonus-open event, a bare signal built on SDKEventNoParams.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::dailybonus {

class DailyBonusOpenEvent : public SDKEventNoParams {
public:
    DailyBonusOpenEvent();
};

}  // namespace nativeextensions::sdk::events::dailybonus

/*
 * Declares the daily-bonus-not-available event, which, unlike DailyBonusAvailableEvent, takes no
 * payload.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::dailybonus {

class DailyBonusNotAvailableEvent : public SDKEventNoParams {
public:
    DailyBonusNotAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::dailybonus

/*
 * Declares the daily bonus error event, whose parsed payload is the inherited error member.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::dailybonus {

class DailyBonusErrorEvent : public SDKEventError {
public:
    explicit DailyBonusErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::dailybonus

/*
 * Sets the type and printed name of the daily-bonus-closed event, with nothing read from a
 * payload.
 */
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusClosedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::dailybonus {

DailyBonusClosedEvent::DailyBonusClosedEvent()
    : SDKEventNoParams(constants::SDKEvents::DAILY_BONUS_CLOSED,
                       {"dailybonus", "DailyBonusClosedEvent"}) {}

}  // namespace nativeextensions::sdk::events::dailybonus

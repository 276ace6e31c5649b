/*
 * Sets the type and printed name of the daily-bonus-open event, with no fields of its own.
 */
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusOpenEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::dailybonus {

DailyBonusOpenEvent::DailyBonusOpenEvent()
    : SDKEventNoParams(constants::SDKEvents::DAILY_BONUS_OPEN,
                       {"dailybonus", "DailyBonusOpenEvent"}) {}

}  // namespace nativeextensions::sdk::events::dailybonus

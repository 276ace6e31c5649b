/*
 * Sets the type and printed name of the daily-bonus-not-available event, which gives no reason or
 * bonus type.
 */
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusNotAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::dailybonus {

DailyBonusNotAvailableEvent::DailyBonusNotAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::DAILY_BONUS_NOT_AVAILABLE,
                       {"dailybonus", "DailyBonusNotAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::dailybonus

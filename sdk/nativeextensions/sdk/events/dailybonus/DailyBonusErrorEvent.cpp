/*
 * Sets the type and printed name of the daily bonus error event and leaves parsing the payload to
 * SDKEventError.
 */
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::dailybonus {

DailyBonusErrorEvent::DailyBonusErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::DAILY_BONUS_ERROR, eventParams,
                    {"dailybonus", "DailyBonusErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::dailybonus

/*
 * Builds the daily-bonus-available event from its payload and prints it.
 */
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::dailybonus {

DailyBonusAvailableEvent::DailyBonusAvailableEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::DAILY_BONUS_AVAILABLE, false, false),
      dailyBonusType(Payload::text(eventParams, "type")) {}

std::string DailyBonusAvailableEvent::toString() const {
    return EventText({"dailybonus", "DailyBonusAvailableEvent"}, type())
        .text("dailyBonusType", dailyBonusType)
        .str();
}

}  // namespace nativeextensions::sdk::events::dailybonus

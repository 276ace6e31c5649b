/*
 * Builds the daily bonus reward event from its payload and prints it.
 */
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusRewardEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::dailybonus {

DailyBonusRewardEvent::DailyBonusRewardEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::DAILY_BONUS_REWARD, false, false),
      reward(Payload::text(eventParams, "data")) {}

std::string DailyBonusRewardEvent::toString() const {
    return EventText({"dailybonus", "DailyBonusRewardEvent"}, type()).text("reward", reward).str();
}

}  // namespace nativeextensions::sdk::events::dailybonus

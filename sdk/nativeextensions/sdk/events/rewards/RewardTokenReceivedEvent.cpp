/*
 * Unpacks a token, its rewards and their type from the payload at construction, and formats the
 * same three values for text output.
 */
#include "sdk/nativeextensions/sdk/events/rewards/RewardTokenReceivedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::rewards {

// The key here is the plural "rewards", whereas RewardTokenClaimedEvent reads "reward"; the two
// payloads are not interchangeable.
RewardTokenReceivedEvent::RewardTokenReceivedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::REWARD_TOKEN_RECEIVED, false, false),
      token(Payload::text(eventParams, "token")),
      rewards(Payload::list(eventParams, "rewards")),
      rewardType(Payload::text(eventParams, "rewardType")) {}

std::string RewardTokenReceivedEvent::toString() const {
    return EventText({"rewards", "RewardTokenReceivedEvent"}, type())
        .quoted("token", token)
        .json("rewards", rewards)
        .quoted("rewardType", rewardType)
        .str();
}

}  // namespace nativeextensions::sdk::events::rewards

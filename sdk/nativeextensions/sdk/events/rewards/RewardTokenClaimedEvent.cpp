/*
 * Reads a claimed reward and its type from the payload once, at construction, and later prints
 * both from the stored fields.
 */
#include "sdk/nativeextensions/sdk/events/rewards/RewardTokenClaimedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::rewards {

// The reward is read through Payload::list although its key is singular, so the sender's "reward"
// member is treated as a list.
RewardTokenClaimedEvent::RewardTokenClaimedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::REWARD_TOKEN_CLAIMED, false, false),
      reward(Payload::list(eventParams, "reward")),
      rewardType(Payload::text(eventParams, "rewardType")) {}

std::string RewardTokenClaimedEvent::toString() const {
    return EventText({"rewards", "RewardTokenClaimedEvent"}, type())
        .json("reward", reward)
        .quoted("rewardType", rewardType)
        .str();
}

}  // namespace nativeextensions::sdk::events::rewards

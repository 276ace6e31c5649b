/*
 * Reports a failed claim by splitting the payload: the error part goes to the error base class,
 * and the reward type stays in this class.
 */
#include "sdk/nativeextensions/sdk/events/rewards/RewardTokenClaimFailedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::rewards {

// Only the "error" member reaches the base, because the payload wraps the error beside
// "rewardType" and is not itself the error record.
RewardTokenClaimFailedEvent::RewardTokenClaimFailedEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::REWARD_TOKEN_CLAIM_FAILED,
                    Payload::value(eventParams, "error"),
                    {"rewards", "RewardTokenClaimFailedEvent"}),
      rewardType(Payload::text(eventParams, "rewardType")) {}

std::string RewardTokenClaimFailedEvent::toString() const {
    // The error record stands here as a plain object, not as JSON.
    return text().text("rewardType", rewardType).plain("error", "[object ErrorData]").str();
}

}  // namespace nativeextensions::sdk::events::rewards

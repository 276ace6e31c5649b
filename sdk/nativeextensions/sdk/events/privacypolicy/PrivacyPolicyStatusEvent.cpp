/*
 * Builds a PRIVACY_POLICY_STATUS event from the accepted flag of a JSON payload.
 */
#include "sdk/nativeextensions/sdk/events/privacypolicy/PrivacyPolicyStatusEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::privacypolicy {

// One event type covers acceptance and refusal alike, so listeners must read accepted to tell them
// apart.
PrivacyPolicyStatusEvent::PrivacyPolicyStatusEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::PRIVACY_POLICY_STATUS, false, false),
      accepted(Payload::boolean(eventParams, "accepted")) {}

std::string PrivacyPolicyStatusEvent::toString() const {
    return EventText({"privacypolicy", "PrivacyPolicyStatusEvent"}, type())
        .boolean("accepted", accepted)
        .str();
}

}  // namespace nativeextensions::sdk::events::privacypolicy

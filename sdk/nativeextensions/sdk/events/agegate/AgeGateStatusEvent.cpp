/*
 * Builds the age-gate status event from its payload and prints its three fields.
 */
#include "sdk/nativeextensions/sdk/events/agegate/AgeGateStatusEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::agegate {

// Missing keys do not fail: a payload with only "passed" set to true prints passed=true age=null
// checkPrivacyPolicy=false after the type.
AgeGateStatusEvent::AgeGateStatusEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::AGE_GATE_STATUS, false, false),
      passed(Payload::boolean(eventParams, "passed")),
      age(Payload::text(eventParams, "age")),
      checkPrivacyPolicy(Payload::boolean(eventParams, "checkPrivacyPolicy")) {}

std::string AgeGateStatusEvent::toString() const {
    return EventText({"agegate", "AgeGateStatusEvent"}, type())
        .boolean("passed", passed)
        .text("age", age)
        .boolean("checkPrivacyPolicy", checkPrivacyPolicy)
        .str();
}

}  // namespace nativeextensions::sdk::events::agegate

/*
 * Builds a LIVE_EVENT_MET_REQUIREMENTS event from the boolean under the metRequirements key of a
 * JSON payload.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventMetRequirementsEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::liveevents {

// The type is the same for either answer, so a listener must check the flag and not take the
// event's arrival as a yes.
LiveEventMetRequirementsEvent::LiveEventMetRequirementsEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::LIVE_EVENT_MET_REQUIREMENTS, false, false),
      metRequirements(Payload::boolean(eventParams, "metRequirements")) {}

std::string LiveEventMetRequirementsEvent::toString() const {
    return EventText({"liveevents", "LiveEventMetRequirementsEvent"}, type())
        .boolean("metRequirements", metRequirements)
        .str();
}

}  // namespace nativeextensions::sdk::events::liveevents

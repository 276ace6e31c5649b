/*
 * Converts the payload into a typed progress object at construction, then turns that object back
 * into JSON for the event text.
 */
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventUpdatedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"

namespace nativeextensions::sdk::events::tieredevents {

// The payload root itself is the progress object; nothing is looked up under a "tieredProgress"
// key, which appears only in the text.
TieredEventUpdatedEvent::TieredEventUpdatedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::TIERED_EVENT_UPDATED, false, false),
      tieredProgress(data::tieredevents::TieredEventProgress::FromJSONObject(eventParams)) {}

std::string TieredEventUpdatedEvent::toString() const {
    return EventText({"tieredevents", "TieredEventUpdatedEvent"}, type())
        .json("tieredProgress", tieredProgress.toJSON())
        .str();
}

}  // namespace nativeextensions::sdk::events::tieredevents

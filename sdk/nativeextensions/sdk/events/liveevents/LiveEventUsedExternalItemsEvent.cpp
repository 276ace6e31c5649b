/*
 * Builds a LIVE_EVENT_USED_EXTERNAL_ITEMS event from the items key of a JSON payload.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventUsedExternalItemsEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::liveevents {

// The items are read as one text, not as a JSON array, and no parsing of that text happens here.
LiveEventUsedExternalItemsEvent::LiveEventUsedExternalItemsEvent(
    const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::LIVE_EVENT_USED_EXTERNAL_ITEMS, false, false),
      items(Payload::text(eventParams, "items")) {}

std::string LiveEventUsedExternalItemsEvent::toString() const {
    return EventText({"liveevents", "LiveEventUsedExternalItemsEvent"}, type())
        .text("items", items)
        .str();
}

}  // namespace nativeextensions::sdk::events::liveevents

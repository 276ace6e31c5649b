/*
 * Turns a JSON payload into a DEEP_LINK_RECEIVED event by reading its url and payload keys as
 * text.
 */
#include "sdk/nativeextensions/sdk/events/deeplinks/DeepLinkReceivedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::deeplinks {

// Both fields are filled here once; eventParams itself is not stored.
DeepLinkReceivedEvent::DeepLinkReceivedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::DEEP_LINK_RECEIVED, false, false),
      url(Payload::text(eventParams, "url")),
      payload(Payload::text(eventParams, "payload")) {}

// Labels match the JSON keys, and url comes before payload.
std::string DeepLinkReceivedEvent::toString() const {
    return EventText({"deeplinks", "DeepLinkReceivedEvent"}, type())
        .text("url", url)
        .text("payload", payload)
        .str();
}

}  // namespace nativeextensions::sdk::events::deeplinks

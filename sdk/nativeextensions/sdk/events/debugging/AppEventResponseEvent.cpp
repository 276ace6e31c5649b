/*
 * Wraps a whole JSON response in an APP_EVENT_RESPONSE event and prints it back as JSON.
 */
#include "sdk/nativeextensions/sdk/events/debugging/AppEventResponseEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::debugging {

// Keeps the complete value instead of picking out named keys, so listeners must read the fields
// themselves.
AppEventResponseEvent::AppEventResponseEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::APP_EVENT_RESPONSE, false, false), payload(eventParams) {}

std::string AppEventResponseEvent::toString() const {
    return EventText({"debugging", "AppEventResponseEvent"}, type()).json("payload", payload).str();
}

}  // namespace nativeextensions::sdk::events::debugging

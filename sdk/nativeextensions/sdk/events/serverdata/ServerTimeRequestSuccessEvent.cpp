/*
 * Reads one number, the server time, from the payload and prints it back as a number in the event
 * text.
 */
#include "sdk/nativeextensions/sdk/events/serverdata/ServerTimeRequestSuccessEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::serverdata {

// The value is stored exactly as Payload::real returns it; no unit conversion or rounding happens
// in this class.
ServerTimeRequestSuccessEvent::ServerTimeRequestSuccessEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::SERVER_TIME_REQUEST_SUCCESS, false, false),
      serverTime(Payload::real(eventParams, "serverTime")) {}

std::string ServerTimeRequestSuccessEvent::toString() const {
    return EventText({"serverdata", "ServerTimeRequestSuccessEvent"}, type())
        .number("serverTime", serverTime)
        .str();
}

}  // namespace nativeextensions::sdk::events::serverdata

/*
 * Builds a GAME_VERSION_STATUS event from the status key of a JSON payload and prints it.
 */
#include "sdk/nativeextensions/sdk/events/misc/GameVersionStatusEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::misc {

// The status text is taken as it comes, without a check against a list of known values.
GameVersionStatusEvent::GameVersionStatusEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::GAME_VERSION_STATUS, false, false),
      status(Payload::text(eventParams, "status")) {}

std::string GameVersionStatusEvent::toString() const {
    return EventText({"misc", "GameVersionStatusEvent"}, type()).text("status", status).str();
}

}  // namespace nativeextensions::sdk::events::misc

/*
 * Reads the "access" string from the payload and repeats it in the event text; the game state
 * itself is not carried.
 */
#include "sdk/nativeextensions/sdk/events/userdata/GameStateUpdatedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::userdata {

// Any other key in eventParams is ignored, so a new one needs its own field and a matching entry
// in toString.
GameStateUpdatedEvent::GameStateUpdatedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::GAME_STATE_UPDATED, false, false),
      access(Payload::text(eventParams, "access")) {}

std::string GameStateUpdatedEvent::toString() const {
    return EventText({"userdata", "GameStateUpdatedEvent"}, type()).text("access", access).str();
}

}  // namespace nativeextensions::sdk::events::userdata

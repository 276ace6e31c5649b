/*
 * Copies and prints the event; a clone keeps the type and both flags.
 */
#include "engine/GameCenterEvent.h"

namespace engine {

std::unique_ptr<Event> GameCenterEvent::clone() const {
    return std::make_unique<GameCenterEvent>(type(), bubbles(), cancelable());
}

std::string GameCenterEvent::toString() const {
    return formatToString("GameCenterEvent");
}

}  // namespace engine

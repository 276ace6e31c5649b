#include "game/AllEvents.h"

namespace game {

std::unique_ptr<engine::Event> AllEvents::clone() const {
    return std::make_unique<AllEvents>(type(), bubbles(), cancelable());
}

std::string AllEvents::toString() const {
    return formatToString("AllEvents");
}

}  // namespace game

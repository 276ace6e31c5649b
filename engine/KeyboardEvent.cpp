/*
 * Adds a key code to the base event; a clone repeats type, code and both flags, and the text form
 * writes charCode as a constant 0.
 */
#include "engine/KeyboardEvent.h"

namespace engine {

KeyboardEvent::KeyboardEvent(std::string type, std::uint32_t keyCode, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), keyCode_(keyCode) {}

std::unique_ptr<Event> KeyboardEvent::clone() const {
    return std::make_unique<KeyboardEvent>(type(), keyCode_, bubbles(), cancelable());
}

std::string KeyboardEvent::toString() const {
    return formatToString("KeyboardEvent", "charCode=0 keyCode=" + std::to_string(keyCode_));
}

}  // namespace engine

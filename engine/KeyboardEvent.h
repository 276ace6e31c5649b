#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {

// A key event of the application. It can be cancelled: preventDefault() on a
// key-down keeps the system from acting on the key (the back key leaving the app).
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, std::uint32_t keyCode, bool bubbles = true,
                  bool cancelable = true);

    std::uint32_t keyCode() const { return keyCode_; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::uint32_t keyCode_;
};

}  // namespace engine

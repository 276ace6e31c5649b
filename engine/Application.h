#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/EventDispatcher.h"

namespace engine {

// The application object: dispatches Event::ACTIVATE and Event::DEACTIVATE,
// KeyboardEvent::KEY_DOWN for the device keys and InvokeEvent::INVOKE.
class Application : public EventDispatcher {
public:
    Application() = default;
    ~Application() override;

    // The application of the current Runtime, or nullptr.
    static Application* current();

    // Dispatches a key-down; answers true when the system may act on the key (no
    // listener prevented the default).
    bool dispatchKeyDown(std::uint32_t keyCode);
    void dispatchInvoke(std::string reason, std::optional<std::vector<std::string>> arguments);
};

}  // namespace engine

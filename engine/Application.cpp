/*
 * Wraps a key press or an invocation in an event on the stack and sends it through the inherited
 * dispatchEvent.
 */
#include "engine/Application.h"

#include "engine/InvokeEvent.h"
#include "engine/KeyboardEvent.h"
#include "engine/Runtime.h"

namespace engine {

Application::~Application() = default;

Application* Application::current() {
    Runtime* rt = Runtime::current();
    return rt != nullptr ? &rt->application() : nullptr;
}

bool Application::dispatchKeyDown(std::uint32_t keyCode) {
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, keyCode);
    return dispatchEvent(event);
}

void Application::dispatchInvoke(std::string reason,
                                 std::optional<std::vector<std::string>> arguments) {
    // Both parameters were taken by value, so they are moved on into the event.
    InvokeEvent event(std::move(reason), std::move(arguments));
    dispatchEvent(event);
}

}  // namespace engine

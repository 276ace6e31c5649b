/*
 * Carries a pointer event's stage and local positions and prints them as name=value fields for
 * logs and messages.
 */
#include "engine/MouseEvent.h"

#include <charconv>

namespace engine {

MouseEvent::MouseEvent(std::string_view type, Point stage, Point local, bool bubbles,
                       bool cancelable)
    : Event(type, bubbles, cancelable), stage_(stage), local_(local) {}

std::unique_ptr<Event> MouseEvent::clone() const {
    // Built anew from the type, both points and the two flags; no other state is handed over.
    return std::make_unique<MouseEvent>(type(), stage_, local_, bubbles(), cancelable());
}

std::string MouseEvent::toString() const {
    std::string extra = numberField("localX", local_.x);
    extra += ' ';
    extra += numberField("localY", local_.y);
    extra += ' ';
    extra += numberField("stageX", stage_.x);
    extra += ' ';
    extra += numberField("stageY", stage_.y);
    return formatToString("MouseEvent", extra);
}

std::string numberField(std::string_view name, double value) {
    char buf[32];
    // Negative zero compares equal to 0, so this drops its sign.
    if (value == 0)
        value = 0;  // -0 prints as 0
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(name);
    s += '=';
    // to_chars writes no terminating null, so the end pointer sets the length.
    s.append(buf, res.ptr);
    return s;
}

}  // namespace engine

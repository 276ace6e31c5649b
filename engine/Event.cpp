#include "engine/Event.h"

namespace engine {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

std::unique_ptr<Event> Event::clone() const {
    auto copy = std::make_unique<Event>(type_, bubbles_, cancelable_);
    return copy;
}

std::string Event::toString() const { return formatToString("Event"); }

std::string Event::formatToString(std::string_view className, std::string_view extra) const {
    std::string s;
    s.reserve(64 + extra.size());
    s += '[';
    s += className;
    s += " type=\"";
    s += type_;
    s += "\" bubbles=";
    s += bubbles_ ? "true" : "false";
    s += " cancelable=";
    s += cancelable_ ? "true" : "false";
    s += " eventPhase=";
    s += std::to_string(static_cast<int>(phase_));
    if (!extra.empty()) {
        s += ' ';
        s += extra;
    }
    s += ']';
    return s;
}

void Event::resetDispatchState() {
    phase_ = EventPhase::None;
    target_ = nullptr;
    currentTarget_ = nullptr;
    stopped_ = false;
    stoppedImmediate_ = false;
}

std::string quoteField(std::string_view name, const std::string* value) {
    std::string s(name);
    s += '=';
    if (value == nullptr) {
        s += "null";
    } else {
        s += '"';
        s += *value;
        s += '"';
    }
    return s;
}

std::string quoteField(std::string_view name, std::string_view value) {
    std::string v(value);
    return quoteField(name, &v);
}

}  // namespace engine

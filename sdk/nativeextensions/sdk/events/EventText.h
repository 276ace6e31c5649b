#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace nativeextensions::sdk::events {

// Where an event class sits: its group folder under events/ (empty for the
// events folder itself) and its class name.
struct EventName {
    const char* group;
    const char* className;
};

// Builds the text forms of the SDK's events:
//   "[sdk.nativeextensions.sdk.events.<group>::<Class> type="<type>" ...]".
// Field-list members: text() quotes a text and writes a null text as null;
// boolean(), number() and plain() write their value bare. Hand-built members:
// quoted() always quotes (a null text as "null"); json() writes compact JSON.
class EventText {
public:
    // An empty group is the events directory itself.
    EventText(std::string_view group, std::string_view className, std::string_view type);
    EventText(const EventName& name, std::string_view type)
        : EventText(name.group, name.className, type) {}

    EventText& text(std::string_view name, const std::optional<std::string>& value);
    EventText& boolean(std::string_view name, bool value);
    EventText& number(std::string_view name, double value);
    EventText& plain(std::string_view name, std::string_view value);
    EventText& quoted(std::string_view name, const std::optional<std::string>& value);
    EventText& json(std::string_view name, const engine::json::Value& value);

    std::string str() const { return text_ + "]"; }

    static std::string qualifiedName(std::string_view group, std::string_view className);

private:
    EventText& member(std::string_view name, std::string_view value);
    std::string text_;
};

}  // namespace nativeextensions::sdk::events

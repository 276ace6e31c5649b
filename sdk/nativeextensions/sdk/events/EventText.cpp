/*
 * Builds the bracketed text of an event step by step. The constructor opens the bracket and writes
 * the type, each member call appends one name=value pair and returns the builder for chaining, and
 * str() closes the bracket.
 */
#include "sdk/nativeextensions/sdk/events/EventText.h"

namespace nativeextensions::sdk::events {

// For example, "ads" and "AdStartedEvent" give
// "sdk.nativeextensions.sdk.events.ads::AdStartedEvent"; an empty group leaves out the dot as
// well.
std::string EventText::qualifiedName(std::string_view group, std::string_view className) {
    std::string s = "sdk.nativeextensions.sdk.events";
    if (!group.empty()) {
        s += '.';
        s += group;
    }
    s += "::";
    s += className;
    return s;
}

EventText::EventText(std::string_view group, std::string_view className, std::string_view type)
    : text_("[" + qualifiedName(group, className)) {
    quoted("type", std::string(type));
}

// Puts the space before each pair, so none trails before the closing bracket. Copies the view into
// text_, so callers may pass temporaries.
EventText& EventText::member(std::string_view name, std::string_view value) {
    text_ += ' ';
    text_ += name;
    text_ += '=';
    text_ += value;
    return *this;
}

EventText& EventText::text(std::string_view name, const std::optional<std::string>& value) {
    // A bare null stays distinct from the text "null", which comes out in quotes.
    return value ? quoted(name, value) : member(name, "null");
}

EventText& EventText::boolean(std::string_view name, bool value) {
    return member(name, value ? "true" : "false");
}

EventText& EventText::number(std::string_view name, double value) {
    return member(name, engine::numberToString(value));
}

EventText& EventText::plain(std::string_view name, std::string_view value) {
    return member(name, value);
}

EventText& EventText::quoted(std::string_view name, const std::optional<std::string>& value) {
    return member(name, "\"" + value.value_or("null") + "\"");
}

EventText& EventText::json(std::string_view name, const engine::json::Value& value) {
    return member(name, engine::json::stringify(value));
}

}  // namespace nativeextensions::sdk::events

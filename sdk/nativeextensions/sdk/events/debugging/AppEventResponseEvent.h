/*
 * Declares an event whose public payload is the JSON value it was built from.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::debugging {

class AppEventResponseEvent : public engine::Event {
public:
    // Explicit, so a JSON value never turns into this event silently.
    explicit AppEventResponseEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    engine::json::Value payload;
};

}  // namespace nativeextensions::sdk::events::debugging

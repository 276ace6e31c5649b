/*
 * Declares the event that reports whether the requirements of a live event are met.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventMetRequirementsEvent : public engine::Event {
public:
    explicit LiveEventMetRequirementsEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // The JSON constructor sets this itself, replacing the default.
    bool metRequirements = false;
};

}  // namespace nativeextensions::sdk::events::liveevents

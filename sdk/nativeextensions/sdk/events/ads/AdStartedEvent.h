/*
 * Declares the event that reports a started ad.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::ads {

class AdStartedEvent : public engine::Event {
public:
    explicit AdStartedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Null when the payload's type is absent, not a string or not a known ad type.
    std::optional<std::string> adType;
};

}  // namespace nativeextensions::sdk::events::ads

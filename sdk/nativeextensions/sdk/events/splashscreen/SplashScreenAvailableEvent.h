/*
 * Declares an event that tells listeners which type of splash screen is available, as an optional
 * string.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::splashscreen {

class SplashScreenAvailableEvent : public engine::Event {
public:
    explicit SplashScreenAvailableEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Filled from the payload key "type"; the text output uses the field name instead.
    std::optional<std::string> splashScreenType;
};

}  // namespace nativeextensions::sdk::events::splashscreen

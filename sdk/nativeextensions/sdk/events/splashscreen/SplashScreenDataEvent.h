/*
 * Declares an event that carries splash screen data as one optional string.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::splashscreen {

class SplashScreenDataEvent : public engine::Event {
public:
    explicit SplashScreenDataEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Held as text and not parsed here, so a consumer expecting structure must decode it.
    std::optional<std::string> payload;
};

}  // namespace nativeextensions::sdk::events::splashscreen

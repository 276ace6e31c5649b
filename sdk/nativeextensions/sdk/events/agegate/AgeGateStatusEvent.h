/*
 * Declares the event that carries the age-gate result.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::agegate {

class AgeGateStatusEvent : public engine::Event {
public:
    explicit AgeGateStatusEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    bool passed = false;
    // A text, not a number; null means no age was sent, which a numeric 0 could not show.
    std::optional<std::string> age;
    bool checkPrivacyPolicy = false;
};

}  // namespace nativeextensions::sdk::events::agegate

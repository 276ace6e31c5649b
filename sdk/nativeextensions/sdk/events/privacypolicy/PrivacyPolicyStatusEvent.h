/*
 * Declares the event that reports whether the privacy policy is accepted.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::privacypolicy {

class PrivacyPolicyStatusEvent : public engine::Event {
public:
    explicit PrivacyPolicyStatusEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Set from the payload by the constructor, in place of this default.
    bool accepted = false;
};

}  // namespace nativeextensions::sdk::events::privacypolicy

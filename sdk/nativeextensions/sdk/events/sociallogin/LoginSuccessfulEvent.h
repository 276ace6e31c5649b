/*
 * Declares an event that describes a login through two flags and two optional strings.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::sociallogin {

class LoginSuccessfulEvent : public engine::Event {
public:
    explicit LoginSuccessfulEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    bool resetData = false;
    // Optional, so check that it has a value before dereferencing; the same holds for socialId.
    std::optional<std::string> socialProvider;
    std::optional<std::string> socialId;
    bool isGuest = false;
};

}  // namespace nativeextensions::sdk::events::sociallogin

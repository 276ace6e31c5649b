/*
 * Declares the event that reports the answer to a permission request.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::permissions {

class PermissionResponseEvent : public engine::Event {
public:
    explicit PermissionResponseEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> permission;
    bool granted = false;
    // Separates a lasting refusal from a plain one, where granted is merely false.
    bool permanentlyDenied = false;
};

}  // namespace nativeextensions::sdk::events::permissions

/*
 * Declares the event that reports an available ad.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::ads {

class AdAvailableEvent : public engine::Event {
public:
    explicit AdAvailableEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Holds one of the known NuvolaneAdTypes texts, or null when the payload's type matched none.
    std::optional<std::string> adType;
};

}  // namespace nativeextensions::sdk::events::ads

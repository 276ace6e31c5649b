/*
 * Declares the event that reports a finished ad and its outcome.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::ads {

class AdFinishedEvent : public engine::Event {
public:
    explicit AdFinishedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> network;
    // Checked against the known ad types, while network and reason are taken as sent.
    std::optional<std::string> adType;
    std::optional<std::string> reason;
    engine::json::Value reward;
};

}  // namespace nativeextensions::sdk::events::ads

/*
 * Declares the event that hands listeners a deep link as two optional texts.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::deeplinks {

class DeepLinkReceivedEvent : public engine::Event {
public:
    explicit DeepLinkReceivedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> url;
    // Text here, unlike the JSON value of the same name in AppEventResponseEvent.
    std::optional<std::string> payload;
};

}  // namespace nativeextensions::sdk::events::deeplinks

/*
 * Declares the event that reports external items used in a live event.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventUsedExternalItemsEvent : public engine::Event {
public:
    explicit LiveEventUsedExternalItemsEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // One text for all the items; it can also hold no value.
    std::optional<std::string> items;
};

}  // namespace nativeextensions::sdk::events::liveevents

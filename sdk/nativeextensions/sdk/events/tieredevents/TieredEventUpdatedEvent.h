/*
 * Declares an event that delivers tiered event progress as a typed object instead of raw JSON.
 */
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.h"

namespace nativeextensions::sdk::events::tieredevents {

class TieredEventUpdatedEvent : public engine::Event {
public:
    explicit TieredEventUpdatedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Held by value, so the progress object lives as long as the event that owns it.
    data::tieredevents::TieredEventProgress tieredProgress;
};

}  // namespace nativeextensions::sdk::events::tieredevents

/*
 * Declares an error event for tiered events; whatever error details exist are reached through the
 * base class.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::tieredevents {

class TieredEventsErrorEvent : public SDKEventError {
public:
    explicit TieredEventsErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::tieredevents

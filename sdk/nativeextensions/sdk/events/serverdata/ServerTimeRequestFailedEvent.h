/*
 * Declares an error event that adds no fields to its base, only its own type and names.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::serverdata {

class ServerTimeRequestFailedEvent : public SDKEventError {
public:
    explicit ServerTimeRequestFailedEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::serverdata

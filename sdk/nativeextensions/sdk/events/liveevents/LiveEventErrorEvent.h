/*
 * Declares a live event error that differs from its base only in type and names.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventErrorEvent : public SDKEventError {
public:
    explicit LiveEventErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::liveevents

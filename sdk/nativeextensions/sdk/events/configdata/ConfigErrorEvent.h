/*
 * Declares the config error event; error and toString() come from SDKEventError.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::configdata {

class ConfigErrorEvent : public SDKEventError {
public:
    explicit ConfigErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::configdata

/*
 * Declares the config-updated event; listeners get only the signal, not the config.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::configdata {

class ConfigUpdatedEvent : public SDKEventNoParams {
public:
    ConfigUpdatedEvent();
};

}  // namespace nativeextensions::sdk::events::configdata

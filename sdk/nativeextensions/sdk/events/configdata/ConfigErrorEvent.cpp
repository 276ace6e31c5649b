/*
 * Sets the type and printed name of the config error event.
 */
#include "sdk/nativeextensions/sdk/events/configdata/ConfigErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::configdata {

// Passes on the whole payload, so the error's fields are read from its top level.
ConfigErrorEvent::ConfigErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::CONFIG_ERROR, eventParams,
                    {"configdata", "ConfigErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::configdata

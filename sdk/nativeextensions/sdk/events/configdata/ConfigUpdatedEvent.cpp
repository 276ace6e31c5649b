/*
 * Sets the type and printed name of the config-updated event, which takes no payload.
 */
#include "sdk/nativeextensions/sdk/events/configdata/ConfigUpdatedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::configdata {

ConfigUpdatedEvent::ConfigUpdatedEvent()
    : SDKEventNoParams(constants::SDKEvents::CONFIG_UPDATED, {"configdata", "ConfigUpdatedEvent"}) {
}

}  // namespace nativeextensions::sdk::events::configdata

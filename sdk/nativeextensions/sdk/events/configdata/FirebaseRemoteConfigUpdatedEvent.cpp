/*
 * Sets the type and printed name of the Firebase Remote Config update event, giving it a type
 * constant separate from CONFIG_UPDATED.
 */
#include "sdk/nativeextensions/sdk/events/configdata/FirebaseRemoteConfigUpdatedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::configdata {

FirebaseRemoteConfigUpdatedEvent::FirebaseRemoteConfigUpdatedEvent()
    : SDKEventNoParams(constants::SDKEvents::FIREBASE_REMOTE_CONFIG_UPDATED,
                       {"configdata", "FirebaseRemoteConfigUpdatedEvent"}) {}

}  // namespace nativeextensions::sdk::events::configdata

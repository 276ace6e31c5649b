#include "sdk/nativeextensions/sdk/events/userdata/UserDataAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::userdata {

UserDataAvailableEvent::UserDataAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::USER_DATA_AVAILABLE,
                       {"userdata", "UserDataAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::userdata

#include "sdk/nativeextensions/sdk/events/userdata/UserDataLockErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::userdata {

UserDataLockErrorEvent::UserDataLockErrorEvent()
    : SDKEventNoParams(constants::SDKEvents::USER_DATA_LOCK_ERROR,
                       {"userdata", "UserDataLockErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::userdata

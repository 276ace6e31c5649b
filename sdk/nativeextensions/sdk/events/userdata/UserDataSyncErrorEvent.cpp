#include "sdk/nativeextensions/sdk/events/userdata/UserDataSyncErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::userdata {

UserDataSyncErrorEvent::UserDataSyncErrorEvent()
    : SDKEventNoParams(constants::SDKEvents::USER_DATA_SYNC_ERROR,
                       {"userdata", "UserDataSyncErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::userdata

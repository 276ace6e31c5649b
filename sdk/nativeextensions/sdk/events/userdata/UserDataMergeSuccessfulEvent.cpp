#include "sdk/nativeextensions/sdk/events/userdata/UserDataMergeSuccessfulEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::userdata {

UserDataMergeSuccessfulEvent::UserDataMergeSuccessfulEvent()
    : SDKEventNoParams(constants::SDKEvents::USER_DATA_MERGE_SUCCESSFUL,
                       {"userdata", "UserDataMergeSuccessfulEvent"}) {}

}  // namespace nativeextensions::sdk::events::userdata

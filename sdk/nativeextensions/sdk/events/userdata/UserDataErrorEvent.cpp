#include "sdk/nativeextensions/sdk/events/userdata/UserDataErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::userdata {

UserDataErrorEvent::UserDataErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::USER_DATA_ERROR, eventParams,
                    {"userdata", "UserDataErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::userdata

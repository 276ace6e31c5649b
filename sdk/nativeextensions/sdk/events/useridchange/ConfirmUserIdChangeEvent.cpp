#include "sdk/nativeextensions/sdk/events/useridchange/ConfirmUserIdChangeEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::useridchange {

ConfirmUserIdChangeEvent::ConfirmUserIdChangeEvent()
    : SDKEventNoParams(constants::SDKEvents::CONFIRM_USER_ID_CHANGE,
                       {"useridchange", "ConfirmUserIdChangeEvent"}) {}

}  // namespace nativeextensions::sdk::events::useridchange

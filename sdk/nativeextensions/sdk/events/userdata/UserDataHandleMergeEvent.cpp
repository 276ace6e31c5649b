#include "sdk/nativeextensions/sdk/events/userdata/UserDataHandleMergeEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::userdata {

UserDataHandleMergeEvent::UserDataHandleMergeEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::USER_DATA_HANDLE_MERGE, false, false),
      mergeType(Payload::text(eventParams, "mergeType")) {}

std::string UserDataHandleMergeEvent::toString() const {
    return EventText({"userdata", "UserDataHandleMergeEvent"}, type())
        .text("mergeType", mergeType)
        .str();
}

}  // namespace nativeextensions::sdk::events::userdata

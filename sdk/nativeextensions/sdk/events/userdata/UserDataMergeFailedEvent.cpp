#include "sdk/nativeextensions/sdk/events/userdata/UserDataMergeFailedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::userdata {

UserDataMergeFailedEvent::UserDataMergeFailedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::USER_DATA_MERGE_FAILED, false, false),
      mergeData(Payload::value(eventParams, "mergeData")),
      mergeType(Payload::text(eventParams, "mergeType")) {}

std::string UserDataMergeFailedEvent::toString() const {
    return EventText({"userdata", "UserDataMergeFailedEvent"}, type())
        .json("mergeData", mergeData)
        .quoted("mergeType", mergeType)
        .str();
}

}  // namespace nativeextensions::sdk::events::userdata

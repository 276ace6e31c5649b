#include "sdk/nativeextensions/sdk/events/userdata/UserDataMergeConflictEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::userdata {

using data::userdata::MergeConflictData;

UserDataMergeConflictEvent::UserDataMergeConflictEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::USER_DATA_MERGE_CONFLICT, false, false),
      localData(MergeConflictData::FromJSONObject(Payload::value(eventParams, "localData"))),
      remoteData(MergeConflictData::FromJSONObject(Payload::value(eventParams, "remoteData"))) {}

std::string UserDataMergeConflictEvent::toString() const {
    return EventText({"userdata", "UserDataMergeConflictEvent"}, type())
        .json("localData", localData.toJSON())
        .json("remoteData", remoteData.toJSON())
        .str();
}

}  // namespace nativeextensions::sdk::events::userdata

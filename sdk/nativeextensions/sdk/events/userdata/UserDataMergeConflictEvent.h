#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/userdata/MergeConflictData.h"

namespace nativeextensions::sdk::events::userdata {

class UserDataMergeConflictEvent : public engine::Event {
public:
    explicit UserDataMergeConflictEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    data::userdata::MergeConflictData localData;
    data::userdata::MergeConflictData remoteData;
};

}  // namespace nativeextensions::sdk::events::userdata

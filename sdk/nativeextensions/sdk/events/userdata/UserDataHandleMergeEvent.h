#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::userdata {

class UserDataHandleMergeEvent : public engine::Event {
public:
    explicit UserDataHandleMergeEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> mergeType;
};

}  // namespace nativeextensions::sdk::events::userdata

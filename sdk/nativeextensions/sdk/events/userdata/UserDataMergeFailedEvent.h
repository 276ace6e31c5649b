#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::userdata {

class UserDataMergeFailedEvent : public engine::Event {
public:
    explicit UserDataMergeFailedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    engine::json::Value mergeData;
    std::optional<std::string> mergeType;
};

}  // namespace nativeextensions::sdk::events::userdata

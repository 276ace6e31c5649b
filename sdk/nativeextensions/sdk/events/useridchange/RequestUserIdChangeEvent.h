#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::useridchange {

class RequestUserIdChangeEvent : public engine::Event {
public:
    explicit RequestUserIdChangeEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> newUid;
};

}  // namespace nativeextensions::sdk::events::useridchange

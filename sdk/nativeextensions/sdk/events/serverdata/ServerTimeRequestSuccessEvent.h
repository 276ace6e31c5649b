/*
 * Declares an event whose single value is the server time held as a double.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::serverdata {

class ServerTimeRequestSuccessEvent : public engine::Event {
public:
    explicit ServerTimeRequestSuccessEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // The constructor initialises this from the payload, so the 0 here is not used by that
    // constructor.
    double serverTime = 0;
};

}  // namespace nativeextensions::sdk::events::serverdata

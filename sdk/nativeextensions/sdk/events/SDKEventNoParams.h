#pragma once

#include <string>

#include "engine/Event.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"

namespace nativeextensions::sdk::events {

// Base of the SDK events that carry nothing but their type.
class SDKEventNoParams : public engine::Event {
public:
    explicit SDKEventNoParams(std::string type)
        : SDKEventNoParams(std::move(type), {"", "SDKEventNoParams"}) {}
    std::string toString() const override;

protected:
    SDKEventNoParams(std::string type, EventName name);

private:
    EventName name_;
};

}  // namespace nativeextensions::sdk::events

#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/ErrorData.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"

namespace nativeextensions::sdk::events {

// Base of the SDK's error events: `error` is parsed from the payload it is given
// (the whole payload, or its member "error" for the nested kind).
class SDKEventError : public engine::Event {
public:
    SDKEventError(std::string type, const engine::json::Value& eventParams)
        : SDKEventError(std::move(type), eventParams, {"", "SDKEventError"}) {}
    // "[<class> type="<type>" error=<error as JSON>]"
    std::string toString() const override;

    data::ErrorData error;

protected:
    SDKEventError(std::string type, const engine::json::Value& eventParams, EventName name);
    // The form of the subclasses that add fields: "[<class> type="<type>"" so far.
    EventText text() const { return EventText(name_, type()); }

private:
    EventName name_;
};

}  // namespace nativeextensions::sdk::events

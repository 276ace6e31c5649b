/*
 * Parses the error payload once at construction and prints it back as JSON.
 */
#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events {

SDKEventError::SDKEventError(std::string type, const engine::json::Value& eventParams,
                             EventName name)
    : engine::Event(std::move(type), false, false),
      error(data::ErrorData::FromJSONObject(eventParams)),
      name_(name) {}

std::string SDKEventError::toString() const {
    return text().json("error", error.toJSON()).str();
}

}  // namespace nativeextensions::sdk::events

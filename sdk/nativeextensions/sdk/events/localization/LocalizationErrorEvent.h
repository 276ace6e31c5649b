/*
 * Declares a localization error that inherits its error data and adds none of its own.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::localization {

class LocalizationErrorEvent : public SDKEventError {
public:
    explicit LocalizationErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::localization

/*
 * Declares a notice distinct from LocalizationErrorEvent, which is built from an error payload.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::localization {

class LocalizationNotAvailableEvent : public SDKEventNoParams {
public:
    LocalizationNotAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::localization

/*
 * Declares the completion notice for initialization, which adds no fields to its base.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::initialization {

class InitializationCompletedEvent : public SDKEventNoParams {
public:
    InitializationCompletedEvent();
};

}  // namespace nativeextensions::sdk::events::initialization

/*
 * Declares the completion notice for a live event, without a result field.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventCompletedEvent : public SDKEventNoParams {
public:
    LiveEventCompletedEvent();
};

}  // namespace nativeextensions::sdk::events::liveevents

/*
 * Declares a notice that gives no reason why a live event is unavailable.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventNotAvailableEvent : public SDKEventNoParams {
public:
    LiveEventNotAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::liveevents

/*
 * Declares a notice that carries no description of the available live event.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventAvailableEvent : public SDKEventNoParams {
public:
    LiveEventAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::liveevents

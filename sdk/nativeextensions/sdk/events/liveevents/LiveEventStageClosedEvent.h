/*
 * Declares the notice that a live event stage closed, with no added fields.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventStageClosedEvent : public SDKEventNoParams {
public:
    LiveEventStageClosedEvent();
};

}  // namespace nativeextensions::sdk::events::liveevents

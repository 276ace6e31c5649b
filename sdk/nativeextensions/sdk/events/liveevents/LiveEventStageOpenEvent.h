/*
 * Declares the notice that a live event stage opened, with no added fields.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventStageOpenEvent : public SDKEventNoParams {
public:
    LiveEventStageOpenEvent();
};

}  // namespace nativeextensions::sdk::events::liveevents

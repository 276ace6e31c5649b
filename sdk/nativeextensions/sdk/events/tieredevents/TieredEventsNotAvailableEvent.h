/*
 * Declares a data-free event that is separate from the error event, which needs a payload.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::tieredevents {

class TieredEventsNotAvailableEvent : public SDKEventNoParams {
public:
    TieredEventsNotAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::tieredevents

/*
 * Declares an event without fields, the positive counterpart of TieredEventsNotAvailableEvent.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::tieredevents {

class TieredEventsAvailableEvent : public SDKEventNoParams {
public:
    TieredEventsAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::tieredevents

/*
 * Declares a data-free event; progress values are carried by TieredEventUpdatedEvent instead.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::tieredevents {

class TieredEventProgressClosedEvent : public SDKEventNoParams {
public:
    TieredEventProgressClosedEvent();
};

}  // namespace nativeextensions::sdk::events::tieredevents

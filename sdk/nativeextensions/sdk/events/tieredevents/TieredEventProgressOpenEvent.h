/*
 * Declares a data-free event, the opening counterpart of TieredEventProgressClosedEvent.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::tieredevents {

class TieredEventProgressOpenEvent : public SDKEventNoParams {
public:
    TieredEventProgressOpenEvent();
};

}  // namespace nativeextensions::sdk::events::tieredevents

/*
 * Declares a notice that packages are available, without listing them.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::packages {

class PackagesAvailableEvent : public SDKEventNoParams {
public:
    PackagesAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::packages

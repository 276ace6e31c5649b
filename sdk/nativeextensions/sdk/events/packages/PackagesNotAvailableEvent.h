/*
 * Declares a notice that packages are unavailable, without giving a cause.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::packages {

class PackagesNotAvailableEvent : public SDKEventNoParams {
public:
    PackagesNotAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::packages

/*
 * Declares a notice about preloading as a whole, with no details of single images.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::imageloading {

class ImagePreLoadingCompletedEvent : public SDKEventNoParams {
public:
    ImagePreLoadingCompletedEvent();
};

}  // namespace nativeextensions::sdk::events::imageloading

/*
 * Sets the type and printed name of the ads-initialized event; the base class does the rest.
 */
#include "sdk/nativeextensions/sdk/events/ads/AdsInitializedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::ads {

AdsInitializedEvent::AdsInitializedEvent()
    : SDKEventNoParams(constants::SDKEvents::ADS_INITIALIZED, {"ads", "AdsInitializedEvent"}) {}

}  // namespace nativeextensions::sdk::events::ads

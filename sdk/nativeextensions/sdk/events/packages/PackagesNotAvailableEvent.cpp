/*
 * Supplies the PACKAGES_NOT_AVAILABLE type and its names to the parameterless base, as the
 * counterpart of PackagesAvailableEvent.
 */
#include "sdk/nativeextensions/sdk/events/packages/PackagesNotAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::packages {

PackagesNotAvailableEvent::PackagesNotAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::PACKAGES_NOT_AVAILABLE,
                       {"packages", "PackagesNotAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::packages

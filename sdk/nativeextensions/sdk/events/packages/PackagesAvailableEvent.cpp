/*
 * Supplies the PACKAGES_AVAILABLE type and the packages name pair to the parameterless base; the
 * packages themselves are not attached.
 */
#include "sdk/nativeextensions/sdk/events/packages/PackagesAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::packages {

PackagesAvailableEvent::PackagesAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::PACKAGES_AVAILABLE,
                       {"packages", "PackagesAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::packages

/*
 * Supplies the LOCALIZATION_NOT_AVAILABLE type and its names to the parameterless base; unlike the
 * available notice, it names no locale.
 */
#include "sdk/nativeextensions/sdk/events/localization/LocalizationNotAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::localization {

LocalizationNotAvailableEvent::LocalizationNotAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::LOCALIZATION_NOT_AVAILABLE,
                       {"localization", "LocalizationNotAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::localization

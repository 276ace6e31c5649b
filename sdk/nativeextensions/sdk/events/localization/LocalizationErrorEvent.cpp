/*
 * Builds a LOCALIZATION_ERROR event by passing the complete JSON payload, not a nested error key,
 * to the error base.
 */
#include "sdk/nativeextensions/sdk/events/localization/LocalizationErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::localization {

LocalizationErrorEvent::LocalizationErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::LOCALIZATION_ERROR, eventParams,
                    {"localization", "LocalizationErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::localization

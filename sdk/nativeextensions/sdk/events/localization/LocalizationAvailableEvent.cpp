/*
 * Builds a LOCALIZATION_AVAILABLE event from a JSON payload that names a locale and says whether
 * it is the default one.
 */
#include "sdk/nativeextensions/sdk/events/localization/LocalizationAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::localization {

// The default flag comes straight from the payload; it is not worked out by comparing locale with
// anything.
LocalizationAvailableEvent::LocalizationAvailableEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::LOCALIZATION_AVAILABLE, false, false),
      locale(Payload::text(eventParams, "locale")),
      isDefaultLocale(Payload::boolean(eventParams, "isDefaultLocale")) {}

std::string LocalizationAvailableEvent::toString() const {
    return EventText({"localization", "LocalizationAvailableEvent"}, type())
        .text("locale", locale)
        .boolean("isDefaultLocale", isDefaultLocale)
        .str();
}

}  // namespace nativeextensions::sdk::events::localization

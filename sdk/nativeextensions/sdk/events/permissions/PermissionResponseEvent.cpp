/*
 * Builds a PERMISSION_RESPONSE event from a JSON payload holding a permission name and two flags
 * about the answer.
 */
#include "sdk/nativeextensions/sdk/events/permissions/PermissionResponseEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::permissions {

// The flags are read independently and nothing here keeps them consistent, so a payload with both
// set to true yields an event with both set.
PermissionResponseEvent::PermissionResponseEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::PERMISSION_RESPONSE, false, false),
      permission(Payload::text(eventParams, "permission")),
      granted(Payload::boolean(eventParams, "granted")),
      permanentlyDenied(Payload::boolean(eventParams, "permanentlyDenied")) {}

std::string PermissionResponseEvent::toString() const {
    return EventText({"permissions", "PermissionResponseEvent"}, type())
        .text("permission", permission)
        .boolean("granted", granted)
        .boolean("permanentlyDenied", permanentlyDenied)
        .str();
}

}  // namespace nativeextensions::sdk::events::permissions

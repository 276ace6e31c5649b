/*
 * Turns a notification payload into an event with typed shortcuts to a few keys, while also
 * keeping the whole payload. The constructor does all the reading, and toString only formats what
 * was stored then.
 */
#include "sdk/nativeextensions/sdk/events/rewards/NotificationReceivedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::rewards {

// The entire eventParams goes into notificationData, so the three extracted values can also be
// found there, along with any keys not extracted.
NotificationReceivedEvent::NotificationReceivedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::NOTIFICATION_RECEIVED, false, false),
      uniqueNotificationId(Payload::text(eventParams, "uniqueNotificationId")),
      notificationType(Payload::text(eventParams, "notificationType")),
      didLaunchApp(Payload::text(eventParams, "didLaunchApp")),
      notificationData(eventParams) {}

std::string NotificationReceivedEvent::toString() const {
    return EventText({"rewards", "NotificationReceivedEvent"}, type())
        .quoted("uniqueNotificationId", uniqueNotificationId)
        .quoted("notificationType", notificationType)
        .quoted("didLaunchApp", didLaunchApp)
        .json("notificationData", notificationData)
        .str();
}

}  // namespace nativeextensions::sdk::events::rewards

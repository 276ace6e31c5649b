#include "sdk/nativeextensions/sdk/events/useridchange/RequestUserIdChangeEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::useridchange {

RequestUserIdChangeEvent::RequestUserIdChangeEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::REQUEST_USER_ID_CHANGE, false, false),
      newUid(Payload::text(eventParams, "newUid")) {}

std::string RequestUserIdChangeEvent::toString() const {
    return EventText({"useridchange", "RequestUserIdChangeEvent"}, type())
        .text("newUid", newUid)
        .str();
}

}  // namespace nativeextensions::sdk::events::useridchange

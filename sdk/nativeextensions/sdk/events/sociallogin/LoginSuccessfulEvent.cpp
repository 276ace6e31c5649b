/*
 * Copies the login result out of the payload into four public fields at construction, and lists
 * them in the same order in its text.
 */
#include "sdk/nativeextensions/sdk/events/sociallogin/LoginSuccessfulEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::sociallogin {

LoginSuccessfulEvent::LoginSuccessfulEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::LOGIN_SUCCESSFUL, false, false),
      resetData(Payload::boolean(eventParams, "resetData")),
      socialProvider(Payload::text(eventParams, "socialProvider")),
      socialId(Payload::text(eventParams, "socialId")),
      isGuest(Payload::boolean(eventParams, "isGuest")) {}

// The provider and id go through text(), not the quoted() used by the rewards events, so keep that
// choice if the output format must stay unchanged.
std::string LoginSuccessfulEvent::toString() const {
    return EventText({"sociallogin", "LoginSuccessfulEvent"}, type())
        .boolean("resetData", resetData)
        .text("socialProvider", socialProvider)
        .text("socialId", socialId)
        .boolean("isGuest", isGuest)
        .str();
}

}  // namespace nativeextensions::sdk::events::sociallogin

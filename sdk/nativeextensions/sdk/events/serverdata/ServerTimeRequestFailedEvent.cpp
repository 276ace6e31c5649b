/*
 * Passes the whole payload to the error base class as the error record, with no "error" wrapper
 * key, plus the names for its text.
 */
#include "sdk/nativeextensions/sdk/events/serverdata/ServerTimeRequestFailedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::serverdata {

ServerTimeRequestFailedEvent::ServerTimeRequestFailedEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::SERVER_TIME_REQUEST_FAILED, eventParams,
                    {"serverdata", "ServerTimeRequestFailedEvent"}) {}

}  // namespace nativeextensions::sdk::events::serverdata

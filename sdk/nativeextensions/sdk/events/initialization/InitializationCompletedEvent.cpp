/*
 * Supplies the INITIALIZATION_COMPLETED type and the initialization name pair to the parameterless
 * base, so creating the event needs no payload.
 */
#include "sdk/nativeextensions/sdk/events/initialization/InitializationCompletedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::initialization {

InitializationCompletedEvent::InitializationCompletedEvent()
    : SDKEventNoParams(constants::SDKEvents::INITIALIZATION_COMPLETED,
                       {"initialization", "InitializationCompletedEvent"}) {}

}  // namespace nativeextensions::sdk::events::initialization

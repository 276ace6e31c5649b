/*
 * Implements the parameterless event base, whose text form holds just class name and type.
 */
#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events {

SDKEventNoParams::SDKEventNoParams(std::string type, EventName name)
    : engine::Event(std::move(type), false, false), name_(name) {}

std::string SDKEventNoParams::toString() const {
    // name_ comes from the subclass, so subclasses need no toString() of their own.
    return EventText(name_, type()).str();
}

}  // namespace nativeextensions::sdk::events

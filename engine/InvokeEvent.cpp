/*
 * Copies an invoke event with both its reason and its arguments, but leaves the arguments out of
 * its text form.
 */
#include "engine/InvokeEvent.h"

namespace engine {

InvokeEvent::InvokeEvent(std::string reason, std::optional<std::vector<std::string>> arguments)
    : Event(INVOKE), reason_(std::move(reason)), arguments_(std::move(arguments)) {}

std::unique_ptr<Event> InvokeEvent::clone() const {
    return std::make_unique<InvokeEvent>(reason_, arguments_);
}

std::string InvokeEvent::toString() const {
    return formatToString("InvokeEvent", quoteField("reason", reason_));
}

}  // namespace engine

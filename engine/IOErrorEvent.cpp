/*
 * Copies and prints the event; a clone is rebuilt from type and text alone.
 */
#include "engine/IOErrorEvent.h"

namespace engine {

std::unique_ptr<Event> IOErrorEvent::clone() const {
    return std::make_unique<IOErrorEvent>(type(), text_);
}

std::string IOErrorEvent::toString() const {
    return formatToString("IOErrorEvent", quoteField("text", text_));
}

}  // namespace engine

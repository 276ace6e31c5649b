/*
 * Clones a progress event from its type and both byte counts, and writes the counts in decimal for
 * its string form.
 */
#include "engine/ProgressEvent.h"

namespace engine {

std::unique_ptr<Event> ProgressEvent::clone() const {
    return std::make_unique<ProgressEvent>(type(), bytesLoaded_, bytesTotal_);
}

std::string ProgressEvent::toString() const {
    return formatToString("ProgressEvent", "bytesLoaded=" + std::to_string(bytesLoaded_) +
                                               " bytesTotal=" + std::to_string(bytesTotal_));
}

}  // namespace engine

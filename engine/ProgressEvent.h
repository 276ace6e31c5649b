#pragma once

#include <cstdint>

#include "engine/Event.h"

namespace engine {

// Progress of a load: bytes loaded of bytes in all.
class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";

    ProgressEvent(std::string type, std::uint64_t bytesLoaded, std::uint64_t bytesTotal)
        : Event(std::move(type)), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}
    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }
    std::unique_ptr<Event> clone() const override;
    // [ProgressEvent type="progress" bubbles=false cancelable=false eventPhase=2
    //  bytesLoaded=10 bytesTotal=10]
    std::string toString() const override;

private:
    std::uint64_t bytesLoaded_;
    std::uint64_t bytesTotal_;
};

}  // namespace engine

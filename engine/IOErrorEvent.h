#pragma once

#include "engine/Event.h"

namespace engine {

// A load that failed, with the reason as text.
class IOErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    IOErrorEvent(std::string type, std::string text)
        : Event(std::move(type)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    std::unique_ptr<Event> clone() const override;
    // [IOErrorEvent type="ioError" bubbles=false cancelable=false eventPhase=2 text="..."]
    std::string toString() const override;

private:
    std::string text_;
};

}  // namespace engine

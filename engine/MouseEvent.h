#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Point.h"

namespace engine {

// A press, release or move of the one pointer. It bubbles: the target first, then
// every ancestor up to the stage. Stage coordinates are where it happened; local
// coordinates are relative to the target's own box.
class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";

    MouseEvent(std::string_view type, Point stage, Point local, bool bubbles = true,
               bool cancelable = false);

    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    Point stage_;
    Point local_;
};

// A number as a toString() field: name=value in the shortest form (5, 2.5, -0.125).
std::string numberField(std::string_view name, double value);

}  // namespace engine

/*
 * Names the root object, reaches the current runtime for the stage and the event loop for the
 * frame rate, and sends pointer events to whatever a point hits.
 */
#include "engine/Stage.h"

#include "engine/EventLoop.h"
#include "engine/MouseEvent.h"
#include "engine/Runtime.h"

namespace engine {

Stage::Stage() {
    setName("stage");
}

Stage::~Stage() = default;

Stage* Stage::current() {
    Runtime* rt = Runtime::current();
    return rt != nullptr ? &rt->stage() : nullptr;
}

double Stage::frameRate() const {
    return EventLoop::require().frameRate();
}

void Stage::setFrameRate(double fps) {
    EventLoop::require().setFrameRate(fps);
}

DisplayObject& Stage::objectUnderPoint(Point global) {
    DisplayObject* target = hitTarget(global);
    return target != nullptr ? *target : *this;
}

std::shared_ptr<DisplayObject> Stage::deliverPointer(const char* type, Point global) {
    DisplayObject& target = objectUnderPoint(global);
    // Keeps the target alive through the dispatch, where a listener may drop other references to
    // it, and for the caller afterwards.
    std::shared_ptr<DisplayObject> keep = target.self();
    MouseEvent event(type, global, target.globalToLocal(global));
    target.dispatchEvent(event);
    return keep;
}

}  // namespace engine

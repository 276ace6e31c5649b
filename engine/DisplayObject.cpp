#include "engine/DisplayObject.h"

#include <vector>

#include "engine/DisplayObjectContainer.h"
#include "engine/Stage.h"

namespace engine {

namespace {
unsigned long g_instanceCounter = 0;

std::string nextInstanceName() {
    return "instance" + std::to_string(++g_instanceCounter);
}
}  // namespace

DisplayObject::DisplayObject() : name_(nextInstanceName()) {}

DisplayObject::DisplayObject(NotInteractive) : name_(nextInstanceName()), mouseEnabled_(false) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::resetForTests() {
    g_instanceCounter = 0;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

Point DisplayObject::localToGlobal(Point local) const {
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        local.x += o->x_;
        local.y += o->y_;
    }
    return local;
}

Point DisplayObject::globalToLocal(Point global) const {
    const Point origin = localToGlobal({0, 0});
    return {global.x - origin.x, global.y - origin.y};
}

bool DisplayObject::ownBoxContains(Point global) const {
    if (!(width_ > 0) || !(height_ > 0))
        return false;
    const Point p = globalToLocal(global);
    return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_;
}

Point DisplayObject::centre() const {
    return localToGlobal({width_ / 2, height_ / 2});
}

std::string DisplayObject::path() const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        if (dynamic_cast<const Stage*>(o) != nullptr)
            break;
        chain.push_back(o);
    }
    std::string s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!s.empty())
            s += '.';
        s += (*it)->name_;
    }
    return s.empty() ? "stage" : s;
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

}  // namespace engine

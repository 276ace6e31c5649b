#include "engine/DisplayObjectContainer.h"

#include <algorithm>

namespace engine {

namespace {

// Whether the visible content of the object (its own box or, for a container,
// that of any visible descendant) lies under the point.
bool covers(const DisplayObject& o, Point global) {
    if (!o.visible())
        return false;
    if (o.ownBoxContains(global))
        return true;
    if (const auto* c = o.asContainer()) {
        for (const auto& child : c->children())
            if (covers(*child, global))
                return true;
    }
    return false;
}

DisplayObject* hit(DisplayObject& o, Point global) {
    if (!o.visible())
        return nullptr;
    DisplayObjectContainer* c = o.asContainer();
    if (c == nullptr)
        return o.mouseEnabled() && o.ownBoxContains(global) ? &o : nullptr;
    if (!c->mouseChildren())
        return c->mouseEnabled() && covers(*c, global) ? c : nullptr;
    const auto& children = c->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (DisplayObject* h = hit(**it, global))
            return h;
    }
    return c->mouseEnabled() && c->ownBoxContains(global) ? c : nullptr;
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_)
        child->parent_ = nullptr;
}

void DisplayObjectContainer::insert(const std::shared_ptr<DisplayObject>& child,
                                    std::size_t index) {
    if (!child)
        throw std::invalid_argument("addChild: the child is null");
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        if (o == child.get())
            throw std::invalid_argument(
                "addChild: an object cannot be added to itself or to "
                "one of its descendants");
    }
    std::shared_ptr<DisplayObject> keep = child;
    if (child->parent_ != nullptr)
        child->parent_->removeChild(child.get());
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    child->parent_ = this;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        throw std::invalid_argument("removeChild: the object must be a child of the caller");
    return removeChildAt(static_cast<std::size_t>(it - children_.begin()));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= children_.size())
        throw std::out_of_range("removeChildAt: index out of range");
    std::shared_ptr<DisplayObject> child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range("getChildAt: index out of range");
    return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name)
            return c;
    return nullptr;
}

std::size_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return i;
    throw std::invalid_argument("getChildIndex: the object must be a child of the caller");
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o != nullptr; o = o->parent())
        if (o == this)
            return true;
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::findByPath(std::string_view path) const {
    const DisplayObjectContainer* at = this;
    std::shared_ptr<DisplayObject> found;
    while (true) {
        const std::size_t dot = path.find('.');
        found = at->getChildByName(path.substr(0, dot));
        if (!found || dot == std::string_view::npos)
            return found;
        at = found->asContainer();
        if (at == nullptr)
            return nullptr;
        path.remove_prefix(dot + 1);
    }
}

std::string DisplayObjectContainer::missingChildMessage(std::string_view path) const {
    return "no child '" + std::string(path) + "' in '" + this->path() + "'";
}

std::string DisplayObjectContainer::wrongClassMessage(std::string_view path) const {
    return "child '" + std::string(path) + "' of '" + this->path() +
           "' is not of the class asked for";
}

DisplayObject* DisplayObjectContainer::hitTarget(Point global) {
    return hit(*this, global);
}

}  // namespace engine

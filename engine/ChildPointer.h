#pragma once

#include <cstddef>
#include <memory>

#include "engine/DisplayObject.h"

namespace engine {

// The answer of a lookup among a container's children: a plain pointer to the
// child, which stays valid while the child lives, whatever else the container's
// list does (it points at the object, never into the list). It takes no count;
// make a shared_ptr of it (it converts, from the reference the parent holds) to
// keep the child once the container may let it go.
class ChildPointer {
public:
    ChildPointer() = default;
    ChildPointer(std::nullptr_t) {}
    explicit ChildPointer(DisplayObject* object) : object_(object) {}

    DisplayObject* get() const { return object_; }
    DisplayObject* operator->() const { return object_; }
    DisplayObject& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // A reference that keeps the child (null for none).
    std::shared_ptr<DisplayObject> share() const {
        return object_ != nullptr ? object_->self() : nullptr;
    }
    operator std::shared_ptr<DisplayObject>() const { return share(); }

    friend bool operator==(const ChildPointer& a, const ChildPointer& b) {
        return a.object_ == b.object_;
    }
    friend bool operator==(const ChildPointer& a, std::nullptr_t) { return a.object_ == nullptr; }
    friend bool operator==(const ChildPointer& a, const DisplayObject* b) { return a.object_ == b; }
    template <class T>
    friend bool operator==(const ChildPointer& a, const std::shared_ptr<T>& b) {
        return a.object_ == static_cast<const DisplayObject*>(b.get());
    }

private:
    DisplayObject* object_ = nullptr;
};

}  // namespace engine

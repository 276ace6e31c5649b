#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChildPointer.h"
#include "engine/DisplayObject.h"

namespace engine {

namespace detail {
// Child lists take their buffers from a small cache of recycled ones, by size
// class, so that building and dropping containers does not go to the heap at
// every growth step of every list. Not under AddressSanitizer (gcc's form of
// telling it or clang's), so that it sees each buffer.
bool recyclesChildBuffers();
void* takeChildBuffer(std::size_t bytes);
void giveChildBuffer(void* buffer, std::size_t bytes) noexcept;

template <class T>
struct ChildAllocator {
    using value_type = T;
    ChildAllocator() = default;
    template <class U>
    ChildAllocator(const ChildAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(takeChildBuffer(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { giveChildBuffer(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ChildAllocator<U>&) const {
        return true;
    }
};
}  // namespace detail

using ChildList = std::vector<std::shared_ptr<DisplayObject>,
                              detail::ChildAllocator<std::shared_ptr<DisplayObject>>>;

// A display object that holds others, drawn in child order: the last child is on top.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Puts the child on top. A child that has a parent (this one included) is first
    // removed from it. Adding the container itself or one of its ancestors throws
    // std::invalid_argument. Answers the child.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        insert(child, children_.size() - (child && child->parent_ == this ? 1 : 0));
        return child;
    }
    // Puts the child at the index (0 is the bottom); std::out_of_range when the
    // index is above numChildren().
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, std::size_t index) {
        if (index > children_.size())
            throw std::out_of_range("addChildAt: index out of range");
        insert(child, index);
        return child;
    }
    // Removes a child and answers it; std::invalid_argument when it is not a child.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) {
        return removeChild(child.get());
    }
    // std::out_of_range for an index that holds no child.
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    std::shared_ptr<DisplayObject> getChildAt(std::size_t index) const;
    // The first child with the name, or null: a plain pointer to the child, which
    // stays valid whatever the list does while the child lives (convert it to a
    // shared_ptr to keep the child).
    ChildPointer getChildByName(std::string_view name) const;
    // std::invalid_argument when it is not a child.
    std::size_t getChildIndex(const DisplayObject* child) const;
    std::size_t numChildren() const { return children_.size(); }
    // True for the container itself and for everything inside it, at any depth.
    bool contains(const DisplayObject* object) const;
    bool contains(const std::shared_ptr<DisplayObject>& object) const {
        return contains(object.get());
    }
    const ChildList& children() const { return children_; }

    // A named descendant by a dotted path of child names ("btn_setngs.sound1"), or
    // nullptr when a step is missing.
    std::shared_ptr<DisplayObject> findByPath(std::string_view path) const;
    // The same as the given class; throws std::runtime_error naming the path when a
    // step is missing or the object is of another class.
    template <class T = DisplayObject>
    std::shared_ptr<T> child(std::string_view path) const {
        auto found = findByPath(path);
        if (!found)
            throw std::runtime_error(missingChildMessage(path));
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed)
            throw std::runtime_error(wrongClassMessage(path));
        return typed;
    }

    // Whether the children take presses. When false the container takes the presses
    // that land anywhere on its visible content (its own box or any child's), as one
    // object.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // Tab-focus traversal among the children (kept as a flag; there is no focus here).
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

    // The topmost visible object in this container (itself included) at the stage
    // point that takes presses: children from the top down, each searched the same
    // way, then the container's own box; nullptr when none does.
    DisplayObject* hitTarget(Point global);

private:
    friend class DisplayObject;
    void insert(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    void renumber(std::size_t from);
    std::string missingChildMessage(std::string_view path) const;
    std::string wrongClassMessage(std::string_view path) const;

    ChildList children_;
    // nameKey() of each child, in child order, for getChildByName.
    std::vector<std::uint64_t, detail::ChildAllocator<std::uint64_t>> nameKeys_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EventDispatcher.h"
#include "engine/Point.h"
#include "engine/TextHash.h"

namespace engine {

class DisplayObjectContainer;
class Stage;

// A node of the display list. Display objects are owned by shared_ptr: a parent
// holds its children, and anything else may hold one too, so an object removed
// from the list stays usable while it is referenced.
//
// Geometry is the object's own box: (x, y) is its top-left corner in its parent's
// coordinates and (width, height) its size. There is no scaling or rotation, so a
// local point is the stage point less the sum of the x and y of the object and its
// ancestors. A container's own box is its own art, not the bounds of its children.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // A new object is named "instanceN" with a number unique for the run. The number
    // is kept and the text made when it is first read: most objects are named
    // again at once.
    const std::string& name() const {
        if (defaultNumber_ != 0 && name_.empty())
            makeDefaultName();
        return name_;
    }
    void setName(std::string_view name);
    // Whether the object is named q.text (default names compare by number).
    struct NameQuery {
        explicit NameQuery(std::string_view name);
        std::string_view text;
        std::uint64_t hash;
        // N of "instanceN" (no leading zero), else 0.
        unsigned long defaultNumber;
    };
    bool hasName(const NameQuery& q) const {
        if (defaultNumber_ != 0)
            return defaultNumber_ == q.defaultNumber;
        return nameHash_ == q.hash && sameText(name_, q.text);
    }
    // What a parent keeps of the name to scan its children without visiting them:
    // the hash of the text, or for a default name a key made from its number. Equal
    // names have equal keys; equal keys are confirmed by hasName.
    std::uint64_t nameKey() const {
        return defaultNumber_ != 0 ? defaultNameKey(defaultNumber_) : nameHash_;
    }
    static std::uint64_t defaultNameKey(unsigned long number) {
        return (static_cast<std::uint64_t>(number) * 0x9e3779b97f4a7c15ULL) ^ 0x5bd1e9955bd1e995ULL;
    }

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or nullptr when it is not on the display list.
    Stage* stage() const;

    double x() const { return x_; }
    void setX(double v) { x_ = v; }
    double y() const { return y_; }
    void setY(double v) { y_ = v; }
    double width() const { return width_; }
    void setWidth(double v) { width_ = v; }
    double height() const { return height_; }
    void setHeight(double v) { height_ = v; }

    // An invisible object hides itself and everything in it, from the eye and from presses.
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Whether the object itself takes presses, releases and moves. One that does
    // not is transparent to them: they go to whatever lies beneath it.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Whether the stage point lies in this object's own box (a box of zero width or
    // height holds no point).
    bool ownBoxContains(Point global) const;
    // Centre of the own box in stage coordinates.
    Point centre() const;

    // Names from the topmost ancestor below the stage down to this object, joined
    // by dots; for messages.
    std::string path() const;

    // Shorthand for shared_from_this() as the given class (nullptr for another class,
    // or when the object is not owned by a shared_ptr). A child's is a copy of its
    // parent's reference.
    template <class T = DisplayObject>
    std::shared_ptr<T> self() {
        std::shared_ptr<EventDispatcher> p = DisplayObject::retain();
        if constexpr (std::is_same_v<T, DisplayObject>)
            return std::static_pointer_cast<DisplayObject>(std::move(p));
        else
            return std::dynamic_pointer_cast<T>(std::move(p));
    }

    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

protected:
    std::shared_ptr<EventDispatcher> retain() override;

    // For classes that do not take presses by default (bitmaps).
    struct NotInteractive {};
    explicit DisplayObject(NotInteractive);

private:
    friend class DisplayObjectContainer;
    void makeDefaultName() const;

    mutable std::string name_;
    std::uint64_t nameHash_ = 0;
    unsigned long defaultNumber_ = 0;
    DisplayObjectContainer* parent_ = nullptr;
    // The index in the parent's child list while there is a parent.
    std::size_t indexInParent_ = 0;
    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
    bool visible_ = true;
    bool mouseEnabled_ = true;
};

}  // namespace engine

/*
 * Keeps a display object's name and answers where it stands by walking up its parents. Positions
 * are not cached: each query adds up the offsets of the ancestors, so moving one of them shows at
 * the next call. While there is a parent, the object's index selects its slot in both the parent's
 * child list and its list of name keys, so the index must match both.
 */
#include "engine/DisplayObject.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "engine/DisplayObjectContainer.h"
#include "engine/Stage.h"
#include "engine/TextHash.h"

namespace engine {

namespace {
// Incremented before use, so numbers start at 1 and 0 is free to mean a name that was set.
unsigned long g_instanceCounter = 0;
constexpr std::string_view kDefaultPrefix = "instance";
}  // namespace

DisplayObject::DisplayObject() : defaultNumber_(++g_instanceCounter) {}

DisplayObject::DisplayObject(NotInteractive)
    : defaultNumber_(++g_instanceCounter), mouseEnabled_(false) {}

void DisplayObject::setName(std::string_view name) {
    // Hashed from the caller's text: read back from name_ just after the copy, its
    // last word would wait on the bytes just stored.
    nameHash_ = textHash(name);
    name_.assign(name);
    defaultNumber_ = 0;
    // Without this the parent's scan would go on comparing the old key.
    if (parent_ != nullptr)
        parent_->nameKeys_[indexInParent_] = nameHash_;
}

void DisplayObject::makeDefaultName() const {
    name_ = kDefaultPrefix;
    name_ += std::to_string(defaultNumber_);
}

DisplayObject::NameQuery::NameQuery(std::string_view name)
    : text(name), hash(textHash(name)), defaultNumber(0) {
    // A compare of known size, made inline.
    constexpr std::size_t kPrefixSize = kDefaultPrefix.size();
    // instance7 yields 7; instance07 stays 0 and so matches no default name, since made names have
    // no leading zero.
    if (name.size() > kPrefixSize &&
        std::memcmp(name.data(), kDefaultPrefix.data(), kPrefixSize) == 0 &&
        name[kPrefixSize] != '0') {
        const char* first = name.data() + kDefaultPrefix.size();
        const char* last = name.data() + name.size();
        unsigned long n = 0;
        auto [end, ec] = std::from_chars(first, last, n);
        if (ec == std::errc() && end == last)
            defaultNumber = n;
    }
}

std::shared_ptr<EventDispatcher> DisplayObject::retain() {
    if (parent_ != nullptr)
        return parent_->children_[indexInParent_];
    return EventDispatcher::retain();
}

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    // Null when the topmost ancestor is no Stage.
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
    // Negated so that a NaN size is rejected too.
    if (!(width_ > 0) || !(height_ > 0))
        return false;
    const Point p = globalToLocal(global);
    // Right and bottom edges are outside, so adjoining boxes share no point.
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
    // Collected from the object upward, so read backwards.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!s.empty())
            s += '.';
        s += (*it)->name();
    }
    return s.empty() ? "stage" : s;
}

}  // namespace engine

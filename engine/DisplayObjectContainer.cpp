#include "engine/DisplayObjectContainer.h"

#include <algorithm>
#include <array>

namespace engine {

namespace detail {
namespace {

// Size classes of 16 << k bytes; larger buffers, and every buffer under
// AddressSanitizer (so that it still sees each one), go to the heap.
constexpr std::size_t kClasses = 8;
constexpr std::size_t kKeptPerClass = 64;

struct BufferCache {
    std::array<std::array<void*, kKeptPerClass>, kClasses> kept{};
    std::array<std::size_t, kClasses> count{};
};

BufferCache& bufferCache() {
    // Never destroyed: containers may be destroyed while statics are torn down.
    static auto* cache = new BufferCache;
    return *cache;
}

std::size_t sizeClass(std::size_t bytes) {
    std::size_t k = 0;
    while ((std::size_t{16} << k) < bytes)
        ++k;
    return k;
}

// gcc tells AddressSanitizer by a macro of its own, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define G77_CHILD_BUFFERS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define G77_CHILD_BUFFERS_FROM_HEAP 1
#endif
#endif
#if defined(G77_CHILD_BUFFERS_FROM_HEAP)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

}  // namespace

bool recyclesChildBuffers() {
    return kRecycle;
}

void* takeChildBuffer(std::size_t bytes) {
    const std::size_t k = sizeClass(bytes);
    if (!kRecycle || k >= kClasses)
        return ::operator new(bytes);
    auto& cache = bufferCache();
    if (cache.count[k] > 0)
        return cache.kept[k][--cache.count[k]];
    return ::operator new (std::size_t{16} << k);
}

void giveChildBuffer(void* buffer, std::size_t bytes) noexcept {
    const std::size_t k = sizeClass(bytes);
    if (kRecycle && k < kClasses) {
        auto& cache = bufferCache();
        if (cache.count[k] < kKeptPerClass) {
            cache.kept[k][cache.count[k]++] = buffer;
            return;
        }
    }
    ::operator delete(buffer);
}

}  // namespace detail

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
    for (auto& child : children_) {
        child->parent_ = nullptr;
        setBubbleParent(*child, nullptr);
        keepWhileActive(child);
    }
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
    // `child` is the caller's own reference (addChild takes it by value), so it
    // keeps the child alive while it leaves its old parent.
    if (child->parent_ != nullptr)
        child->parent_->removeChild(child.get());
    index = std::min(index, children_.size());
    const auto at = static_cast<std::ptrdiff_t>(index);
    nameKeys_.insert(nameKeys_.begin() + at, child->nameKey());
    try {
        children_.insert(children_.begin() + at, child);
    } catch (...) {
        nameKeys_.erase(nameKeys_.begin() + at);
        throw;
    }
    child->parent_ = this;
    setBubbleParent(*child, this);
    renumber(index);
}

void DisplayObjectContainer::renumber(std::size_t from) {
    for (std::size_t i = from; i < children_.size(); ++i)
        children_[i]->indexInParent_ = i;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    if (child == nullptr || child->parent_ != this)
        throw std::invalid_argument("removeChild: the object must be a child of the caller");
    return removeChildAt(child->indexInParent_);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= children_.size())
        throw std::out_of_range("removeChildAt: index out of range");
    std::shared_ptr<DisplayObject> child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    nameKeys_.erase(nameKeys_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    setBubbleParent(*child, nullptr);
    renumber(index);
    keepWhileActive(child);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range("getChildAt: index out of range");
    return children_[index];
}

ChildPointer DisplayObjectContainer::getChildByName(std::string_view name) const {
    // In child order, so the first child of the name wins. The scan runs over the
    // kept keys (a text may be asked as itself or as a default name's number), and
    // only a child whose key matches is asked; default names are never made text.
    // It takes no count on the children it asks.
    const NameQuery query(name);
    const auto first = nameKeys_.begin();
    const auto last = nameKeys_.end();
    auto confirmed = [&](auto at) { return children_[static_cast<std::size_t>(at - first)].get(); };
    if (query.defaultNumber == 0) {
        for (auto at = std::find(first, last, query.hash); at != last;
             at = std::find(at + 1, last, query.hash))
            if (DisplayObject* child = confirmed(at); child->hasName(query))
                return ChildPointer(child);
        return nullptr;
    }
    const std::uint64_t asDefault = defaultNameKey(query.defaultNumber);
    for (auto at = first; at != last; ++at)
        if ((*at == query.hash || *at == asDefault) && confirmed(at)->hasName(query))
            return ChildPointer(confirmed(at));
    return nullptr;
}

std::size_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    if (child == nullptr || child->parent_ != this)
        throw std::invalid_argument("getChildIndex: the object must be a child of the caller");
    return child->indexInParent_;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o != nullptr; o = o->parent())
        if (o == this)
            return true;
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::findByPath(std::string_view path) const {
    const DisplayObjectContainer* at = this;
    while (true) {
        const std::size_t dot = path.find('.');
        const ChildPointer found = at->getChildByName(path.substr(0, dot));
        if (!found)
            return nullptr;
        if (dot == std::string_view::npos)
            return found.share();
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

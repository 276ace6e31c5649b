#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/DeferredRelease.h"
#include "engine/EventLoop.h"

namespace engine {

namespace detail {
std::uint64_t nextListenerSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}
}  // namespace detail

namespace {

// The objects being dispatched to, across nested dispatches: the path of every
// dispatchEvent in progress and every object whose listeners are running. One
// buffer, reused, so a dispatch allocates nothing once it has grown; each dispatch
// works on its own range of it by index, since a nested one may grow it. An
// object destroyed while on it clears its entries, so the dispatch skips it.
//
// Never destroyed: objects may still be destroyed while statics are torn down. A
// plain pointer made on first use (zero before any static constructor runs), so
// that reaching it costs no guard on every object of a path.
std::vector<EventDispatcher*>* g_active = nullptr;

inline std::vector<EventDispatcher*>& active() {
    if (g_active == nullptr) [[unlikely]]
        g_active = new std::vector<EventDispatcher*>;
    return *g_active;
}

// References that keep objects on a path alive after their parent let them go,
// each with the entry of the outermost dispatch that has the object on its path;
// dropped when that dispatch ends. Rare: empty in a steady dispatch.
struct Kept {
    std::size_t entry = 0;
    std::shared_ptr<EventDispatcher> object;
};
std::vector<Kept>* g_kept = nullptr;

inline std::vector<Kept>& kept() {
    if (g_kept == nullptr) [[unlikely]]
        g_kept = new std::vector<Kept>;
    return *g_kept;
}

// Set once the first per-frame listener is added; until then no event can reach one.
detail::TypeKey g_enterFrameKey = nullptr;

void internEnterFrame() {
    if (g_enterFrameKey == nullptr)
        g_enterFrameKey = detail::internType(Event::ENTER_FRAME);
}

}  // namespace

// Ends the entries from `base` on: their objects leave the path, then the
// references kept for them are dropped one at a time (a destructor run by one
// may dispatch, on top of the list again).
void EventDispatcher::endEntries(std::size_t base) {
    auto& entries = active();
    for (std::size_t i = base; i < entries.size(); ++i)
        if (EventDispatcher* o = entries[i])
            --o->activeEntries_;
    entries.resize(base);
    if (g_kept == nullptr || g_kept->empty()) [[likely]]
        return;
    auto& refs = kept();
    for (std::size_t i = refs.size(); i-- > 0;) {
        if (i >= refs.size() || refs[i].entry < base)
            continue;
        std::shared_ptr<EventDispatcher> last = std::move(refs[i].object);
        refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
        last.reset();
    }
}

EventDispatcher::~EventDispatcher() {
    forgetFrameListeners();
    if (activeEntries_ > 0) {
        // A walk stands on this object: it skips it from now on, and what it still
        // reads (the lists, the running listener among them) outlives it.
        for (auto& e : active())
            if (e == this)
                e = nullptr;
        releaseLists();
    }
}

void EventDispatcher::releaseLists() {
    for (auto& slot : lists_)
        detail::DeferredRelease::release(std::move(slot.list));
}

void EventDispatcher::keepOnPath(const std::shared_ptr<EventDispatcher>& object) {
    // The outermost dispatch that has it on its path keeps it, so it lives until
    // that dispatch ends.
    const auto& entries = active();
    const auto at = std::find(entries.begin(), entries.end(), object.get());
    if (at == entries.end())
        return;
    const auto entry = static_cast<std::size_t>(at - entries.begin());
    auto& refs = kept();
    for (auto& k : refs) {
        if (k.object == object) {
            k.entry = std::min(k.entry, entry);
            return;
        }
    }
    refs.push_back({entry, object});
}

std::shared_ptr<EventDispatcher> EventDispatcher::retain() {
    return weak_from_this().lock();
}

EventDispatcher::TypeList* EventDispatcher::find(detail::TypeKey type) const {
    for (const auto& l : lists_)
        if (l.type == type)
            return l.list.get();
    return nullptr;
}

void EventDispatcher::addListener(std::string_view type, const ListenerKey& key, Listener fn) {
    addRecord(type, key, nullptr, std::move(fn));
}

void EventDispatcher::addRecord(std::string_view type, const ListenerKey& key, detail::Thunk thunk,
                                Listener fn) {
    if (type == Event::ENTER_FRAME) {
        if (EventLoop::findFrameListener(this, key) != nullptr)
            return;
        internEnterFrame();  // so that an ENTER_FRAME event dispatched to the object finds it
        EventLoop::require().attachFrameListener(this, key, thunk, std::move(fn));
        return;
    }
    const detail::TypeKey k = detail::internType(type);
    TypeList* list = find(k);
    if (list == nullptr) {
        auto made = std::make_unique<TypeList>();
        made->type = k;
        list = made.get();
        lists_.push_back({k, std::move(made)});
    }
    for (const auto& r : list->records)
        if (!r.removed && r.key == key)
            return;
    detail::ListenerRecord rec;
    rec.key = key;
    rec.thunk = thunk;
    if (thunk == nullptr)
        rec.fn = std::make_unique<Listener>(std::move(fn));
    list->records.push_back(std::move(rec));
}

void EventDispatcher::removeListener(std::string_view type, const ListenerKey& key) {
    if (type == Event::ENTER_FRAME) {
        if (detail::FrameRecord* r = EventLoop::findFrameListener(this, key))
            EventLoop::detachFrameListener(r);
        return;
    }
    const detail::TypeKey k = detail::findType(type);
    TypeList* list = k != nullptr ? find(k) : nullptr;
    if (list == nullptr)
        return;
    // A walk of its own: the listener taken out may hold the last reference to this
    // object, which then goes only once nothing here reads it.
    detail::DeferredRelease::Walk walk;
    for (auto& r : list->records) {
        if (!r.removed && r.key == key) {
            r.removed = true;
            list->dirty = true;
        }
    }
    if (list->depth == 0)
        compact(*list);
}

bool EventDispatcher::hasListener(std::string_view type, const ListenerKey& key) const {
    if (type == Event::ENTER_FRAME) {
        return EventLoop::findFrameListener(this, key) != nullptr;
    }
    const detail::TypeKey k = detail::findType(type);
    const TypeList* list = k != nullptr ? find(k) : nullptr;
    if (list == nullptr)
        return false;
    return std::any_of(list->records.begin(), list->records.end(),
                       [&](const auto& r) { return !r.removed && r.key == key; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    if (type == Event::ENTER_FRAME)
        return firstFrame_ != nullptr;
    const detail::TypeKey k = detail::findType(type);
    const TypeList* list = k != nullptr ? find(k) : nullptr;
    if (list == nullptr)
        return false;
    return std::any_of(list->records.begin(), list->records.end(),
                       [](const auto& r) { return !r.removed; });
}

void EventDispatcher::removeAllListeners() {
    // As in removeListener: what is taken out may hold the last reference to this object.
    detail::DeferredRelease::Walk walk;
    for (auto& slot : lists_) {
        TypeList& l = *slot.list;
        for (auto& r : l.records)
            r.removed = true;
        l.dirty = true;
        if (l.depth == 0)
            compact(l);
    }
    forgetFrameListeners();
}

void EventDispatcher::forgetFrameListeners() {
    while (firstFrame_ != nullptr)
        EventLoop::detachFrameListener(firstFrame_);
}

void EventDispatcher::compact(TypeList& list) {
    if (!list.dirty)
        return;
    // Always under a walk: a function destroyed may destroy the object of the list.
    for (auto& r : list.records)
        if (r.removed)
            detail::DeferredRelease::release(std::move(r.fn));
    std::erase_if(list.records, [](const auto& r) { return r.removed; });
    list.dirty = false;
}

// Inline: the dispatch calls it for every object of its path, with the type it
// looked up once.
inline void EventDispatcher::invokeTyped(Event& event, detail::TypeKey type, std::size_t entry) {
    if (type == nullptr)
        return;
    if (type == g_enterFrameKey) {
        EventLoop::invokeFrameListenersOf(this, event);
        return;
    }
    if (TypeList* list = find(type))
        invokeList(event, *list, entry);
}

void EventDispatcher::invokeList(Event& event, TypeList& list, std::size_t entry) {
    // Index-based walk over the records there when it starts: records are only
    // appended, and only erased at depth 0, so those added during the dispatch lie
    // past `count` and indices stay valid while handlers add and remove listeners.
    // This object's entry on the active list tells whether a handler destroyed it
    // (the list itself then waits for the outermost walk to end).
    const std::size_t count = list.records.size();
    auto& entries = active();
    // The depth must come back down even when a listener throws, or removed
    // records would never be dropped.
    struct Guard {
        std::vector<EventDispatcher*>& entries;
        std::size_t entry;
        TypeList& list;
        ~Guard() {
            if (entries[entry] != nullptr && --list.depth == 0)
                compact(list);
        }
    } guard{entries, entry, list};
    ++list.depth;
    for (std::size_t i = 0; i < count; ++i) {
        const detail::ListenerRecord& rec = list.records[i];
        if (rec.removed)
            continue;
        event.currentTarget_ = this;
        rec.call(event);
        if (entries[entry] == nullptr || event.stoppedImmediate_)
            break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The path is fixed when the dispatch starts, and every object on it that a
    // shared_ptr owns is kept alive until the dispatch ends: the topmost by a
    // reference taken now; the others are held by their parents, and a parent
    // that lets one go during the dispatch hands its reference to the path
    // (keepWhileActive).
    // The walk is opened first so that what handlers hand over is freed last,
    // after the path has ended and the topmost's reference is dropped; that
    // reference is made before the path so that it is dropped after it.
    detail::DeferredRelease::Walk walk;
    std::shared_ptr<EventDispatcher> keepTop;
    auto& entries = active();
    const std::size_t base = entries.size();
    struct End {
        std::size_t base;
        ~End() { endEntries(base); }
    } end{base};
    EventDispatcher* top = this;
    entries.push_back(this);
    ++activeEntries_;
    if (event.bubbles()) {
        for (EventDispatcher* p = bubbleParent_; p != nullptr; p = p->bubbleParent_) {
            entries.push_back(p);
            ++p->activeEntries_;
            top = p;
        }
    }
    const std::size_t pathEnd = entries.size();
    // The target of an event that does not bubble may still have a parent, which
    // holds it in the same way.
    if (top->bubbleParent_ == nullptr)
        keepTop = top->weak_from_this().lock();
    event.resetDispatchState();
    event.defaultPrevented_ = false;
    event.target_ = this;
    if (auto* loop = EventLoop::current(); loop != nullptr && loop->dispatchObserver())
        loop->dispatchObserver()(event, *this);
    const detail::TypeKey type = event.typeKey();
    for (std::size_t i = base; i < pathEnd; ++i) {
        EventDispatcher* o = entries[i];
        if (o == nullptr)
            continue;
        event.phase_ = i == base ? EventPhase::AtTarget : EventPhase::Bubbling;
        o->invokeTyped(event, type, i);
        if (event.stopped_)
            break;
    }
    // The event keeps its target and last phase after the dispatch: a caller may
    // still ask where it ended.
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Event.h"

namespace engine {

// Identity of a listener: the owner object and the handler. Adding a listener
// whose key is already registered for the type is a no-op that keeps its place;
// removing a key that is not registered does nothing.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 32> handler{};

    template <class T, class M>
    static ListenerKey member(const T* owner, M fn) {
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 32>));
        ListenerKey k;
        k.owner = owner;
        std::memcpy(k.handler.data(), &fn, sizeof(M));
        return k;
    }
    // For handlers that are not member functions: the owner plus a tag of the caller's choosing.
    static ListenerKey tagged(const void* owner, std::uintptr_t tag) {
        ListenerKey k;
        k.owner = owner;
        std::memcpy(k.handler.data(), &tag, sizeof(tag));
        return k;
    }
    bool operator==(const ListenerKey&) const = default;
};

using Listener = std::function<void(Event&)>;

class EventLoop;

namespace detail {
// Calls a member-function listener straight from its key (owner and handler), so
// that such a listener needs no function object. It reads the key before calling:
// the record holding the key may move while the handler runs.
using Thunk = void (*)(const ListenerKey&, Event&);

// One registration. Removal during a walk of its list only marks it (positions stay
// put); the record is erased when the list's last walk ends.
struct ListenerRecord {
    ListenerKey key;
    Thunk thunk = nullptr;
    // The general form; boxed so that it stays in place while it runs.
    std::unique_ptr<Listener> fn;
    // Per-frame records only: an object's own walk skips records newer than its start.
    std::uint64_t serial = 0;
    bool removed = false;

    void call(Event& event) const {
        if (thunk != nullptr) {
            thunk(key, event);
        } else {
            Listener* f = fn.get();
            (*f)(event);
        }
    }
};
std::uint64_t nextListenerSerial();

// A per-frame listener: kept by the loop it was added under (in the loop's
// registration order across all objects), indexed by object and key, and chained
// to its object, so that the object removes and forgets its own in whichever loop
// they are, at the cost of its own alone.
struct FrameRecord {
    ListenerRecord listener;
    EventDispatcher* dispatcher = nullptr;
    EventLoop* loop = nullptr;
    std::size_t slot = 0;
    // The object's own chain in registration order. A record taken out keeps its
    // next pointer, so that a walk standing on it goes on.
    FrameRecord* nextOwn = nullptr;
    FrameRecord* prevOwn = nullptr;
};

template <class T, class E>
void memberThunk(const ListenerKey& key, Event& event) {
    using M = void (T::*)(E&);
    M fn;
    std::memcpy(&fn, key.handler.data(), sizeof(M));
    T* owner = const_cast<T*>(static_cast<const T*>(key.owner));
    if constexpr (std::is_same_v<E, Event>) {
        (owner->*fn)(event);
    } else if (auto* typed = dynamic_cast<E*>(&event)) {
        (owner->*fn)(*typed);
    }
}
}  // namespace detail

// The event source of every engine and game object.
//
// Dispatch is synchronous and runs the listeners of each object in registration
// order over a snapshot: a listener removed during the dispatch and not yet
// reached is not called; one added during it is first called by the next dispatch.
// A dispatcher held by a shared_ptr is kept alive until its own dispatch returns,
// so a handler may drop the last reference to the object that dispatched. Any
// dispatcher, whoever owns it and whatever form its listeners take, may be
// destroyed by a handler during a dispatch: its remaining listeners are not
// called, the event goes on to the objects of the path that are still there, and
// its listeners (the running one among them) are freed when the outermost walk
// ends (see DeferredRelease).
//
// Listeners for Event::ENTER_FRAME are kept by the EventLoop they were added under,
// in one list across all objects (the per-frame broadcast); see EventLoop.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A member function of `owner` taking Event& or a subclass of it. A handler that
    // takes a subclass is not called for an event of another class.
    template <class T, class E>
    void addEventListener(std::string_view type, T* owner, void (T::*fn)(E&)) {
        static_assert(std::is_base_of_v<Event, E>);
        addRecord(type, ListenerKey::member(owner, fn), &detail::memberThunk<T, E>, nullptr);
    }
    template <class T, class E>
    void removeEventListener(std::string_view type, T* owner, void (T::*fn)(E&)) {
        removeListener(type, ListenerKey::member(owner, fn));
    }
    template <class T, class E>
    bool hasListener(std::string_view type, T* owner, void (T::*fn)(E&)) const {
        return hasListener(type, ListenerKey::member(owner, fn));
    }

    // The general form behind the member-function overloads. A listener taken out
    // is freed once the call is done (under a walk, once the outermost ends), so its
    // captures may hold the last reference to this object.
    void addListener(std::string_view type, const ListenerKey& key, Listener fn);
    void removeListener(std::string_view type, const ListenerKey& key);
    bool hasListener(std::string_view type, const ListenerKey& key) const;
    // Any live listener for the type on this object.
    bool hasEventListener(std::string_view type) const;
    // Removes every listener of this object, the per-frame ones included.
    void removeAllListeners();

    // Dispatches to this object and, for a bubbling event, to its ancestors (see
    // bubbleParent). Returns false when the default was prevented.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    // The next object on the bubbling path; display objects answer their parent.
    EventDispatcher* bubbleParent() const { return bubbleParent_; }

protected:
    // A reference that keeps this object alive, or null when no shared_ptr owns it.
    // Display objects held by a parent answer the parent's reference, which costs
    // no atomic compare-exchange.
    virtual std::shared_ptr<EventDispatcher> retain();
    // Called by a container letting go of a child: while the child is on the path
    // of a dispatch (or its listeners run), the path keeps it alive.
    // (Any class of reference: it is converted, a count taken, only when kept.)
    template <class T>
    static void keepWhileActive(const std::shared_ptr<T>& object) {
        if (object->activeEntries_ != 0)
            keepOnPath(object);
    }
    // Kept by display objects as their parent, so that a dispatch walks its path
    // without a virtual call per object.
    static void setBubbleParent(EventDispatcher& object, EventDispatcher* parent) {
        object.bubbleParent_ = parent;
    }

private:
    friend class EventLoop;

    struct TypeList {
        detail::TypeKey type = nullptr;
        std::vector<detail::ListenerRecord> records;
        int depth = 0;
        bool dirty = false;
    };
    void addRecord(std::string_view type, const ListenerKey& key, detail::Thunk thunk, Listener fn);
    TypeList* find(detail::TypeKey type) const;
    // Runs this object's listeners for the event's interned type, with the event's
    // phase and target left as they are and this object's entry on the list of
    // objects being dispatched to already made.
    void invokeTyped(Event& event, detail::TypeKey type, std::size_t entry);
    void invokeList(Event& event, TypeList& list, std::size_t entry);
    static void compact(TypeList& list);
    // Hands the listener lists to the deferred release (a walk stands on them).
    void releaseLists();
    void forgetFrameListeners();
    static void keepOnPath(const std::shared_ptr<EventDispatcher>& object);
    // Ends the entries of the objects being dispatched to from `base` on.
    static void endEntries(std::size_t base);

    // The type beside its list, so that finding it reads no list.
    struct TypeSlot {
        detail::TypeKey type = nullptr;
        std::unique_ptr<TypeList> list;
    };
    std::vector<TypeSlot> lists_;
    EventDispatcher* bubbleParent_ = nullptr;
    detail::FrameRecord* firstFrame_ = nullptr;
    detail::FrameRecord* lastFrame_ = nullptr;
    // Entries of this object on the list of objects being dispatched to.
    unsigned activeEntries_ = 0;
};

}  // namespace engine

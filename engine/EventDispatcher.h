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

namespace detail {
// One registration. Removal during a dispatch only marks it; the record (and the
// function, which may be running) is dropped when no dispatch is in progress.
struct ListenerRecord {
    ListenerKey key;
    Listener fn;
    std::uint64_t serial = 0;
    bool removed = false;
};
std::uint64_t nextListenerSerial();
}  // namespace detail

// The event source of every engine and game object.
//
// Dispatch is synchronous and runs the listeners of each object in registration
// order over a snapshot: a listener removed during the dispatch and not yet
// reached is not called; one added during it is first called by the next dispatch.
// A dispatcher held by a shared_ptr is kept alive until its own dispatch returns,
// so a handler may drop the last reference to the object that dispatched.
//
// Listeners for Event::ENTER_FRAME are kept by the EventLoop in one list across
// all objects (the per-frame broadcast); see EventLoop.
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
        addListener(type, ListenerKey::member(owner, fn), [owner, fn](Event& e) {
            if constexpr (std::is_same_v<E, Event>) {
                (owner->*fn)(e);
            } else if (auto* typed = dynamic_cast<E*>(&e)) {
                (owner->*fn)(*typed);
            }
        });
    }
    template <class T, class E>
    void removeEventListener(std::string_view type, T* owner, void (T::*fn)(E&)) {
        removeListener(type, ListenerKey::member(owner, fn));
    }
    template <class T, class E>
    bool hasListener(std::string_view type, T* owner, void (T::*fn)(E&)) const {
        return hasListener(type, ListenerKey::member(owner, fn));
    }

    // The general form behind the member-function overloads.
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
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    // Runs this object's listeners for event.type() with the event's current
    // phase and target left as they are; used by the dispatch and the broadcast.
    void invokeListeners(Event& event);

private:
    struct TypeList {
        std::string type;
        std::vector<std::unique_ptr<detail::ListenerRecord>> records;
        int depth = 0;
        bool dirty = false;
    };
    TypeList* find(std::string_view type);
    const TypeList* find(std::string_view type) const;
    static void compact(TypeList& list);

    std::vector<std::unique_ptr<TypeList>> lists_;
};

}  // namespace engine

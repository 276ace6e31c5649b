#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventDispatcher.h"

namespace game {

// The handlers one screen or level has registered on other objects, so that its
// clean-up can take off every one of them whatever state it is left in.
// Registering a handler twice or removing one that is not registered does nothing,
// as on the dispatchers themselves. Targets are display objects, owned by
// shared_ptr (another target is refused with std::invalid_argument, and nothing is
// registered): a target that has gone took its listeners with it. The set keeps
// its own copy of each event type.
class HandlerSet {
public:
    HandlerSet() = default;
    HandlerSet(const HandlerSet&) = delete;
    HandlerSet& operator=(const HandlerSet&) = delete;
    ~HandlerSet() { removeAll(); }

    template <class T, class E>
    void add(engine::EventDispatcher& target, std::string_view type, T* owner, void (T::*fn)(E&)) {
        const auto key = engine::ListenerKey::member(owner, fn);
        requireShared(target);
        target.addEventListener(type, owner, fn);
        remember(target, type, key);
    }
    template <class T, class E>
    void remove(engine::EventDispatcher& target, std::string_view type, T* owner,
                void (T::*fn)(E&)) {
        const auto key = engine::ListenerKey::member(owner, fn);
        target.removeListener(type, key);
        forget(target, type, key);
    }
    // Takes off every handler still registered through this set.
    void removeAll();

private:
    struct Record {
        std::weak_ptr<engine::EventDispatcher> target;
        const engine::EventDispatcher* raw = nullptr;
        std::string type;
        engine::ListenerKey key;
    };
    // A target the set could not tell has gone is refused before it is touched.
    static void requireShared(const engine::EventDispatcher& target);
    void remember(engine::EventDispatcher& target, std::string_view type,
                  const engine::ListenerKey& key);
    void forget(const engine::EventDispatcher& target, std::string_view type,
                const engine::ListenerKey& key);

    std::vector<Record> records_;
};

}  // namespace game

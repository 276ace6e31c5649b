#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/EventLoop.h"

namespace engine {

namespace detail {
std::uint64_t nextListenerSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}
}  // namespace detail

EventDispatcher::~EventDispatcher() {
    if (auto* loop = EventLoop::current()) loop->forgetDispatcher(this);
}

EventDispatcher::TypeList* EventDispatcher::find(std::string_view type) {
    for (auto& l : lists_)
        if (l->type == type) return l.get();
    return nullptr;
}

const EventDispatcher::TypeList* EventDispatcher::find(std::string_view type) const {
    for (auto& l : lists_)
        if (l->type == type) return l.get();
    return nullptr;
}

void EventDispatcher::addListener(std::string_view type, const ListenerKey& key, Listener fn) {
    if (type == Event::ENTER_FRAME) {
        EventLoop::require().addFrameListener(this, key, std::move(fn));
        return;
    }
    TypeList* list = find(type);
    if (list == nullptr) {
        lists_.push_back(std::make_unique<TypeList>());
        list = lists_.back().get();
        list->type = std::string(type);
    }
    for (auto& r : list->records)
        if (!r->removed && r->key == key) return;
    list->records.push_back(std::make_unique<detail::ListenerRecord>(
        detail::ListenerRecord{key, std::move(fn), detail::nextListenerSerial(), false}));
}

void EventDispatcher::removeListener(std::string_view type, const ListenerKey& key) {
    if (type == Event::ENTER_FRAME) {
        if (auto* loop = EventLoop::current()) loop->removeFrameListener(this, key);
        return;
    }
    TypeList* list = find(type);
    if (list == nullptr) return;
    for (auto& r : list->records) {
        if (!r->removed && r->key == key) {
            r->removed = true;
            list->dirty = true;
        }
    }
    if (list->depth == 0) compact(*list);
}

bool EventDispatcher::hasListener(std::string_view type, const ListenerKey& key) const {
    if (type == Event::ENTER_FRAME) {
        auto* loop = EventLoop::current();
        return loop != nullptr && loop->hasFrameListener(this, key);
    }
    const TypeList* list = find(type);
    if (list == nullptr) return false;
    return std::any_of(list->records.begin(), list->records.end(),
                       [&](const auto& r) { return !r->removed && r->key == key; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    if (type == Event::ENTER_FRAME) {
        auto* loop = EventLoop::current();
        return loop != nullptr && loop->hasFrameListener(this);
    }
    const TypeList* list = find(type);
    if (list == nullptr) return false;
    return std::any_of(list->records.begin(), list->records.end(),
                       [](const auto& r) { return !r->removed; });
}

void EventDispatcher::removeAllListeners() {
    for (auto& l : lists_) {
        for (auto& r : l->records) r->removed = true;
        l->dirty = true;
        if (l->depth == 0) compact(*l);
    }
    if (auto* loop = EventLoop::current()) loop->forgetDispatcher(this);
}

void EventDispatcher::compact(TypeList& list) {
    if (!list.dirty) return;
    std::erase_if(list.records, [](const auto& r) { return r->removed; });
    list.dirty = false;
}

void EventDispatcher::invokeListeners(Event& event) {
    if (event.type() == Event::ENTER_FRAME) {
        if (auto* loop = EventLoop::current()) loop->invokeFrameListenersOf(this, event);
        return;
    }
    TypeList* list = find(event.type());
    if (list == nullptr) return;
    // Index-based walk: records appended during the dispatch are not reached
    // (their serial is newer); records are only erased at depth 0, so indices and
    // the running function stay valid while handlers add and remove listeners.
    const std::uint64_t snapshot = detail::nextListenerSerial();
    // The depth must come back down even when a listener throws, or removed
    // records would never be dropped.
    struct DepthGuard {
        TypeList* list;
        ~DepthGuard() {
            if (--list->depth == 0) compact(*list);
        }
    } guard{list};
    ++list->depth;
    for (std::size_t i = 0; i < list->records.size(); ++i) {
        detail::ListenerRecord& rec = *list->records[i];
        if (rec.removed || rec.serial > snapshot) continue;
        event.currentTarget_ = this;
        rec.fn(event);
        if (event.stoppedImmediate_) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The path is fixed when the dispatch starts, and every object on it is kept alive.
    std::vector<std::shared_ptr<EventDispatcher>> keep;
    std::vector<EventDispatcher*> path;
    path.push_back(this);
    if (auto self = weak_from_this().lock()) keep.push_back(std::move(self));
    if (event.bubbles()) {
        for (EventDispatcher* p = bubbleParent(); p != nullptr; p = p->bubbleParent()) {
            path.push_back(p);
            if (auto s = p->weak_from_this().lock()) keep.push_back(std::move(s));
        }
    }
    event.resetDispatchState();
    event.defaultPrevented_ = false;
    event.target_ = this;
    if (auto* loop = EventLoop::current(); loop != nullptr && loop->dispatchObserver())
        loop->dispatchObserver()(event, *this);
    for (std::size_t i = 0; i < path.size(); ++i) {
        event.phase_ = i == 0 ? EventPhase::AtTarget : EventPhase::Bubbling;
        path[i]->invokeListeners(event);
        if (event.stopped_) break;
    }
    // Like the platform, the event keeps its target and last phase after the dispatch.
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

}  // namespace engine

#include "engine/EventLoop.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace engine {

EventLoop::EventLoop()
    : random_(std::make_unique<SeededRandom>(std::random_device{}())),
      clock_(std::make_unique<SystemClock>()) {}

EventLoop::~EventLoop() {
    // Dispatchers that outlive the loop must not reach back into it.
    frameListeners_.clear();
    instance_.leave();
}

EventLoop* EventLoop::current() { return CurrentInstance<EventLoop>::current(); }

EventLoop& EventLoop::require() {
    EventLoop* loop = current();
    if (loop == nullptr) throw std::logic_error("no EventLoop is running");
    return *loop;
}

void EventLoop::post(std::function<void()> task) { queue_.push_back(std::move(task)); }

void EventLoop::deliverNotices() {
    // Only what was queued before this delivery began.
    std::size_t n = queue_.size();
    while (n-- > 0 && !queue_.empty()) {
        auto task = std::move(queue_.front());
        queue_.pop_front();
        try {
            task();
        } catch (const std::exception& e) {
            reportError(e.what());
        } catch (...) {
            reportError("unknown exception");
        }
    }
}

bool EventLoop::tick() {
    deliverNotices();
    if (frameRate_ <= 0) return false;
    ++frames_;
    if (timelineHook_) timelineHook_();
    broadcastEnterFrame();
    return true;
}

void EventLoop::trace(std::string_view line) const {
    if (traceSink_) {
        traceSink_(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void EventLoop::reportError(std::string_view what) const {
    std::string line = "Error: ";
    line += what;
    trace(line);
}

void EventLoop::addFrameListener(EventDispatcher* d, const ListenerKey& key, Listener fn) {
    for (auto& r : frameListeners_)
        if (!r->removed && r->dispatcher == d && r->key == key) return;
    frameListeners_.push_back(std::make_unique<FrameRecord>(
        FrameRecord{d, key, std::move(fn), detail::nextListenerSerial(), false}));
}

void EventLoop::removeFrameListener(const EventDispatcher* d, const ListenerKey& key) {
    for (auto& r : frameListeners_) {
        if (!r->removed && r->dispatcher == d && r->key == key) {
            r->removed = true;
            frameDirty_ = true;
        }
    }
    if (broadcastDepth_ == 0) compactFrameListeners();
}

bool EventLoop::hasFrameListener(const EventDispatcher* d, const ListenerKey& key) const {
    return std::any_of(frameListeners_.begin(), frameListeners_.end(), [&](const auto& r) {
        return !r->removed && r->dispatcher == d && r->key == key;
    });
}

bool EventLoop::hasFrameListener(const EventDispatcher* d) const {
    return std::any_of(frameListeners_.begin(), frameListeners_.end(),
                       [&](const auto& r) { return !r->removed && r->dispatcher == d; });
}

std::size_t EventLoop::frameListenerCount() const {
    return static_cast<std::size_t>(std::count_if(frameListeners_.begin(), frameListeners_.end(),
                                                  [](const auto& r) { return !r->removed; }));
}

void EventLoop::forgetDispatcher(const EventDispatcher* d) {
    for (auto& r : frameListeners_) {
        if (!r->removed && r->dispatcher == d) {
            r->removed = true;
            frameDirty_ = true;
        }
    }
    if (broadcastDepth_ == 0) compactFrameListeners();
}

void EventLoop::compactFrameListeners() {
    if (!frameDirty_) return;
    std::erase_if(frameListeners_, [](const auto& r) { return r->removed; });
    frameDirty_ = false;
}

void EventLoop::broadcastEnterFrame() {
    const std::uint64_t snapshot = detail::nextListenerSerial();
    ++broadcastDepth_;
    // Records are erased only at depth 0, so the index walk survives handlers
    // that add and remove per-frame listeners; records newer than the snapshot wait.
    for (std::size_t i = 0; i < frameListeners_.size(); ++i) {
        FrameRecord& rec = *frameListeners_[i];
        if (rec.removed || rec.serial > snapshot) continue;
        // Keep the object alive through its own handler.
        auto guard = rec.dispatcher->weak_from_this().lock();
        enterFrame_.resetDispatchState();
        enterFrame_.target_ = rec.dispatcher;
        enterFrame_.currentTarget_ = rec.dispatcher;
        enterFrame_.phase_ = EventPhase::AtTarget;
        try {
            rec.fn(enterFrame_);
        } catch (const std::exception& e) {
            reportError(e.what());
        } catch (...) {
            reportError("unknown exception");
        }
    }
    if (--broadcastDepth_ == 0) compactFrameListeners();
}

void EventLoop::invokeFrameListenersOf(EventDispatcher* d, Event& event) {
    const std::uint64_t snapshot = detail::nextListenerSerial();
    struct DepthGuard {
        EventLoop* loop;
        ~DepthGuard() {
            if (--loop->broadcastDepth_ == 0) loop->compactFrameListeners();
        }
    } guard{this};
    ++broadcastDepth_;
    for (std::size_t i = 0; i < frameListeners_.size(); ++i) {
        FrameRecord& rec = *frameListeners_[i];
        if (rec.removed || rec.dispatcher != d || rec.serial > snapshot) continue;
        event.currentTarget_ = d;
        rec.fn(event);
        if (event.stoppedImmediate_) break;
    }
}

void trace(std::string_view line) {
    if (auto* loop = EventLoop::current()) {
        loop->trace(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

double randomUnit() { return EventLoop::require().random().next(); }

}  // namespace engine

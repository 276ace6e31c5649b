#include "engine/EventLoop.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "engine/DeferredRelease.h"
#include "engine/InputQuote.h"
#include "engine/TextHash.h"

namespace engine {

EventLoop::EventLoop()
    : random_(std::make_unique<SeededRandom>(std::random_device{}())),
      clock_(std::make_unique<SystemClock>()) {
    instance_.enter();
}

EventLoop::~EventLoop() {
    // What may run other code goes first, while the loop stands (and is current):
    // the notices never delivered, the timeline step, the per-frame listeners.
    queue_.clear();
    timelineHook_ = nullptr;
    dropFrameListeners();
}

EventLoop* EventLoop::current() {
    return CurrentInstance<EventLoop>::current();
}

EventLoop& EventLoop::require() {
    EventLoop* loop = current();
    if (loop == nullptr)
        throw std::logic_error("no EventLoop is running");
    return *loop;
}

void EventLoop::post(std::function<void()> task) {
    queue_.push_back(std::move(task));
}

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
    if (frameRate_ <= 0)
        return false;
    ++frames_;
    if (timelineHook_)
        timelineHook_();
    broadcastEnterFrame();
    return true;
}

void EventLoop::trace(std::string_view line) const {
    if (traceSink_) {
        traceSink_(line);
    } else {
        printTrace(line);
    }
}

void EventLoop::reportError(std::string_view what) const {
    std::string line = "Error: ";
    line += what;
    trace(line);
}

namespace {

// Every live per-frame record of every loop by (object, key), so that finding one
// (to refuse a duplicate, remove it or answer hasListener) does not walk the
// object's own list: adding N listeners to one object costs O(N) in all.
struct RecordHash {
    std::size_t operator()(const detail::FrameRecord* r) const {
        std::array<unsigned char, sizeof(void*) * 2 + 32> bytes{};
        std::memcpy(bytes.data(), &r->dispatcher, sizeof(void*));
        std::memcpy(bytes.data() + sizeof(void*), &r->listener.key.owner, sizeof(void*));
        std::memcpy(bytes.data() + 2 * sizeof(void*), r->listener.key.handler.data(), 32);
        return static_cast<std::size_t>(
            textHash(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    }
};
struct RecordEqual {
    bool operator()(const detail::FrameRecord* a, const detail::FrameRecord* b) const {
        return a->dispatcher == b->dispatcher && a->listener.key == b->listener.key;
    }
};
using RecordIndex = std::unordered_set<detail::FrameRecord*, RecordHash, RecordEqual>;

RecordIndex& recordIndex() {
    static auto* index = new RecordIndex;
    return *index;
}

}  // namespace

detail::FrameRecord* EventLoop::findFrameListener(const EventDispatcher* d,
                                                  const ListenerKey& key) {
    if (d->firstFrame_ == nullptr)
        return nullptr;
    detail::FrameRecord probe;
    probe.dispatcher = const_cast<EventDispatcher*>(d);
    probe.listener.key = key;
    auto it = recordIndex().find(&probe);
    return it != recordIndex().end() ? *it : nullptr;
}

void EventLoop::unlinkFromOwner(detail::FrameRecord* r) {
    recordIndex().erase(r);
    EventDispatcher* d = r->dispatcher;
    if (r->prevOwn != nullptr)
        r->prevOwn->nextOwn = r->nextOwn;
    else
        d->firstFrame_ = r->nextOwn;
    if (r->nextOwn != nullptr)
        r->nextOwn->prevOwn = r->prevOwn;
    else
        d->lastFrame_ = r->prevOwn;
    r->prevOwn = nullptr;
    r->dispatcher = nullptr;
    r->listener.removed = true;
}

void EventLoop::attachFrameListener(EventDispatcher* d, const ListenerKey& key, detail::Thunk thunk,
                                    Listener fn) {
    auto r = std::make_unique<detail::FrameRecord>();
    r->listener.key = key;
    r->listener.thunk = thunk;
    if (thunk == nullptr)
        r->listener.fn = std::make_unique<Listener>(std::move(fn));
    r->listener.serial = detail::nextListenerSerial();
    r->dispatcher = d;
    r->loop = this;
    r->slot = frameOrder_.size();
    recordIndex().insert(r.get());
    frameOrder_.push_back(r.get());
    detail::FrameRecord* rec = r.release();
    rec->prevOwn = d->lastFrame_;
    if (d->lastFrame_ != nullptr)
        d->lastFrame_->nextOwn = rec;
    else
        d->firstFrame_ = rec;
    d->lastFrame_ = rec;
    ++liveFrames_;
}

void EventLoop::detachFrameListener(detail::FrameRecord* r) {
    unlinkFromOwner(r);
    EventLoop* loop = r->loop;
    --loop->liveFrames_;
    loop->frameOrder_[r->slot] = nullptr;
    ++loop->vacantFrames_;
    // The broadcast may stand on the record (its function may be running), and an
    // object's own walk on its chain.
    detail::DeferredRelease::release(std::unique_ptr<detail::FrameRecord>(r));
    loop->compactFrameOrder();
}

void EventLoop::compactFrameOrder() {
    // Not under a walk: the broadcast walks the list by index.
    if (detail::DeferredRelease::walking() || vacantFrames_ <= 16 ||
        vacantFrames_ * 2 <= frameOrder_.size())
        return;
    std::erase(frameOrder_, nullptr);
    for (std::size_t i = 0; i < frameOrder_.size(); ++i)
        frameOrder_[i]->slot = i;
    vacantFrames_ = 0;
}

void EventLoop::dropFrameListeners() {
    // Objects that outlive the loop must not reach back into it. The records are
    // freed once the list is empty (under a walk of its own: a listener's captures
    // may destroy objects that take out others); those freed may add more, so
    // until none is left.
    while (!frameOrder_.empty()) {
        detail::DeferredRelease::Walk walk;
        for (std::size_t i = 0; i < frameOrder_.size(); ++i) {
            detail::FrameRecord* r = frameOrder_[i];
            if (r == nullptr)
                continue;
            frameOrder_[i] = nullptr;
            unlinkFromOwner(r);
            detail::DeferredRelease::release(std::unique_ptr<detail::FrameRecord>(r));
        }
        frameOrder_.clear();
        liveFrames_ = 0;
        vacantFrames_ = 0;
    }
}

void EventLoop::broadcastEnterFrame() {
    compactFrameOrder();
    detail::DeferredRelease::Walk walk;
    // Records added during the broadcast are appended, so the count taken now is
    // the snapshot; slots are only erased when no walk is in progress.
    const std::size_t n = frameOrder_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::FrameRecord* rec = frameOrder_[i];
        if (rec == nullptr || rec->listener.removed)
            continue;
        EventDispatcher* d = rec->dispatcher;
        // Keep the object alive through its own handler.
        std::shared_ptr<EventDispatcher> guard = d->retain();
        enterFrame_.resetDispatchState();
        enterFrame_.target_ = d;
        enterFrame_.currentTarget_ = d;
        enterFrame_.phase_ = EventPhase::AtTarget;
        try {
            rec->listener.call(enterFrame_);
        } catch (const std::exception& e) {
            reportError(e.what());
        } catch (...) {
            reportError("unknown exception");
        }
    }
}

void EventLoop::invokeFrameListenersOf(EventDispatcher* d, Event& event) {
    // Part of a dispatch, so under its walk: records taken out meanwhile stay until
    // it ends, and their next pointers with them.
    const std::uint64_t snapshot = detail::nextListenerSerial();
    for (detail::FrameRecord* r = d->firstFrame_; r != nullptr; r = r->nextOwn) {
        if (r->listener.removed || r->listener.serial > snapshot)
            continue;
        event.currentTarget_ = d;
        r->listener.call(event);
        if (event.stoppedImmediate_)
            break;
    }
}

void trace(std::string_view line) {
    if (auto* loop = EventLoop::current()) {
        loop->trace(line);
    } else {
        printTrace(line);
    }
}

void printTrace(std::string_view line) {
    // A trace line may carry outside bytes: none reaches the terminal as a control.
    const std::string shown = InputQuote::printable(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(shown.size()), shown.data());
}

double randomUnit() {
    return EventLoop::require().random().next();
}

}  // namespace engine

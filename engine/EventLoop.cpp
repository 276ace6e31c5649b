#include "engine/EventLoop.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "engine/InputQuote.h"
#include "engine/TextHash.h"

namespace engine {

EventLoop::EventLoop()
    : random_(std::make_unique<SeededRandom>(std::random_device{}())),
      clock_(std::make_unique<SystemClock>()) {}

EventLoop::~EventLoop() {
    // Dispatchers that outlive the loop must not reach back into it.
    dropFrameListeners();
    instance_.leave();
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

// Calls of per-frame listeners in progress, in any loop. While there are any, a
// record taken out is kept (its function may be running, a walk may stand on it)
// and released when the last call ends.
int g_frameCalls = 0;
bool g_releasing = false;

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

std::vector<detail::FrameRecord*>& deferredRecords() {
    static auto* records = new std::vector<detail::FrameRecord*>;
    return *records;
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

struct EventLoop::FrameCalls {
    FrameCalls() { ++g_frameCalls; }
    ~FrameCalls() {
        if (--g_frameCalls != 0 || g_releasing)
            return;
        g_releasing = true;
        auto& deferred = deferredRecords();
        // Releasing runs the functions' destructors, which may take out more.
        for (std::size_t i = 0; i < deferred.size(); ++i) {
            detail::FrameRecord* r = deferred[i];
            r->loop->release(r);
        }
        deferred.clear();
        g_releasing = false;
    }
    FrameCalls(const FrameCalls&) = delete;
    FrameCalls& operator=(const FrameCalls&) = delete;
};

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
    --r->loop->liveFrames_;
    if (g_frameCalls == 0 && !g_releasing)
        r->loop->release(r);
    else
        deferredRecords().push_back(r);
}

void EventLoop::release(detail::FrameRecord* r) {
    frameOrder_[r->slot] = nullptr;
    ++vacantFrames_;
    delete r;
    if (g_frameCalls == 0 && vacantFrames_ > 16 && vacantFrames_ * 2 > frameOrder_.size()) {
        std::erase(frameOrder_, nullptr);
        for (std::size_t i = 0; i < frameOrder_.size(); ++i)
            frameOrder_[i]->slot = i;
        vacantFrames_ = 0;
    }
}

void EventLoop::dropFrameListeners() {
    // Objects that outlive the loop must not reach back into it.
    std::erase_if(deferredRecords(),
                  [this](const detail::FrameRecord* r) { return r->loop == this; });
    std::vector<detail::FrameRecord*> records = std::move(frameOrder_);
    frameOrder_.clear();
    for (detail::FrameRecord* r : records) {
        if (r == nullptr)
            continue;
        if (!r->listener.removed)
            unlinkFromOwner(r);
        delete r;
    }
    liveFrames_ = 0;
    vacantFrames_ = 0;
}

void EventLoop::broadcastEnterFrame() {
    FrameCalls calls;
    // Records added during the broadcast are appended, so the count taken now is
    // the snapshot; slots are only erased when no call is in progress.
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
    const std::uint64_t snapshot = detail::nextListenerSerial();
    FrameCalls calls;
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

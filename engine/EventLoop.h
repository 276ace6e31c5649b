#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CurrentInstance.h"
#include "engine/EventDispatcher.h"
#include "engine/LocalClock.h"
#include "engine/RandomSource.h"

namespace engine {

// The one thread's loop. A tick runs, in this order:
//   1. Notices: the asynchronous notices queued before the tick began (native
//      status events, loader results), first in, first out. A notice posted while
//      they run waits for the next tick.
//   2. Timelines: the hook installed by the display layer advances every playing
//      clip and runs the scripts of the frames entered.
//   3. Broadcast: Event::ENTER_FRAME goes to every per-frame listener, on the display
//      list or not, in registration order over a snapshot taken when the broadcast
//      starts; a listener removed during it and not yet reached is skipped, one
//      added during it first runs on the next tick.
// At frame rate 0 a tick delivers notices (step 1) only: no frame passes, nothing
// counts and nothing plays.
//
// There is one current loop (a test makes its own); objects reach it through
// EventLoop::current(). Destroying it restores the newest loop still alive.
// Per-frame listeners taken out while a walk stands on them are freed when the
// outermost walk ends (see DeferredRelease).
class EventLoop {
public:
    using TraceSink = std::function<void(std::string_view)>;
    using ErrorSink = std::function<void(std::string_view)>;

    EventLoop();
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    static EventLoop* current();
    // current(), or a logic_error when there is none.
    static EventLoop& require();

    // Runs one tick (see above). Returns true when a frame passed.
    bool tick();
    // Frames passed since the loop was made.
    std::uint64_t frameCount() const { return frames_; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps < 0 ? 0 : fps; }

    // Queues an asynchronous notice for step 1 of a later tick.
    void post(std::function<void()> task);
    std::size_t pendingNotices() const { return queue_.size(); }
    // Delivers the queued notices now (as step 1 does); used between ticks by drivers.
    void deliverNotices();

    // The display layer's step 2.
    void setTimelineHook(std::function<void()> hook) { timelineHook_ = std::move(hook); }

    // Trace output: every line goes to the sink (standard error without one).
    void setTraceSink(TraceSink sink) { traceSink_ = std::move(sink); }
    void trace(std::string_view line) const;
    // An exception that escapes a notice or a listener run by the loop is reported
    // here (and traced) and the loop goes on.
    void reportError(std::string_view what) const;

    // Told of every dispatchEvent before its listeners run (the runner's transcript).
    using DispatchObserver = std::function<void(const Event&, const EventDispatcher&)>;
    void setDispatchObserver(DispatchObserver o) { dispatchObserver_ = std::move(o); }
    const DispatchObserver& dispatchObserver() const { return dispatchObserver_; }

    RandomSource& random() { return *random_; }
    void setRandom(std::unique_ptr<RandomSource> r) { random_ = std::move(r); }
    LocalClock& clock() { return *clock_; }
    void setClock(std::unique_ptr<LocalClock> c) { clock_ = std::move(c); }

    // --- used by EventDispatcher for Event::ENTER_FRAME -----------------------
    // A record knows its loop and its object, so removing or forgetting one reaches
    // only them (the cost is the object's own listeners), whichever loop is current.
    void attachFrameListener(EventDispatcher* d, const ListenerKey& key, detail::Thunk thunk,
                             Listener fn);
    static void detachFrameListener(detail::FrameRecord* record);
    // The object's live record for the key, in whichever loop, or nullptr.
    static detail::FrameRecord* findFrameListener(const EventDispatcher* d, const ListenerKey& key);
    // The object's own per-frame listeners, for an ENTER_FRAME event dispatched to it.
    static void invokeFrameListenersOf(EventDispatcher* d, Event& event);
    std::size_t frameListenerCount() const { return liveFrames_; }

private:
    void broadcastEnterFrame();
    void dropFrameListeners();
    void compactFrameOrder();
    static void unlinkFromOwner(detail::FrameRecord* record);

    // First, so that it leaves last (see CurrentInstance).
    CurrentInstance<EventLoop> instance_{this};
    double frameRate_ = 24;
    std::uint64_t frames_ = 0;
    std::deque<std::function<void()>> queue_;
    std::function<void()> timelineHook_;
    TraceSink traceSink_;
    DispatchObserver dispatchObserver_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<LocalClock> clock_;
    // Per-frame listeners in registration order; a record taken out leaves a null
    // slot, erased once they are half the list (so taking one out costs O(1)).
    std::vector<detail::FrameRecord*> frameOrder_;
    std::size_t liveFrames_ = 0;
    std::size_t vacantFrames_ = 0;
    Event enterFrame_{Event::ENTER_FRAME};
};

// Shorthands through the current loop.
void trace(std::string_view line);
// A trace line with no sink to take it: on stderr, its control bytes escaped.
void printTrace(std::string_view line);
double randomUnit();

}  // namespace engine

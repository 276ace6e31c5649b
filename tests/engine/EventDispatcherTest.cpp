/*
 * Checks how listeners are registered, called and removed, and in what order the event loop does
 * the work of a tick. Recorders append their name and handler to the log of the fixture, so one
 * list of strings shows who ran and when. A Recorder can also run a hook in the middle of a
 * dispatch, which is how tests change the listener list, or drop the dispatcher itself, while the
 * dispatch is under way. ENTER_FRAME listeners are reached through the tick of the loop, the other
 * events here through dispatchEvent.
 */
#include "engine/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventLoop.h"

namespace engine {
namespace {

// Records which handler ran, in order.
struct Recorder {
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    // Not owned: the vector must outlive the Recorder.
    std::vector<std::string>* log;
    std::string name;
    // Optional hook for onA, empty by default. It runs after the log line is written, so the entry
    // stands whatever the hook does.
    std::function<void()> during;
    void onA(Event&) {
        log->push_back(name + ":a");
        if (during)
            during();
    }
    void onB(Event&) { log->push_back(name + ":b"); }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    // The dispatchers are made without being told of this loop, yet its tick reaches their
    // ENTER_FRAME listeners.
    EventLoop loop;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, AddingARegisteredListenerKeepsItsPlace) {
    auto d = std::make_shared<EventDispatcher>();
    Recorder r1{&log, "r1"}, r2{&log, "r2"};
    d->addEventListener("x", &r1, &Recorder::onA);
    d->addEventListener("x", &r2, &Recorder::onA);
    d->addEventListener("x", &r1, &Recorder::onA);  // no-op
    d->addEventListener("x", &r1, &Recorder::onB);  // another handler: a new listener
    d->dispatchEvent(Event("x"));
    // A listener is identified by event type, object and handler together. The repeated r1 with
    // onA neither runs twice nor moves behind r2.
    EXPECT_EQ(log, (std::vector<std::string>{"r1:a", "r2:a", "r1:b"}));
}

TEST_F(EventDispatcherTest, RemovingAnUnregisteredListenerDoesNothing) {
    auto d = std::make_shared<EventDispatcher>();
    Recorder r1{&log, "r1"};
    // Nothing is registered yet at this point; the later removal names a type under which r1 is
    // not registered.
    d->removeEventListener("x", &r1, &Recorder::onA);
    d->addEventListener("x", &r1, &Recorder::onA);
    d->removeEventListener("y", &r1, &Recorder::onA);
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"r1:a"}));
}

TEST_F(EventDispatcherTest, DispatchRunsOverASnapshot) {
    auto d = std::make_shared<EventDispatcher>();
    Recorder r1{&log, "r1"}, r2{&log, "r2"}, r3{&log, "r3"};
    // r1 removes r2 (not reached yet) and adds r3 (first called next time).
    r1.during = [&] {
        d->removeEventListener("x", &r2, &Recorder::onA);
        d->addEventListener("x", &r3, &Recorder::onA);
    };
    d->addEventListener("x", &r1, &Recorder::onA);
    d->addEventListener("x", &r2, &Recorder::onA);
    d->dispatchEvent(Event("x"));
    // r2 was registered when the dispatch began but is still not called: a removal takes effect at
    // once, while an addition waits for the next dispatch.
    EXPECT_EQ(log, (std::vector<std::string>{"r1:a"}));
    log.clear();
    // Without this, r1 would run its hook again in the second dispatch.
    r1.during = nullptr;
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"r1:a", "r3:a"}));
}

TEST_F(EventDispatcherTest, AHandlerMayDropTheLastReferenceToTheDispatcher) {
    auto d = std::make_shared<EventDispatcher>();
    Recorder r1{&log, "r1"}, r2{&log, "r2"};
    // Drops the one shared_ptr the test holds while the dispatch is running. r2 is still called
    // afterwards, so the dispatch has to keep the dispatcher alive itself.
    r1.during = [&] { d.reset(); };
    d->addEventListener("x", &r1, &Recorder::onA);
    d->addEventListener("x", &r2, &Recorder::onA);
    Event e("x");
    d->dispatchEvent(e);  // must not touch freed memory (ASan pins this)
    EXPECT_EQ(log, (std::vector<std::string>{"r1:a", "r2:a"}));
    EXPECT_EQ(d, nullptr);
}

TEST_F(EventDispatcherTest, StopImmediatePropagationEndsTheDispatch) {
    auto d = std::make_shared<EventDispatcher>();
    Recorder r1{&log, "r1"}, r2{&log, "r2"};
    // A lambda cannot be compared, so the key, an address with a number, identifies the listener
    // instead. The handlers of r1 are not registered here.
    d->addListener("x", ListenerKey::tagged(&r1, 1), [&](Event& e) {
        log.push_back("stop");
        e.stopImmediatePropagation();
    });
    d->addEventListener("x", &r2, &Recorder::onA);
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"stop"}));
}

TEST_F(EventDispatcherTest, TextFormFollowsThePlatform) {
    auto d = std::make_shared<EventDispatcher>();
    Event e("Win");
    EXPECT_EQ(e.toString(), "[Event type=\"Win\" bubbles=false cancelable=false eventPhase=0]");
    // The event is a named object because the dispatch writes to it: the phase and target it sets
    // are still there afterwards.
    d->dispatchEvent(e);
    EXPECT_EQ(e.toString(), "[Event type=\"Win\" bubbles=false cancelable=false eventPhase=2]");
    EXPECT_EQ(e.target(), d.get());
}

TEST_F(EventDispatcherTest, EnterFrameBroadcastsAcrossObjectsInRegistrationOrder) {
    auto a = std::make_shared<EventDispatcher>();
    auto b = std::make_shared<EventDispatcher>();
    Recorder ra{&log, "a"}, rb{&log, "b"}, rc{&log, "c"};
    loop.setFrameRate(50);
    // b is registered before a although it was made later, so the expected order can come from
    // registration alone.
    b->addEventListener(Event::ENTER_FRAME, &rb, &Recorder::onA);
    a->addEventListener(Event::ENTER_FRAME, &ra, &Recorder::onA);
    // b's handler removes a's (not yet reached: skipped) and adds c's (next tick).
    rb.during = [&] {
        a->removeEventListener(Event::ENTER_FRAME, &ra, &Recorder::onA);
        a->addEventListener(Event::ENTER_FRAME, &rc, &Recorder::onA);
    };
    loop.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b:a"}));
    log.clear();
    rb.during = nullptr;
    loop.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b:a", "c:a"}));
}

TEST_F(EventDispatcherTest, TickOrderIsNoticesThenTimelinesThenBroadcast) {
    auto a = std::make_shared<EventDispatcher>();
    Recorder ra{&log, "frame"};
    loop.setFrameRate(50);
    loop.setTimelineHook([&] { log.push_back("timelines"); });
    a->addEventListener(Event::ENTER_FRAME, &ra, &Recorder::onA);
    loop.post([&] {
        log.push_back("notice1");
        // Posted while the notices are being run, so it waits for the next tick and does not
        // lengthen this one.
        loop.post([&] { log.push_back("notice-late"); });
    });
    loop.post([&] { log.push_back("notice2"); });
    loop.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"notice1", "notice2", "timelines", "frame:a"}));
    log.clear();
    loop.setFrameRate(0);
    // At rate 0 a tick still delivers notices but runs no timelines and no broadcast. It answers
    // false, and the frame count stays at 1.
    EXPECT_FALSE(loop.tick());
    EXPECT_EQ(log, (std::vector<std::string>{"notice-late"}));
    EXPECT_EQ(loop.frameCount(), 1u);
}

TEST_F(EventDispatcherTest, AThrowingNoticeIsTracedAndTheLoopGoesOn) {
    std::vector<std::string> traces;
    // The line comes as a string_view, so it is copied into a string to outlast the call.
    loop.setTraceSink([&](std::string_view s) { traces.emplace_back(s); });
    loop.post([] { throw std::runtime_error("boom"); });
    loop.post([&] { log.push_back("after"); });
    loop.tick();
    EXPECT_EQ(traces, (std::vector<std::string>{"Error: boom"}));
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(EventDispatcherThrowTest, AListenerThatThrowsLeavesTheListConsistent) {
    EventLoop loop;
    auto d = std::make_shared<EventDispatcher>();
    int calls = 0;
    // Serves by its address, as part of the listener's key; its value is not used.
    int tag = 0;
    d->addListener("x", ListenerKey::tagged(&tag, 1), [&](Event&) {
        ++calls;
        // Removed during the dispatch, then the dispatch is left by an exception.
        d->removeListener("x", ListenerKey::tagged(&tag, 1));
        throw std::runtime_error("listener failed");
    });
    // Unlike a notice posted to the loop, an exception from a listener reaches the caller of
    // dispatchEvent.
    EXPECT_THROW(d->dispatchEvent(Event("x")), std::runtime_error);
    EXPECT_FALSE(d->hasEventListener("x"));
    // Re-adding works as for a fresh list (the old record was dropped, not left dangling).
    d->addListener("x", ListenerKey::tagged(&tag, 1), [&](Event&) { ++calls; });
    d->dispatchEvent(Event("x"));
    // One call from the listener that threw and one from its replacement: the first must not run
    // again.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine

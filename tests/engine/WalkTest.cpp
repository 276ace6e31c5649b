// What the walks promise only on their second step: an object kept alive through
// its own handler, a list walked by index while handlers empty most of it, a
// listener taken out and put back under a walk, and the deferred release freeing
// what a destructor run by it hands over. The faults these pin mostly read stale
// or freed memory; the sanitized build (with the library's own index checks)
// reports them where the normal one shows a wrong count or order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DeferredRelease.h"
#include "engine/EventLoop.h"
#include "engine/MovieClip.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "tests/engine/Sentinel.h"
#include "tests/engine/TestRuntime.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

class WalkTest : public ::testing::Test {
protected:
    Runtime rt{test_support::withoutClips(50)};
    Log log;
};

// What the handler of a SelfDropping saw.
struct Outcome {
    bool destroyed = false;
    bool destroyedInItsHandler = false;
    std::size_t payloadRead = 0;
    int calls = 0;
};

// A clip whose own member handler drops the last reference to it and then reads
// its own members, as game code that takes itself off the screen does.
class SelfDropping : public MovieClip {
public:
    SelfDropping(Outcome* out, std::shared_ptr<SelfDropping>* last, DisplayObjectContainer* parent)
        : MovieClip(2), out_(out), last_(last), holder_(parent) {}
    ~SelfDropping() override { out_->destroyed = true; }

    void onEvent(Event&) { handle(); }
    void handle() {
        if (holder_ != nullptr)
            holder_->removeChild(this);
        last_->reset();
        out_->destroyedInItsHandler = out_->destroyed;
        out_->payloadRead = payload_.size();
        ++out_->calls;
    }

private:
    Outcome* out_;
    std::shared_ptr<SelfDropping>* last_;
    DisplayObjectContainer* holder_;
    std::string payload_ = std::string(64, 'p');
};

struct KeepAliveCase {
    const char* name;
    bool onStage;  // held by the stage too, which the handler lets go of first
    // Hooks the handler to the walk and runs the walk.
    void (*run)(Runtime& rt, SelfDropping& object);
};

TEST_F(WalkTest, AnObjectLivesThroughItsOwnHandlerThatDropsTheLastReferenceToIt) {
    const KeepAliveCase cases[] = {
        {"a dispatch to it", false,
         [](Runtime&, SelfDropping& o) {
             o.addEventListener("ping", &o, &SelfDropping::onEvent);
             o.dispatchEvent(Event("ping"));
         }},
        {"the per-frame broadcast", false,
         [](Runtime& rt, SelfDropping& o) {
             o.addEventListener(Event::ENTER_FRAME, &o, &SelfDropping::onEvent);
             rt.loop().tick();
         }},
        {"the per-frame broadcast, on the stage", true,
         [](Runtime& rt, SelfDropping& o) {
             o.addEventListener(Event::ENTER_FRAME, &o, &SelfDropping::onEvent);
             rt.loop().tick();
         }},
        {"the timeline step", false,
         [](Runtime& rt, SelfDropping& o) {
             o.addFrameScript(2, [&o] { o.handle(); });
             o.enterFirstFrame();
             rt.loop().tick();
         }},
        {"the timeline step, on the stage", true,
         [](Runtime& rt, SelfDropping& o) {
             o.addFrameScript(2, [&o] { o.handle(); });
             o.enterFirstFrame();
             rt.loop().tick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome out;
        std::shared_ptr<SelfDropping> last;
        last = std::make_shared<SelfDropping>(&out, &last, c.onStage ? &rt.stage() : nullptr);
        if (c.onStage)
            rt.stage().addChild(last);
        c.run(rt, *last);
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.destroyedInItsHandler);
        EXPECT_EQ(out.payloadRead, 64u);
        EXPECT_TRUE(out.destroyed);  // once the walk let go of it
        EXPECT_EQ(rt.stage().numChildren(), 0);
    }
    EXPECT_EQ(rt.loop().frameListenerCount(), 0u);
}

// A walk over a list by index, whose first member takes most of the others out
// (enough for the list to want its vacant slots erased) and adds one more: each
// of the rest is reached once, the one added from the next tick on.
struct MassRemovalCase {
    const char* name;
    // A member of the walk that logs its id each tick, running `first` before.
    std::shared_ptr<EventDispatcher> (*make)(Log& log, std::string id, std::function<void()> first);
};

TEST_F(WalkTest, MembersTakenOutInBulkDuringTheWalkLeaveTheRestReachedOnce) {
    const MassRemovalCase cases[] = {
        {"per-frame listeners, in the broadcast",
         [](Log& log, std::string id, std::function<void()> first) {
             auto d = std::make_shared<EventDispatcher>();
             d->addListener(Event::ENTER_FRAME, ListenerKey::tagged(nullptr, 1),
                            [&log, id, first](Event&) {
                                if (first)
                                    first();
                                log.push_back(id);
                            });
             return std::shared_ptr<EventDispatcher>(d);
         }},
        {"playing clips, in the timeline step",
         [](Log& log, std::string id, std::function<void()> first) {
             auto clip = std::make_shared<MovieClip>(3);
             auto script = [&log, id, first] {
                 if (first)
                     first();
                 log.push_back(id);
             };
             clip->addFrameScript(2, script);
             clip->addFrameScript(3, script);
             clip->enterFirstFrame();
             return std::shared_ptr<EventDispatcher>(clip);
         }},
    };
    constexpr int kMembers = 40;
    constexpr int kTakenOut = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        std::vector<std::shared_ptr<EventDispatcher>> members;
        std::shared_ptr<EventDispatcher> added;
        bool done = false;
        members.push_back(c.make(log, "0", [&] {
            if (std::exchange(done, true))
                return;
            for (int i = 1; i <= kTakenOut; ++i)
                members[static_cast<std::size_t>(i)].reset();
            added = c.make(log, "added", {});
        }));
        for (int i = 1; i < kMembers; ++i)
            members.push_back(c.make(log, std::to_string(i), {}));
        Log rest{"0"};
        for (int i = kTakenOut + 1; i < kMembers; ++i)
            rest.push_back(std::to_string(i));
        rt.loop().tick();
        EXPECT_EQ(log, rest);
        log.clear();
        rt.loop().tick();
        rest.push_back("added");
        EXPECT_EQ(log, rest);
    }
}

// The first listener takes the second out and puts it back: not reached by this
// walk (taken out before its turn; back only after the walk began), heard by every
// later one.
struct PutBackCase {
    const char* name;
    const char* type;
    bool onParent;  // the listeners sit on the target's parent, reached by bubbling
};

TEST_F(WalkTest, AListenerTakenOutAndPutBackDuringAWalkIsHeardFromTheNextOn) {
    const PutBackCase cases[] = {
        {"a dispatch to the object", "ping", false},
        {"a bubbling dispatch through it", "ping", true},
        {"the per-frame broadcast", Event::ENTER_FRAME, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto parent = std::make_shared<Sprite>();
        auto child = parent->addChild(std::make_shared<Sprite>());
        EventDispatcher& holder = c.onParent ? static_cast<EventDispatcher&>(*parent) : *child;
        const auto firstKey = ListenerKey::tagged(nullptr, 1);
        const auto secondKey = ListenerKey::tagged(nullptr, 2);
        std::function<void(Event&)> second = [this](Event&) { log.push_back("second"); };
        bool putBack = false;
        holder.addListener(c.type, firstKey, [&](Event&) {
            log.push_back("first");
            if (std::exchange(putBack, true))
                return;
            holder.removeListener(c.type, secondKey);
            holder.addListener(c.type, secondKey, second);
        });
        holder.addListener(c.type, secondKey, second);
        auto walk = [&] {
            if (c.type == std::string_view(Event::ENTER_FRAME))
                rt.loop().tick();
            else
                child->dispatchEvent(Event(c.type, true));
        };
        walk();
        EXPECT_EQ(log, (Log{"first"}));
        EXPECT_TRUE(holder.hasListener(c.type, secondKey));
        for (int i = 0; i < 2; ++i) {
            log.clear();
            walk();
            EXPECT_EQ(log, (Log{"first", "second"}));
        }
    }
}

// Counts its destructions; the first one runs its function (a destructor that
// tells others it goes, by a dispatch).
struct Announcer {
    Announcer(int* d, std::function<void()> a) : destroyed(d), announce(std::move(a)) {}
    ~Announcer() {
        if (++*destroyed == 1 && announce)
            announce();
    }
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;
    int* destroyed;
    std::function<void()> announce;
};

TEST_F(WalkTest, WhatADestructorRunByTheDeferredReleaseHandsOverIsFreedOnceByIt) {
    // The listener taken out is freed by the release that its removal opened; its
    // captures dispatch to another object, whose listener takes itself out, which
    // hands that one's function over to the same release.
    int announcerGone = 0;
    int lateGone = 0;
    auto object = std::make_shared<EventDispatcher>();
    auto other = std::make_shared<EventDispatcher>();
    const auto key = ListenerKey::tagged(nullptr, 1);
    other->addListener("gone", key,
                       [&other, &key, late = std::make_shared<Announcer>(&lateGone, nullptr)](
                           Event&) { other->removeListener("gone", key); });
    object->addListener("ping", key,
                        [announcer = std::make_shared<Announcer>(&announcerGone, [&other] {
                             other->dispatchEvent(Event("gone"));
                         })](Event&) {});
    object->removeListener("ping", key);
    EXPECT_EQ(announcerGone, 1);
    EXPECT_EQ(lateGone, 1);
    EXPECT_FALSE(other->hasEventListener("gone"));
    EXPECT_EQ(detail::DeferredRelease::pending(), 0u);
    EXPECT_FALSE(detail::DeferredRelease::walking());
}

// What the loop's teardown destroys runs while the loop still stands whole.
using test_support::Sentinel;

TEST(LoopTeardownTest, ANoticeNeverDeliveredThatTracesAsItGoesReachesTheSink) {
    auto lines = std::make_shared<Log>();
    {
        EventLoop loop;
        // Held on the heap by the sink, so that a call after it is gone is a read
        // of freed memory.
        loop.setTraceSink([lines](std::string_view line) { lines->emplace_back(line); });
        loop.post([s = std::make_shared<Sentinel>([] { trace("notice dropped"); })] {});
        auto object = std::make_shared<EventDispatcher>();
        object->addListener(
            Event::ENTER_FRAME, ListenerKey::tagged(nullptr, 1),
            [object, s = std::make_shared<Sentinel>([] { trace("listener dropped"); })](Event&) {});
    }
    EXPECT_EQ(*lines, (Log{"notice dropped", "listener dropped"}));
}

TEST(LoopTeardownTest, APerFrameListenerAddedWhileTheLoopGoesGoesWithIt) {
    // The object outlives the loop; a per-frame listener freed by the teardown
    // adds one to it under the dying loop, which must not keep it.
    auto survivor = std::make_shared<EventDispatcher>();
    auto holder = std::make_shared<EventDispatcher>();
    {
        EventLoop loop;
        holder->addListener(Event::ENTER_FRAME, ListenerKey::tagged(nullptr, 1),
                            [s = std::make_shared<Sentinel>([&survivor] {
                                 survivor->addListener(Event::ENTER_FRAME,
                                                       ListenerKey::tagged(nullptr, 2),
                                                       [](Event&) {});
                             })](Event&) {});
    }
    EXPECT_FALSE(holder->hasEventListener(Event::ENTER_FRAME));
    EXPECT_FALSE(survivor->hasEventListener(Event::ENTER_FRAME));
    survivor.reset();  // would take its record out of the freed loop
    EventLoop next;
    next.setFrameRate(50);
    EXPECT_EQ(next.frameListenerCount(), 0u);
    next.tick();
}

}  // namespace
}  // namespace engine

// The path of a dispatch and how listeners are found on it: the parent of the
// moment is the next object, the event keeps the phase of the last object on the
// path whether or not that object listens, and event types that differ in a
// single byte never reach each other's listeners.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MouseEvent.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "tests/engine/OneByteTwins.h"
#include "tests/engine/TestRuntime.h"

namespace engine {
namespace {

struct Heard {
    std::vector<std::string>* log;
    std::string name;
    void on(Event& e) { log->push_back(name + ":" + e.type()); }
};

class DispatchPathTest : public ::testing::Test {
protected:
    Runtime rt{test_support::withoutClips(24)};
    std::vector<std::string> log;

    std::shared_ptr<Sprite> named(const std::string& name) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        return s;
    }
    // Heard by `object` under `name`, for `type`; kept alive by the test.
    void listen(EventDispatcher& object, const std::string& name, const std::string& type) {
        hearers_.push_back(std::make_unique<Heard>(Heard{&log, name}));
        object.addEventListener(type, hearers_.back().get(), &Heard::on);
    }

private:
    std::vector<std::unique_ptr<Heard>> hearers_;
};

TEST_F(DispatchPathTest, ABubblingEventFollowsTheParentOfTheMoment) {
    auto a = named("a");
    auto b = named("b");
    auto leaf = std::make_shared<DisplayObject>();
    listen(*a, "a", MouseEvent::MOUSE_DOWN);
    listen(*b, "b", MouseEvent::MOUSE_DOWN);
    auto press = [&] {
        log.clear();
        leaf->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {0, 0}, {0, 0}));
        return log;
    };
    using Log = std::vector<std::string>;
    EXPECT_EQ(press(), Log{});
    a->addChild(leaf);
    EXPECT_EQ(press(), Log{"a:mouseDown"});
    b->addChild(leaf);  // moved: a no longer hears it
    EXPECT_EQ(press(), Log{"b:mouseDown"});
    a->addChildAt(b, 0);
    EXPECT_EQ(press(), (Log{"b:mouseDown", "a:mouseDown"}));
    a->removeChild(b);
    EXPECT_EQ(press(), Log{"b:mouseDown"});
    b->removeChild(leaf);
    EXPECT_EQ(press(), Log{});
    b->addChild(leaf);
    b.reset();  // the parent goes: the leaf is on its own, and nothing stale is walked
    EXPECT_EQ(leaf->parent(), nullptr);
    EXPECT_EQ(press(), Log{});
}

TEST_F(DispatchPathTest, TheEventKeepsThePhaseOfTheLastObjectOnItsPath) {
    auto root = named("root");
    auto mid = root->addChild(named("mid"));
    auto leaf = mid->addChild(std::make_shared<DisplayObject>());
    listen(*leaf, "leaf", "ping");
    struct Case {
        const char* what;
        bool bubbles;
        std::shared_ptr<DisplayObject> at;
        EventPhase after;
    };
    const std::vector<Case> cases = {
        // Only the leaf listens; its ancestors still end the bubbling path.
        {"bubbling from the listening leaf", true, leaf, EventPhase::Bubbling},
        {"not bubbling, at the listening leaf", false, leaf, EventPhase::AtTarget},
        {"not bubbling, at a silent target", false, mid, EventPhase::AtTarget},
        {"bubbling from a silent target", true, mid, EventPhase::Bubbling},
        {"bubbling from the topmost", true, root, EventPhase::AtTarget},
    };
    for (const auto& c : cases) {
        Event e("ping", c.bubbles);
        c.at->dispatchEvent(e);
        EXPECT_EQ(e.eventPhase(), c.after) << c.what;
        EXPECT_EQ(e.target(), c.at.get()) << c.what;
        EXPECT_EQ(e.currentTarget(), nullptr) << c.what;
    }
}

// Types with a byte changed at every position: each reaches its own listener and
// never its twin's, whichever was looked up first and whether or not the twin was
// ever listened for.
TEST_F(DispatchPathTest, TypesThatDifferInOneByteNeverMeet) {
    for (const auto& [type, twin] : test_support::oneByteTwins(7)) {
        SCOPED_TRACE(type + " / " + twin);
        auto d = std::make_shared<EventDispatcher>();
        log.clear();
        d->dispatchEvent(Event(twin));  // looked up before either is known
        listen(*d, "own", type);
        d->dispatchEvent(Event(twin));
        d->dispatchEvent(Event(type));
        EXPECT_EQ(log, std::vector<std::string>{"own:" + type});
        listen(*d, "twin", twin);  // now both are known: each still finds its own
        log.clear();
        d->dispatchEvent(Event(twin));
        d->dispatchEvent(Event(type));
        EXPECT_EQ(log, (std::vector<std::string>{"twin:" + twin, "own:" + type}));
    }
}

}  // namespace
}  // namespace engine

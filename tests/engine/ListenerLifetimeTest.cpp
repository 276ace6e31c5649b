// Lifetimes of listeners and dispatchers: per-frame records that belong to the
// loop they were added under, dispatchers destroyed by their own handlers whatever
// owns them, and the shared path buffer under nested dispatch. The faults these pin
// are reads of freed memory; the sanitized build is what makes them fail loudly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/MouseEvent.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "tests/engine/TestRuntime.h"

namespace engine {
namespace {

struct Counts {
    std::vector<std::string>* log;
    std::string name;
    std::function<void(Event&)> during;
    void on(Event& e) {
        log->push_back(name);
        if (during)
            during(e);
    }
};

TEST(FrameListenerLoopTest, ARecordStaysWithTheLoopItWasAddedUnder) {
    std::vector<std::string> log;
    Counts heard{&log, "heard", {}};
    EventLoop a;
    a.setFrameRate(50);
    auto object = std::make_shared<EventDispatcher>();
    object->addEventListener(Event::ENTER_FRAME, &heard, &Counts::on);
    {
        EventLoop b;  // current now
        EXPECT_TRUE(object->hasEventListener(Event::ENTER_FRAME));
        EXPECT_EQ(b.frameListenerCount(), 0u);
        object.reset();  // forgotten by a, not by b
        EXPECT_EQ(b.frameListenerCount(), 0u);
    }
    EXPECT_EQ(a.frameListenerCount(), 0u);
    a.tick();  // reached the destroyed object before
    EXPECT_TRUE(log.empty());
}

TEST(FrameListenerLoopTest, RemovingUnderAnotherLoopRemovesFromItsOwn) {
    std::vector<std::string> log;
    Counts first{&log, "first", {}}, second{&log, "second", {}};
    EventLoop a;
    a.setFrameRate(50);
    auto object = std::make_shared<EventDispatcher>();
    object->addEventListener(Event::ENTER_FRAME, &first, &Counts::on);
    object->addEventListener(Event::ENTER_FRAME, &second, &Counts::on);
    {
        EventLoop b;
        object->removeEventListener(Event::ENTER_FRAME, &first, &Counts::on);
        EXPECT_FALSE(object->hasListener(Event::ENTER_FRAME, &first, &Counts::on));
        EXPECT_TRUE(object->hasListener(Event::ENTER_FRAME, &second, &Counts::on));
    }
    a.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST(FrameListenerLoopTest, AnObjectOutlivingItsLoopKeepsNothingOfIt) {
    std::vector<std::string> log;
    Counts heard{&log, "heard", {}};
    auto object = std::make_shared<EventDispatcher>();
    {
        EventLoop a;
        object->addEventListener(Event::ENTER_FRAME, &heard, &Counts::on);
    }
    EXPECT_FALSE(object->hasEventListener(Event::ENTER_FRAME));
    EventLoop b;
    b.setFrameRate(50);
    object->addEventListener(Event::ENTER_FRAME, &heard, &Counts::on);
    b.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"heard"}));
}

TEST(FrameListenerLoopTest, ObjectsDestroyedDuringTheBroadcastAreSkippedAndReleasedAfter) {
    std::vector<std::string> log;
    EventLoop loop;
    loop.setFrameRate(50);
    std::vector<std::shared_ptr<EventDispatcher>> objects;
    std::vector<std::unique_ptr<Counts>> counts;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(std::make_shared<EventDispatcher>());
        counts.push_back(std::make_unique<Counts>(Counts{&log, std::to_string(i), {}}));
        objects.back()->addEventListener(Event::ENTER_FRAME, counts.back().get(), &Counts::on);
    }
    // 0 destroys itself and 2; 1 adds a listener to 3 (first heard on the next tick).
    Counts late{&log, "late", {}};
    counts[0]->during = [&](Event&) {
        objects[0].reset();
        objects[2].reset();
    };
    counts[1]->during = [&](Event&) {
        objects[3]->addEventListener(Event::ENTER_FRAME, &late, &Counts::on);
    };
    loop.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "3"}));
    EXPECT_EQ(loop.frameListenerCount(), 3u);
    log.clear();
    counts[1]->during = nullptr;
    loop.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "late"}));
}

TEST(FrameListenerLoopTest, ManyListenersComeAndGoInRegistrationOrder) {
    // Enough removals to erase the vacant slots several times over.
    std::vector<std::string> log;
    EventLoop loop;
    loop.setFrameRate(50);
    std::vector<std::shared_ptr<EventDispatcher>> objects;
    std::vector<std::unique_ptr<Counts>> counts;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(std::make_shared<EventDispatcher>());
        counts.push_back(std::make_unique<Counts>(Counts{&log, std::to_string(i), {}}));
        objects.back()->addEventListener(Event::ENTER_FRAME, counts.back().get(), &Counts::on);
    }
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0)
            objects[static_cast<std::size_t>(i)].reset();
    // Added again after the removals: heard after every older one.
    objects[0]->removeEventListener(Event::ENTER_FRAME, counts[0].get(), &Counts::on);
    objects[0]->addEventListener(Event::ENTER_FRAME, counts[0].get(), &Counts::on);
    loop.tick();
    std::vector<std::string> want;
    for (int i = 3; i < 300; i += 3)
        want.push_back(std::to_string(i));
    want.push_back("0");
    EXPECT_EQ(log, want);
    EXPECT_EQ(loop.frameListenerCount(), 100u);
}

TEST(FrameListenerLoopTest, AnEnterFrameDispatchedToOneObjectRunsOnlyItsOwn) {
    std::vector<std::string> log;
    EventLoop loop;
    auto a = std::make_shared<EventDispatcher>();
    auto b = std::make_shared<EventDispatcher>();
    Counts ra{&log, "a", {}}, rb{&log, "b", {}}, rc{&log, "c", {}};
    a->addEventListener(Event::ENTER_FRAME, &ra, &Counts::on);
    b->addEventListener(Event::ENTER_FRAME, &rb, &Counts::on);
    // a's first handler removes itself and adds a third (not reached by this dispatch).
    ra.during = [&](Event&) {
        a->removeEventListener(Event::ENTER_FRAME, &ra, &Counts::on);
        a->addEventListener(Event::ENTER_FRAME, &rc, &Counts::on);
    };
    a->dispatchEvent(Event(Event::ENTER_FRAME));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    a->dispatchEvent(Event(Event::ENTER_FRAME));
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

class DispatcherOwnershipTest : public ::testing::Test {
protected:
    Runtime rt{test_support::withoutClips(50)};
    std::vector<std::string> log;
};

TEST_F(DispatcherOwnershipTest, OneNotOwnedBySharedPtrMayBeDestroyedByItsOwnHandler) {
    auto owned = std::make_unique<EventDispatcher>();
    Counts first{&log, "first", {}}, second{&log, "second", {}};
    first.during = [&](Event&) { owned.reset(); };
    owned->addEventListener("x", &first, &Counts::on);
    owned->addEventListener("x", &second, &Counts::on);
    EventDispatcher* raw = owned.get();
    raw->dispatchEvent(Event("x"));  // read its freed listeners before
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(DispatcherOwnershipTest, TheEventGoesOnToTheAncestorsOfADestroyedTarget) {
    // A root held by unique_ptr, its child destroyed by its own handler (removed
    // and dropped), then the root destroyed by the next ancestor's: the dispatch
    // skips what is gone and reaches what is left.
    auto root = std::make_unique<Sprite>();
    auto middle = root->addChild(std::make_shared<Sprite>());
    auto leaf = middle->addChild(std::make_shared<Sprite>());
    Counts atLeaf{&log, "leaf", {}}, atMiddle{&log, "middle", {}}, atRoot{&log, "root", {}};
    atLeaf.during = [&](Event&) {
        middle->removeChild(leaf.get());
        leaf.reset();
    };
    atMiddle.during = [&](Event&) { root.reset(); };
    leaf->addEventListener(MouseEvent::MOUSE_DOWN, &atLeaf, &Counts::on);
    middle->addEventListener(MouseEvent::MOUSE_DOWN, &atMiddle, &Counts::on);
    root->addEventListener(MouseEvent::MOUSE_DOWN, &atRoot, &Counts::on);
    DisplayObject* target = leaf.get();
    MouseEvent event(MouseEvent::MOUSE_DOWN, {0, 0}, {0, 0});
    target->dispatchEvent(event);
    // The leaf, shared-owned, stayed alive for its whole dispatch; the root, owned
    // otherwise, was gone before its turn.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "middle"}));
    EXPECT_EQ(root, nullptr);
}

TEST_F(DispatcherOwnershipTest, AnAncestorLetGoDuringTheDispatchStillHearsIt) {
    auto root = std::make_shared<Sprite>();
    auto middle = root->addChild(std::make_shared<Sprite>());
    auto leaf = middle->addChild(std::make_shared<Sprite>());
    Counts atLeaf{&log, "leaf", {}}, atMiddle{&log, "middle", {}}, atRoot{&log, "root", {}};
    std::weak_ptr<Sprite> watch = middle;
    // The leaf's handler takes its parent off the list and drops the last reference.
    atLeaf.during = [&](Event&) {
        root->removeChild(middle.get());
        middle.reset();
    };
    atMiddle.during = [&](Event& e) {
        EXPECT_EQ(e.currentTarget(), watch.lock().get());
        EXPECT_EQ(e.target(), leaf.get());
    };
    leaf->addEventListener(MouseEvent::MOUSE_DOWN, &atLeaf, &Counts::on);
    watch.lock()->addEventListener(MouseEvent::MOUSE_DOWN, &atMiddle, &Counts::on);
    root->addEventListener(MouseEvent::MOUSE_DOWN, &atRoot, &Counts::on);
    leaf->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {0, 0}, {0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "middle", "root"}));
    EXPECT_TRUE(watch.expired());  // released when the dispatch ended
}

TEST_F(DispatcherOwnershipTest, AnAncestorLetGoInANestedDispatchLivesUntilTheOuterOneEnds) {
    auto root = std::make_shared<Sprite>();
    auto middle = root->addChild(std::make_shared<Sprite>());
    auto leaf = middle->addChild(std::make_shared<Sprite>());
    Counts atLeaf{&log, "leaf", {}}, atMiddle{&log, "middle", {}}, atRoot{&log, "root", {}};
    Counts nestedAtMiddle{&log, "nested", {}};
    std::weak_ptr<Sprite> watch = middle;
    // The leaf's handler dispatches again at the middle, whose handler there takes
    // it off the list and drops the last reference: the nested dispatch ends with
    // the middle still on the outer path, which must still reach it.
    atLeaf.during = [&](Event&) { watch.lock()->dispatchEvent(Event("nested", true)); };
    nestedAtMiddle.during = [&](Event&) {
        root->removeChild(middle.get());
        middle.reset();
    };
    std::vector<bool> aliveAfterNested;
    atMiddle.during = [&](Event& e) {
        aliveAfterNested.push_back(!watch.expired());
        EXPECT_EQ(e.currentTarget(), watch.lock().get());
    };
    leaf->addEventListener("x", &atLeaf, &Counts::on);
    watch.lock()->addEventListener("x", &atMiddle, &Counts::on);
    watch.lock()->addEventListener("nested", &nestedAtMiddle, &Counts::on);
    root->addEventListener("x", &atRoot, &Counts::on);
    leaf->dispatchEvent(Event("x", true));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "nested", "middle", "root"}));
    EXPECT_EQ(aliveAfterNested, std::vector<bool>{true});
    EXPECT_TRUE(watch.expired());  // released when the outer dispatch ended
}

TEST_F(DispatcherOwnershipTest, ANestedDispatchThatGrowsThePathBufferLeavesTheOuterPathWhole) {
    // The outer path is 3 deep; the nested one, dispatched by the leaf's handler,
    // is 200 deep, so the shared buffer grows under the outer dispatch.
    auto root = std::make_shared<Sprite>();
    auto middle = root->addChild(std::make_shared<Sprite>());
    auto leaf = middle->addChild(std::make_shared<Sprite>());
    std::vector<std::shared_ptr<Sprite>> tower{std::make_shared<Sprite>()};
    for (int i = 1; i < 200; ++i)
        tower.push_back(tower.back()->addChild(std::make_shared<Sprite>()));
    Counts atLeaf{&log, "leaf", {}}, atMiddle{&log, "middle", {}}, atRoot{&log, "root", {}};
    Counts atBase{&log, "tower", {}};
    atLeaf.during = [&](Event&) {
        tower.back()->dispatchEvent(Event("y", true));
        // The nested dispatch left the outer one's event as it was.
    };
    leaf->addEventListener("x", &atLeaf, &Counts::on);
    middle->addEventListener("x", &atMiddle, &Counts::on);
    root->addEventListener("x", &atRoot, &Counts::on);
    tower.front()->addEventListener("y", &atBase, &Counts::on);
    Event outer("x", true);
    leaf->dispatchEvent(outer);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "tower", "middle", "root"}));
    EXPECT_EQ(outer.target(), leaf.get());
    EXPECT_EQ(outer.eventPhase(), EventPhase::Bubbling);
}

TEST_F(DispatcherOwnershipTest, AThrowingListenerLeavesTheDispatcherUsable) {
    auto root = std::make_shared<Sprite>();
    auto leaf = root->addChild(std::make_shared<Sprite>());
    Counts atLeaf{&log, "leaf", {}}, atRoot{&log, "root", {}};
    atLeaf.during = [&](Event&) { throw std::runtime_error("boom"); };
    leaf->addEventListener("x", &atLeaf, &Counts::on);
    root->addEventListener("x", &atRoot, &Counts::on);
    EXPECT_THROW(leaf->dispatchEvent(Event("x", true)), std::runtime_error);
    atLeaf.during = nullptr;
    leaf->removeEventListener("x", &atLeaf, &Counts::on);  // dropped at once: no dispatch runs
    leaf->dispatchEvent(Event("x", true));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "root"}));
}

}  // namespace
}  // namespace engine

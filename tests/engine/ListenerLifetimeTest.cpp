// Lifetimes of listeners and dispatchers: per-frame records that belong to the
// loop they were added under, dispatchers destroyed by their own handlers whatever
// owns them, and the shared path buffer under nested dispatch. The faults these pin
// are reads of freed memory; the sanitized build is what makes them fail loudly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DeferredRelease.h"
#include "engine/EventLoop.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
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

TEST(FrameListenerLoopTest, OneAddedDuringAnEnterFrameDispatchToItsObjectWaitsForTheNext) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* name;
        bool removeSecond;
        Log heardFirst, heardNext;
    };
    const Case cases[] = {
        {"a third added", false, {"first", "second"}, {"first", "second", "third"}},
        {"the second taken out and added again", true, {"first"}, {"first", "second"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        EventLoop loop;
        auto a = std::make_shared<EventDispatcher>();
        Counts first{&log, "first", {}}, second{&log, "second", {}}, third{&log, "third", {}};
        a->addEventListener(Event::ENTER_FRAME, &first, &Counts::on);
        a->addEventListener(Event::ENTER_FRAME, &second, &Counts::on);
        first.during = [&](Event&) {
            if (c.removeSecond) {
                a->removeEventListener(Event::ENTER_FRAME, &second, &Counts::on);
                a->addEventListener(Event::ENTER_FRAME, &second, &Counts::on);
            } else {
                a->addEventListener(Event::ENTER_FRAME, &third, &Counts::on);
            }
        };
        a->dispatchEvent(Event(Event::ENTER_FRAME));
        EXPECT_EQ(log, c.heardFirst);
        log.clear();
        first.during = nullptr;
        a->dispatchEvent(Event(Event::ENTER_FRAME));
        EXPECT_EQ(log, c.heardNext);
    }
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

// A handler that destroys the object its walk stands on, whoever owns the object,
// then reads its own captures: they are still there (the address sanitizer reports
// a read of freed ones), and they are freed once the walk has ended.
struct Probe {
    std::shared_ptr<int> token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    bool capturesHeld = false;
    std::size_t payloadSize = 0;
    int calls = 0;

    // `destroy` takes the object away; the handler reads its captures after it. Of
    // any signature, so that it serves as a listener and as a frame script.
    auto handler(std::function<void()> destroy) {
        return
            [this, destroy, token = std::move(token), payload = std::string(64, 'x')](auto&&...) {
                Probe& probe = *this;  // out of the captures before they may go
                auto away = destroy;
                away();
                probe.capturesHeld = token != nullptr && !probe.watch.expired();
                probe.payloadSize = payload.size();
                ++probe.calls;
            };
    }
};

struct SelfDestruction {
    const char* name;
    void (*run)(Runtime& rt, Probe& probe);
};

TEST_F(DispatcherOwnershipTest,
       AnObjectDestroyedByItsOwnFunctionListenerOrScriptKeepsItUntilTheWalkEnds) {
    const SelfDestruction cases[] = {
        {"a dispatch to it",
         [](Runtime&, Probe& probe) {
             auto d = std::make_unique<EventDispatcher>();
             d->addListener("ping", ListenerKey::tagged(nullptr, 1),
                            probe.handler([&d] { d.reset(); }));
             EventDispatcher* raw = d.get();
             raw->dispatchEvent(Event("ping"));
         }},
        {"a bubbling dispatch from its child",
         [](Runtime&, Probe& probe) {
             auto root = std::make_unique<Sprite>();
             auto leaf = root->addChild(std::make_shared<Sprite>());
             root->addListener("ping", ListenerKey::tagged(nullptr, 1),
                               probe.handler([&root] { root.reset(); }));
             leaf->dispatchEvent(Event("ping", true));
         }},
        {"the per-frame broadcast",
         [](Runtime& rt, Probe& probe) {
             auto d = std::make_unique<EventDispatcher>();
             d->addListener(Event::ENTER_FRAME, ListenerKey::tagged(nullptr, 1),
                            probe.handler([&d] { d.reset(); }));
             rt.loop().tick();
         }},
        {"an enter-frame dispatch to it",
         [](Runtime&, Probe& probe) {
             auto d = std::make_unique<EventDispatcher>();
             d->addListener(Event::ENTER_FRAME, ListenerKey::tagged(nullptr, 1),
                            probe.handler([&d] { d.reset(); }));
             EventDispatcher* raw = d.get();
             raw->dispatchEvent(Event(Event::ENTER_FRAME));
         }},
        {"its frame script, on a goto",
         [](Runtime&, Probe& probe) {
             auto clip = std::make_unique<MovieClip>(2);
             clip->addFrameScript(2, probe.handler([&clip] { clip.reset(); }));
             MovieClip* raw = clip.get();
             raw->gotoAndStop(2);
         }},
        {"its frame script, in the timeline step",
         [](Runtime& rt, Probe& probe) {
             auto clip = std::make_unique<MovieClip>(2);
             clip->addFrameScript(2, probe.handler([&clip] { clip.reset(); }));
             clip->enterFirstFrame();
             rt.loop().tick();
         }},
        {"a frame script that replaces itself",
         [](Runtime&, Probe& probe) {
             auto clip = std::make_shared<MovieClip>(2);
             MovieClip* raw = clip.get();
             clip->addFrameScript(2, probe.handler([raw] { raw->addFrameScript(2, nullptr); }));
             clip->gotoAndStop(2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        c.run(rt, probe);
        EXPECT_EQ(probe.calls, 1);
        EXPECT_TRUE(probe.capturesHeld);
        EXPECT_EQ(probe.payloadSize, 64u);
        EXPECT_TRUE(probe.watch.expired());  // freed when the walk ended
        EXPECT_EQ(detail::DeferredRelease::pending(), 0u);
    }
}

TEST_F(DispatcherOwnershipTest, WhatANestedWalkHandsOverWaitsForTheOutermost) {
    Probe probe;
    auto outer = std::make_shared<EventDispatcher>();
    auto inner = std::make_unique<EventDispatcher>();
    inner->addListener("in", ListenerKey::tagged(nullptr, 1),
                       probe.handler([&inner] { inner.reset(); }));
    bool heldAfterInner = false;
    outer->addListener("out", ListenerKey::tagged(nullptr, 2), [&](Event&) {
        EventDispatcher* raw = inner.get();
        raw->dispatchEvent(Event("in"));
        heldAfterInner = !probe.watch.expired() && detail::DeferredRelease::pending() > 0;
    });
    outer->dispatchEvent(Event("out"));
    EXPECT_TRUE(heldAfterInner);
    EXPECT_TRUE(probe.capturesHeld);
    EXPECT_TRUE(probe.watch.expired());
    EXPECT_EQ(detail::DeferredRelease::pending(), 0u);
}

// Counts its destructions.
struct Counted : Sprite {
    explicit Counted(int* destroyed) : destroyed(destroyed) {}
    ~Counted() override { ++*destroyed; }
    int* destroyed;
};

struct RemovalCase {
    const char* name;
    bool bubbles;
    // How the parent lets the child go (the parent's was the only reference).
    void (*letGo)(std::shared_ptr<Sprite>& parent, DisplayObject* child);
};

TEST_F(DispatcherOwnershipTest, AChildItsParentLetsGoDuringItsOwnDispatchIsDestroyedOnceItEnds) {
    const RemovalCase cases[] = {
        {"removeChild", false,
         [](std::shared_ptr<Sprite>& p, DisplayObject* c) { p->removeChild(c); }},
        {"removeChild, bubbling", true,
         [](std::shared_ptr<Sprite>& p, DisplayObject* c) { p->removeChild(c); }},
        {"removeChildAt", false,
         [](std::shared_ptr<Sprite>& p, DisplayObject*) { p->removeChildAt(0); }},
        {"the parent destroyed", false,
         [](std::shared_ptr<Sprite>& p, DisplayObject*) { p.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        int destroyed = 0;
        auto parent = std::make_shared<Sprite>();
        DisplayObject* child = parent->addChild(std::make_shared<Counted>(&destroyed)).get();
        std::vector<int> destroyedWhileHeard;
        Counts first{&log, "first", {}}, second{&log, "second", {}};
        first.during = [&](Event&) { c.letGo(parent, child); };
        second.during = [&](Event&) { destroyedWhileHeard.push_back(destroyed); };
        child->addEventListener("x", &first, &Counts::on);
        child->addEventListener("x", &second, &Counts::on);
        child->dispatchEvent(Event("x", c.bubbles));
        EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(destroyedWhileHeard, std::vector<int>{0});
        EXPECT_EQ(destroyed, 1);  // once the dispatch ended, and once only
    }
}

// A listener whose captures hold the last reference to its own object (kept
// alive by what it listens to): taking it out destroys the object, once, and only
// after the call that took it out is done with it, outside a dispatch or in one.
struct SelfOwnedRemoval {
    const char* name;
    const char* type;
    bool duringADispatch;
    void (*takeOut)(EventDispatcher& object, const ListenerKey& key, const char* type);
};

TEST_F(DispatcherOwnershipTest, TakingOutTheListenerThatHoldsItsObjectFreesTheObjectAfterwards) {
    auto one = [](EventDispatcher& o, const ListenerKey& k, const char* t) {
        o.removeListener(t, k);
    };
    auto all = [](EventDispatcher& o, const ListenerKey&, const char*) { o.removeAllListeners(); };
    const SelfOwnedRemoval cases[] = {
        {"removeListener", "ping", false, one},
        {"removeAllListeners", "ping", false, all},
        {"removeAllListeners, per-frame", Event::ENTER_FRAME, false, all},
        {"removeListener, per-frame", Event::ENTER_FRAME, false, one},
        {"removeListener in a dispatch", "ping", true, one},
        {"removeAllListeners in a dispatch", "ping", true, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        auto object = std::make_shared<Counted>(&destroyed);
        Counted* raw = object.get();
        const auto key = ListenerKey::tagged(nullptr, 1);
        object->addListener(c.type, key, [self = object, payload = std::string(64, 'x')](Event&) {
            (void)payload.size();
        });
        // A second list and per-frame record, walked after the one taken out.
        object->addListener("other", ListenerKey::tagged(nullptr, 2), [](Event&) {});
        object->addListener(Event::ENTER_FRAME, ListenerKey::tagged(nullptr, 3), [](Event&) {});
        object.reset();
        if (c.duringADispatch) {
            auto source = std::make_shared<EventDispatcher>();
            int destroyedInIt = -1;
            source->addListener("go", ListenerKey::tagged(nullptr, 4), [&](Event&) {
                c.takeOut(*raw, key, c.type);
                destroyedInIt = destroyed;
            });
            source->dispatchEvent(Event("go"));
            EXPECT_EQ(destroyedInIt, 0);
        } else {
            c.takeOut(*raw, key, c.type);  // freed the lists it was still walking before
        }
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(detail::DeferredRelease::pending(), 0u);
    }
    EXPECT_EQ(rt.loop().frameListenerCount(), 0u);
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

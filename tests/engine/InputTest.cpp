/*
 * Checks how a press finds its target and how the mouse event then travels. The fixture builds a
 * fixed tree of layers, a picture, two instances, a button and a cover; tests send points at it
 * through the driver or ask the stage directly what lies under one. Listeners write the object,
 * the phase and sometimes the target to a shared log, so both the route and its order can be
 * compared. The table tests put the screen or the listeners back between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/HeadlessDriver.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "tests/engine/TestRuntime.h"

namespace engine {
namespace {

// A screen like the game's: a layer holding a picture with two instances, and a
// second layer above it with a menu button and a fade cover.
class InputTest : public ::testing::Test {
public:
    Runtime rt{test_support::withoutClips(50)};
    HeadlessDriver driver{rt};
    std::vector<std::string> log;

    // The initialisers run in this order, and each names a parent built above it. It is stacking
    // order too: a later child lies over an earlier one, so moving a line can change what a press
    // hits.
    std::shared_ptr<Sprite> root = add<Sprite>(rt.stage(), "root", 0, 0, 0, 0);
    std::shared_ptr<Sprite> layer1 = add<Sprite>(*root, "layer1", 0, 0, 0, 0);
    std::shared_ptr<MovieClip> picture = add<MovieClip>(*layer1, "picture", 0, 0, 800, 480);
    std::shared_ptr<MovieClip> head = add<MovieClip>(*picture, "z_head", 100, 100, 50, 50);
    std::shared_ptr<MovieClip> coin = add<MovieClip>(*picture, "z_coin", 300, 100, 40, 40);
    std::shared_ptr<Sprite> layer2 = add<Sprite>(*root, "layer2", 0, 0, 0, 0);
    std::shared_ptr<MovieClip> menuButton = add<MovieClip>(*layer2, "menu", 700, 0, 100, 60);
    // Spans the whole picture and comes last in layer2, so if it took the mouse it would catch
    // presses meant for the instances and the menu button.
    std::shared_ptr<MovieClip> cover = add<MovieClip>(*layer2, "fade", 0, 0, 800, 480);

    void SetUp() override { restoreScreen(); }

    // Back to the screen described above, for table cases that change it.
    void restoreScreen() {
        // Restores just what is listed here. A case that changes the flags of coin or menuButton,
        // or moves one of the fixture's objects, needs a matching line.
        picture->setVisible(true);
        picture->setMouseEnabled(true);
        picture->setMouseChildren(true);
        head->setMouseEnabled(true);
        cover->setMouseEnabled(false);
        cover->setMouseChildren(false);
        while (head->numChildren() > 0)
            head->removeChildAt(0);
        while (cover->numChildren() > 0)
            cover->removeChildAt(0);
        // head and coin sit at indexes 0 and 1; what the cases add comes after them and is dropped
        // here. This relies on no table case taking either of the two out.
        while (picture->numChildren() > 2)
            picture->removeChildAt(2);
    }

    template <class T>
    std::shared_ptr<T> add(DisplayObjectContainer& parent, const std::string& name, double x,
                           double y, double w, double h) {
        // The object gets its name and box before it joins its parent, where it becomes the
        // topmost child.
        auto o = std::make_shared<T>();
        o->setName(name);
        o->setX(x);
        o->setY(y);
        o->setWidth(w);
        o->setHeight(h);
        parent.addChild(o);
        return o;
    }

    // Entries read object:type:target:phase. Phase 2 is the target itself and 3 is an ancestor
    // reached by bubbling. The listener keeps a reference to the same object that stores it.
    void listen(DisplayObject& o, const char* type) {
        o.addListener(type, ListenerKey::tagged(&o, 1), [this, &o](Event& e) {
            auto& m = dynamic_cast<MouseEvent&>(e);
            log.push_back(o.name() + ":" + e.type() + ":" +
                          static_cast<DisplayObject*>(m.target())->name() + ":" +
                          std::to_string(static_cast<int>(m.eventPhase())));
        });
    }
};

TEST_F(InputTest, APressBubblesFromTheInstanceThroughEveryAncestorToTheStage) {
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{
             &rt.stage(), root.get(), layer1.get(), picture.get(), head.get(), layer2.get()})
        listen(*o, MouseEvent::MOUSE_DOWN);
    // The point lies in head's box, which runs from 100 to 150 both ways, and the cover above does
    // not take the mouse. layer2 listens as well but must stay silent, being no ancestor of head.
    auto target = driver.press({120, 130});
    EXPECT_EQ(target, head);
    EXPECT_EQ(log,
              (std::vector<std::string>{"z_head:mouseDown:z_head:2", "picture:mouseDown:z_head:3",
                                        "layer1:mouseDown:z_head:3", "root:mouseDown:z_head:3",
                                        "stage:mouseDown:z_head:3"}));
}

TEST_F(InputTest, MouseEventsCarryStageAndLocalCoordinates) {
    // Starts with a type of its own, so the type check below fails if the release never arrives.
    MouseEvent seen("none", {}, {});
    head->addListener(MouseEvent::MOUSE_UP, ListenerKey::tagged(this, 1),
                      [&](Event& e) { seen = dynamic_cast<MouseEvent&>(e); });
    driver.press({110, 140});
    driver.release({111.5, 142});
    EXPECT_EQ(seen.type(), MouseEvent::MOUSE_UP);
    EXPECT_EQ(seen.stageX(), 111.5);
    EXPECT_EQ(seen.stageY(), 142);
    // Measured from head's corner at (100, 100): 111.5 - 100 = 11.5 and 142 - 100 = 42. Its
    // ancestors in the fixture all stand at 0, so they add nothing.
    EXPECT_EQ(seen.localX(), 11.5);
    EXPECT_EQ(seen.localY(), 42);
    EXPECT_TRUE(seen.bubbles());
}

struct HitCase {
    const char* description;
    std::function<void(InputTest&)> arrange;
    Point at;
    const char* target;
};

TEST_F(InputTest, HitTestingFindsTheTopmostVisibleObjectThatTakesTheMouse) {
    // Boxes include their left edge but not their right: head spans 100 to 150, so x = 100 hits it
    // and x = 150 falls to the picture. When an object refuses the mouse, the search goes on to
    // what lies beneath, and the stage is the answer when nothing else takes the point.
    const std::vector<HitCase> cases = {
        {"an instance over its picture", [](InputTest&) {}, {120, 120}, "z_head"},
        {"the picture where no instance is", [](InputTest&) {}, {10, 400}, "picture"},
        {"a cover that takes no presses lets them through",
         [](InputTest&) {},
         {310, 110},
         "z_coin"},
        {"a cover that takes presses catches them",
         [](InputTest& t) { t.cover->setMouseEnabled(true); },
         {310, 110},
         "fade"},
        {"the children of a cover without mouseChildren take no presses either",
         [](InputTest& t) { t.add<Sprite>(*t.cover, "inside", 300, 100, 40, 40); },
         {310, 110},
         "z_coin"},
        {"an invisible object hides its subtree",
         [](InputTest& t) { t.picture->setVisible(false); },
         {120, 120},
         "stage"},
        {"an instance that takes no presses passes them to the picture",
         [](InputTest& t) { t.head->setMouseEnabled(false); },
         {120, 120},
         "picture"},
        {"a container without mouseChildren takes presses on its children as its own",
         [](InputTest& t) { t.picture->setMouseChildren(false); },
         {120, 120},
         "picture"},
        {"a container without mouseChildren takes a press on a child outside its own box",
         [](InputTest& t) {
             // The picture's own box ends at x = 800 and the added child covers 850 to 890. A
             // press at 860 still counts as the picture's, because its visible children extend the
             // area it answers for.
             t.picture->setMouseChildren(false);
             t.add<MovieClip>(*t.picture, "z_outside", 850, 100, 40, 40);
         },
         {860, 110},
         "picture"},
        {"but not one that lies only over an invisible child",
         [](InputTest& t) {
             t.picture->setMouseChildren(false);
             // Hidden, the child adds no area, and neither the cover nor the button reaches x =
             // 860, so the stage is left.
             t.add<MovieClip>(*t.picture, "z_outside", 850, 100, 40, 40)->setVisible(false);
         },
         {860, 110},
         "stage"},
        {"the upper layer's button over the picture", [](InputTest&) {}, {750, 30}, "menu"},
        {"the right edge of a box is outside it", [](InputTest&) {}, {150, 120}, "picture"},
        {"the left edge of a box is inside it", [](InputTest&) {}, {100, 120}, "z_head"},
        {"a later sibling is above an earlier one",
         [](InputTest& t) { t.add<MovieClip>(*t.picture, "z_over", 90, 90, 30, 30); },
         {110, 110},
         "z_over"},
        {"a bitmap takes no presses",
         [](InputTest& t) { t.add<Bitmap>(*t.head, "icon", 0, 0, 50, 50); },
         {120, 120},
         "z_head"},
        {"a text field on a button takes them when it takes the mouse",
         [](InputTest& t) { t.add<TextField>(*t.head, "label", 0, 0, 50, 50); },
         {120, 120},
         "label"},
        {"nothing under the point leaves the stage",
         [](InputTest& t) { t.picture->setMouseEnabled(false); },
         {10, 400},
         "stage"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.description);
        // Runs before arrange, so a case starts from the known screen whatever the previous one
        // did to it.
        restoreScreen();
        tc.arrange(*this);
        // Asks for the hit directly. No press is made, so there is no pointer to release between
        // cases.
        EXPECT_EQ(rt.stage().objectUnderPoint(tc.at).name(), tc.target);
    }
}

struct StopCase {
    const char* description;
    // The object whose first listener stops the press, and how; it has a second.
    const char* stopper;
    bool immediate;
    // Entries are the name, a label on the stopper's two listeners, and the phase. An object
    // absent from the list must not have been called.
    std::vector<std::string> heard;
};

TEST_F(InputTest, StoppingAPressEndsItAfterTheCurrentObjectOrAtOnce) {
    const StopCase cases[] = {
        {"stopPropagation while bubbling: the object's other listener runs, its parent's not",
         "picture",
         false,
         {"z_head:2", "picture:first:3", "picture:second:3"}},
        {"stopImmediatePropagation while bubbling: nothing after it runs",
         "picture",
         true,
         {"z_head:2", "picture:first:3"}},
        {"stopPropagation at the target: the target's other listener runs, no ancestor's",
         "z_head",
         false,
         {"z_head:first:2", "z_head:second:2"}},
    };
    // Listed from the target upwards. layer1 and root are there to prove the stop: they would log
    // "layer1:3" and "root:3" if the press went on.
    const std::vector<DisplayObject*> path = {head.get(), picture.get(), layer1.get(), root.get()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        log.clear();
        // Local to one pass of the loop, while the listeners hold it by reference, so they must
        // not outlast the pass.
        auto note = [this](const DisplayObject& o, const std::string& label, const Event& e) {
            log.push_back(o.name() + label + ":" +
                          std::to_string(static_cast<int>(e.eventPhase())));
        };
        for (DisplayObject* o : path) {
            if (o->name() != c.stopper) {
                // The loop pointer is captured by value because it changes on the next step,
                // before the listener runs.
                o->addListener(MouseEvent::MOUSE_DOWN, ListenerKey::tagged(this, 1),
                               [=, &note](Event& e) { note(*o, "", e); });
                continue;
            }
            o->addListener(MouseEvent::MOUSE_DOWN, ListenerKey::tagged(this, 1),
                           [=, &note, &c](Event& e) {
                               note(*o, ":first", e);
                               if (c.immediate)
                                   e.stopImmediatePropagation();
                               else
                                   e.stopPropagation();
                           });
            // The different tag makes this a second listener for the same object and type. It
            // tells the two kinds of stop apart: it still runs after stopPropagation, but not
            // after the immediate form.
            o->addListener(MouseEvent::MOUSE_DOWN, ListenerKey::tagged(this, 2),
                           [=, &note](Event& e) { note(*o, ":second", e); });
        }
        driver.press({120, 130});
        // The driver has one pointer, so a press left held would make the next case's press throw.
        driver.release();
        EXPECT_EQ(log, c.heard);
        // Left in place, these listeners would answer the next case's press as well, through a
        // note that no longer exists.
        for (DisplayObject* o : path)
            o->removeAllListeners();
    }
}

TEST_F(InputTest, AHandlerMayRemoveTheTargetWhileThePressBubbles) {
    listen(*layer1, MouseEvent::MOUSE_DOWN);
    // Takes the target out of its parent and drops the fixture's handle while the press is still
    // being delivered. The dispatch has to keep the object alive by itself, because layer1's
    // listener afterwards reads the target's name through the event.
    head->addListener(MouseEvent::MOUSE_DOWN, ListenerKey::tagged(this, 2), [&](Event&) {
        picture->removeChild(head);
        head.reset();
    });
    driver.press({120, 120});
    // The path was fixed when the press began.
    EXPECT_EQ(log, (std::vector<std::string>{"layer1:mouseDown:z_head:3"}));
    // coin is the one child left, which confirms that the removal took effect during the press.
    EXPECT_EQ(picture->numChildren(), 1u);
}

}  // namespace
}  // namespace engine

/*
 * Drives a Runtime through HeadlessDriver and checks where presses, drags, keys, activation,
 * invokes and ticks end up. The fixture puts two layers on the stage with a test panel in the
 * lower one, and its listeners append "who:type" lines to a log whose order the tests compare. A
 * press aimed at a named object must either reach it or throw DriverError with nothing delivered.
 * The last two tests build their own runtime, because they destroy it partway to see where trace
 * lines go.
 */
#include "engine/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InvokeEvent.h"
#include "engine/Keyboard.h"
#include "engine/KeyboardEvent.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"

namespace engine {
namespace {

class HeadlessDriverTest : public ::testing::Test {
public:
    Runtime rt;  // the shipped manifests, engine_test_panel among them
    // Must follow rt: the driver is constructed from it, and destruction in reverse order takes
    // the driver away before the runtime.
    HeadlessDriver driver{rt};
    std::shared_ptr<Sprite> layer1 = rt.stage().addChild(std::make_shared<Sprite>());
    // Added after layer1, so whatever it holds lies above the panel.
    std::shared_ptr<Sprite> layer2 = rt.stage().addChild(std::make_shared<Sprite>());
    std::shared_ptr<MovieClip> panel = layer1->addChild(rt.library().create("engine_test_panel"));
    std::vector<std::string> log;

    // Also called by hand from the misdirected-press test, which replaces the panel for each case
    // and needs the new one at the same place.
    void SetUp() override {
        panel->setX(100);
        panel->setY(200);
    }

    void record(EventDispatcher& d, const char* type, const std::string& who) {
        // The key joins the fixture with the dispatcher's address, so one helper can serve several
        // dispatchers. The name is captured by value since the listener outlives this call.
        d.addListener(type, ListenerKey::tagged(this, reinterpret_cast<std::uintptr_t>(&d)),
                      [this, who](Event& e) { log.push_back(who + ":" + e.type()); });
    }
};

TEST_F(HeadlessDriverTest, PressesOnAPathLandAtTheCentreOfTheObject) {
    auto cancel = panel->child<MovieClip>("cancel");
    record(*cancel, MouseEvent::MOUSE_DOWN, "cancel");
    record(*cancel, MouseEvent::MOUSE_UP, "cancel");
    record(*layer1, MouseEvent::MOUSE_DOWN, "layer1");
    EXPECT_EQ(driver.pressOn("cancel"), cancel);
    // The panel stands at (100, 200); adding the button's offset in it and half the button's size
    // gives (185, 220).
    EXPECT_EQ(driver.pointer(), (Point{100 + 60 + 25, 200 + 10 + 10}));
    EXPECT_TRUE(driver.pointerDown());
    EXPECT_EQ(driver.releaseOn("cancel"), cancel);
    // The target hears the press before its ancestor. layer1 has no listener for mouseUp, so the
    // release leaves one line.
    EXPECT_EQ(log,
              (std::vector<std::string>{"cancel:mouseDown", "layer1:mouseDown", "cancel:mouseUp"}));
    EXPECT_FALSE(driver.pointerDown());
}

TEST_F(HeadlessDriverTest, APressThroughACoverThatTakesNoPressesIsDelivered) {
    // The panel's own cover lies over its buttons and takes no presses.
    auto fade = layer2->addChild(rt.library().create("engine_test_cover"));
    // layer2 is above layer1 and the cover is placed exactly on the panel, so without this line
    // the press would be refused, as in the "blocker" case below.
    fade->setMouseEnabled(false);
    fade->setX(100);
    fade->setY(200);
    EXPECT_EQ(driver.pressOn("ok")->name(), "ok");
}

struct MisdirectedCase {
    const char* description;
    std::function<void(HeadlessDriverTest&)> arrange;
    const char* path;
    // Sought as a substring of the exception's text, so the rest of the wording may change.
    const char* messagePart;
};

TEST_F(HeadlessDriverTest, APressThatWouldLandElsewhereFailsLoudly) {
    // Dots in a path step from an object to its child: "ok.missing" finds ok first and then fails
    // on the child. The case that takes the panel off the stage must stay last, since the check
    // after the loop relies on what it leaves behind.
    const std::vector<MisdirectedCase> cases = {
        {"a path naming nothing", [](auto&) {}, "nothing_here", "no object named 'nothing_here'"},
        {"a missing child on the path", [](auto&) {}, "ok.missing", "no child 'missing'"},
        {"a name found twice", [](auto&) {}, "label", "ambiguous"},
        {"an object under a cover that takes presses",
         [](HeadlessDriverTest& t) {
             auto cover = t.layer2->addChild(t.rt.library().create("engine_test_cover"));
             // The error reports the object that would really be hit. Its expected name begins
             // with 'instance', not 'blocker', so it is not the cover itself that the press meets.
             cover->setName("blocker");
             cover->setX(100);
             cover->setY(200);
         },
         "ok", "would go to 'instance"},
        {"an object that takes no presses itself", [](auto&) {}, "ok.label", "would go to"},
        {"an invisible object",
         [](HeadlessDriverTest& t) { t.panel->child("ok")->setVisible(false); }, "ok",
         "would go to"},
        {"an object off the stage", [](HeadlessDriverTest& t) { t.layer1->removeChild(t.panel); },
         "ok", "no object named 'ok' under 'stage'"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.description);
        while (layer2->numChildren() > 0)
            layer2->removeChildAt(0);
        // The new panel is appended before the old one is taken out. Removing index 0 until one
        // child is left therefore drops the old panel and keeps the new.
        panel = layer1->addChild(rt.library().create("engine_test_panel"));
        while (layer1->numChildren() > 1)
            layer1->removeChildAt(0);
        SetUp();
        log.clear();
        // Presses bubble up to the stage, so this one listener would notice a delivery to whatever
        // object lies on it.
        record(rt.stage(), MouseEvent::MOUSE_DOWN, "stage");
        tc.arrange(*this);
        try {
            driver.pressOn(tc.path);
            // Reached only if pressOn returned. An exception other than DriverError escapes the
            // catch and fails the test as well.
            ADD_FAILURE() << "delivered";
        } catch (const DriverError& e) {
            EXPECT_NE(std::string(e.what()).find(tc.messagePart), std::string::npos) << e.what();
        }
        EXPECT_TRUE(log.empty()) << "nothing is delivered";
        // A refused press must leave the pointer up, or the next case would be refused for a press
        // still held rather than for its own reason.
        EXPECT_FALSE(driver.pointerDown());
    }
    // Sought in a container off the stage, the object is found but cannot be pressed.
    try {
        // The last case took the panel out of layer1, but the fixture's pointer keeps it alive, so
        // it can still be searched.
        driver.pressOn("ok", panel.get());
        ADD_FAILURE() << "delivered";
    } catch (const DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("not on the stage"), std::string::npos) << e.what();
    }
}

TEST_F(HeadlessDriverTest, APathCanBeSoughtInOneContainer) {
    auto second = layer2->addChild(rt.library().create("engine_test_panel"));
    second->setX(400);
    EXPECT_THROW(driver.find("cancel"), DriverError);  // in both panels
    // The second argument limits the search to one subtree, which holds a single "cancel".
    EXPECT_EQ(driver.find("cancel", layer2.get()), second->child("cancel"));
    EXPECT_EQ(driver.pressOn("ok", layer2.get()), second->child("ok"));
}

TEST_F(HeadlessDriverTest, ADragMovesThePointerBetweenPressAndRelease) {
    std::vector<Point> moves;
    // The listener refers to the local vector but stays registered on the stage after the body
    // returns, so no mouse move may be sent during teardown.
    rt.stage().addListener(MouseEvent::MOUSE_MOVE, ListenerKey::tagged(this, 1), [&](Event& e) {
        auto& m = dynamic_cast<MouseEvent&>(e);
        moves.push_back({m.stageX(), m.stageY()});
    });
    driver.press({150, 260});
    EXPECT_THROW(driver.press({150, 260}), DriverError);  // one pointer
    // Offsets add up from the pressed point: y goes 260 + 60 = 320, then 320 + 41 = 361. The
    // refused second press must not disturb that start.
    driver.moveBy(0, 60);
    driver.moveBy(0, 41);
    auto up = driver.release();
    EXPECT_EQ(moves, (std::vector<Point>{{150, 320}, {150, 361}}));
    EXPECT_EQ(driver.pointer(), (Point{150, 361}));
    EXPECT_EQ(up.get(), &rt.stage());  // below the panel: nothing takes it but the stage
}

TEST_F(HeadlessDriverTest, TheBackKeyGoesToTheApplicationAndCanBeTakenFromTheSystem) {
    std::uint32_t code = 0;
    // Chooses whether the handler claims the key. The driver's result is the reverse: true while
    // the default action stands, false once it is prevented.
    bool take = false;
    rt.application().addListener(KeyboardEvent::KEY_DOWN, ListenerKey::tagged(this, 1),
                                 [&](Event& e) {
                                     code = dynamic_cast<KeyboardEvent&>(e).keyCode();
                                     if (take) {
                                         e.preventDefault();
                                         e.stopImmediatePropagation();
                                     }
                                 });
    EXPECT_TRUE(driver.back());
    EXPECT_EQ(code, Keyboard::BACK);
    take = true;
    EXPECT_FALSE(driver.back());
    // take is still set, so this key is prevented too; the code checked next shows that it did
    // reach the handler.
    EXPECT_TRUE(driver.keyDown(Keyboard::MENU) == false);
    EXPECT_EQ(code, Keyboard::MENU);
}

TEST_F(HeadlessDriverTest, ActivationGoesToTheApplicationThenTheStage) {
    record(rt.application(), Event::ACTIVATE, "app");
    record(rt.application(), Event::DEACTIVATE, "app");
    record(rt.stage(), Event::ACTIVATE, "stage");
    record(rt.stage(), Event::DEACTIVATE, "stage");
    driver.deactivate();
    driver.activate();
    driver.activate();
    // The second activate is delivered again in full, so a repeated state is not filtered out.
    EXPECT_EQ(log, (std::vector<std::string>{"app:deactivate", "stage:deactivate", "app:activate",
                                             "stage:activate", "app:activate", "stage:activate"}));
}

TEST_F(HeadlessDriverTest, AnInvokeCarriesItsReasonAndArguments) {
    std::string reason;
    std::optional<std::vector<std::string>> args;
    rt.application().addListener(InvokeEvent::INVOKE, ListenerKey::tagged(this, 1), [&](Event& e) {
        auto& inv = dynamic_cast<InvokeEvent&>(e);
        reason = inv.reason();
        args = inv.arguments();
    });
    driver.invoke(InvokeEvent::OPEN_URL, std::vector<std::string>{"game77://level?3"});
    EXPECT_EQ(reason, "openUrl");
    ASSERT_TRUE(args.has_value());
    EXPECT_EQ(*args, (std::vector<std::string>{"game77://level?3"}));
    // This invoke must replace the list kept from the first one with no value at all, so nothing
    // carries over.
    driver.invoke(InvokeEvent::STANDARD);
    EXPECT_EQ(reason, "standard");
    EXPECT_FALSE(args.has_value());
}

TEST_F(HeadlessDriverTest, TicksCountFramesAndNoticesRunEvenAtFrameRateZero) {
    // Kept as a reference, so lines traced later show up in it without asking again.
    auto& lines = driver.recordTrace();
    driver.post([] { trace("notice"); });
    EXPECT_EQ(driver.tick(3), 3);
    rt.stage().setFrameRate(0);
    driver.post([] { trace("frozen notice"); });
    // At rate 0 no frame is run, yet the posted notice still is, and the total frame count stays
    // at 3.
    EXPECT_EQ(driver.tick(2), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"notice", "frozen notice"}));
    EXPECT_EQ(rt.loop().frameCount(), 3u);
}

// The simulated world drops its driver before its runtime; a line traced while the
// runtime goes (here by an object the stage still holds) has no recorder left.
TEST(HeadlessDriverTeardownTest, LinesTracedAfterTheRecordingDriverHasGoneGoToStandardError) {
    struct TracesWhenDestroyed : Sprite {
        ~TracesWhenDestroyed() override { trace("gone with the stage"); }
    };
    Runtime::Options o;
    o.clipsFolder.reset();
    o.soundTable.reset();
    // Held by pointer so that the test can destroy the runtime and the driver at chosen moments.
    auto rt = std::make_unique<Runtime>(o);
    auto driver = std::make_unique<HeadlessDriver>(*rt);
    const auto& lines = driver->recordTrace();
    // The stage holds the sole reference, so the destructor's trace runs while rt is being reset
    // below.
    rt->stage().addChild(std::make_shared<TracesWhenDestroyed>());
    trace("while recording");
    EXPECT_EQ(lines, std::vector<std::string>{"while recording"});

    // The recorder goes before the capture starts, and lines is not read after this point.
    driver.reset();
    ::testing::internal::CaptureStderr();
    trace("after the driver");
    // Has to happen before the captured text is fetched, or the destructor's line would be missing
    // from it.
    rt.reset();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "after the driver\ngone with the stage\n");
}

// With no sink, a trace line reaches the terminal with no control byte left in it.
TEST(HeadlessDriverTeardownTest, ATraceLineOnStandardErrorHasItsControlBytesEscaped) {
    Runtime::Options o;
    o.clipsFolder.reset();
    o.soundTable.reset();
    auto rt = std::make_unique<Runtime>(o);
    ::testing::internal::CaptureStderr();
    // The literal is split after \x9b because a hex escape takes in all the hex digits that follow
    // it, and "1m" begins with one. The input holds a raw ESC, a lone 9B byte and the same control
    // in its two-byte form C2 9B. The backslash and the letter D0 A1 must come through unchanged.
    trace(
        "loop \x1b[2J\x9b\xC2\x9b"
        "1m\\ \xD0\xA1");
    rt.reset();
    // Traced after the runtime has gone, to show that the escaping does not depend on it.
    trace("no loop \x1b]0;x\x07");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "loop \\x1b[2J\\x9b\\xc2\\x9b"
              "1m\\ \xD0\xA1\nno loop \\x1b]0;x\\x07\n");
}

}  // namespace
}  // namespace engine

/*
 * Drives the level with drags, taps and exact frame counts, and checks what the picture, channel 3
 * and the event list show at each step. A win takes a drag of more than 100 pixels down, a tap on
 * z_cheese 70 frames later, a tap anywhere after 110 more and another after 330 more, then WIN
 * after 80. A press on the cheese that is released before such a drag loses. Each wait starts at
 * the action before it, so the order and length of the ticks in a test are part of what it checks.
 */
#include "game/levels/Level659.h"

#include <gtest/gtest.h>

#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_cheese at 560..720, 260..460.
constexpr engine::Point kAway{1000, 150};
constexpr engine::Point kOnCheese{640, 360};

class Level659Test : public testing::LevelPlay<Level659> {
protected:
    // The base call is qualified because this declaration hides the base function of the same
    // name.
    bool anyHandler() { return LevelPlay::anyHandler({"z_cheese"}); }
    // Gives the symbol only while the channel plays, so one comparison checks both that it sounds
    // and which sound it is.
    std::string channel3() const {
        auto ch = Zvuki::levelChannel();
        return ch->playing() ? ch->symbol() : "";
    }
    // Dragged and idle again, with the cheese taking presses.
    void dragged() {
        // The move itself completes the step, so the 70 frames count from here and the release in
        // between costs none.
        drag(kAway, 0, 101);
        driver.release();
        tick(70);
    }
};

TEST_F(Level659Test, ThePictureStartsOnItsFirstFrameWithTheCheeseTakingPresses) {
    ASSERT_EQ(layer1->numChildren(), 1u);
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    for (engine::Point p : {kAway, engine::Point{0, 0}, engine::Point{1279, 719},
                            engine::Point{60, 620}}) {  // on the hint, which takes none
        EXPECT_EQ(driver.press(p), level->picture());
        driver.release();
    }
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
    // Comes last and stays pressed, because releasing the cheese without a drag would move the
    // level to its losing picture.
    EXPECT_EQ(driver.pressOn("z_cheese", level->picture().get())->name(), "z_cheese");
}

TEST_F(Level659Test, DragCheeseAndTwoTapsWinWithTheExactDelays) {
    drag(kAway, 0, 101);
    EXPECT_EQ(frame(), 3);  // during the move, before the release
    EXPECT_EQ(started("s059_cut1"), 1);
    EXPECT_FALSE(anyHandler());
    driver.release();

    tick(69);
    tapOn("z_cheese");  // one frame early
    EXPECT_EQ(frame(), 3);
    tick(1);
    tap(kAway);  // only the cheese takes presses now
    EXPECT_EQ(frame(), 3);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    tapOn("z_cheese");
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(channel3(), "s059_cut2");
    tapOn("z_cheese");  // taken off by its own tap
    EXPECT_EQ(started("s059_cut2"), 1);

    tick(109);
    tap(kAway);
    EXPECT_EQ(frame(), 4);
    tick(1);
    tapOn("z_cheese");  // the press reaches the layer too: it is a tap anywhere
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(channel3(), "s059_test2");

    // One tap starts two sounds in turn: s059_test2 at once and s059_test21 170 frames later. The
    // next tap counts 160 frames after the second sound, so 330 after the tap that began it.
    tick(169);
    EXPECT_EQ(started("s059_test21"), 0);
    tick(1);
    EXPECT_EQ(channel3(), "s059_test21");
    tick(159);
    tap(kAway);
    EXPECT_EQ(frame(), 5);
    tick(1);
    tap(kAway);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s059_smeh"), 1);
    EXPECT_FALSE(anyHandler());

    tick(79);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::WIN});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(frame(), 6);
}

TEST_F(Level659Test, ADragOfExactlyAHundredPixelsDoesNothingAndOneMoreCompletesIt) {
    drag(kAway, 0, 100);
    EXPECT_EQ(frame(), 1);
    // The distance is measured from the press point and not per move: 100 + 1 = 101 passes the
    // limit, although this move is a single pixel.
    driver.moveBy(0, 1);
    EXPECT_EQ(frame(), 3);
}

TEST_F(Level659Test, APressElsewhereThatDoesNotDragDownDoesNothingAndTheDragCanBeTriedAgain) {
    struct Case {
        const char* what;
        double dx, dy;
    };
    for (const Case& c : {Case{"still", 0, 0}, Case{"up", 0, -300}, Case{"sideways", -600, 0},
                          Case{"down by 100", 0, 100}}) {
        // The cases share one level without a replay, since none of them may change its state. The
        // full drag after the loop shows that the failed tries left nothing behind.
        drag(kAway, c.dx, c.dy);
        driver.release();
        tick(200);
        EXPECT_EQ(frame(), 1) << c.what;
    }
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(heard.empty());
    drag(kAway, 0, 150);
    EXPECT_EQ(frame(), 3);
}

TEST_F(Level659Test, ADragThatBeginsOnTheCheeseSucceedsAndItsReleaseDoesNotLose) {
    drag(kOnCheese, 0, 101);
    EXPECT_EQ(frame(), 3);
    driver.release();
    // Longer than the 140 + 80 = 220 frames a loss needs, so a loss started by the release would
    // have been heard by now.
    tick(500);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s059_test1"), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level659Test, APressOnTheCheeseReleasedBeforeADragDownLoses) {
    struct Case {
        const char* what;
        double dx, dy;
    };
    for (const Case& c : {Case{"a tap", 0, 0}, Case{"moved down by 100", 0, 100},
                          Case{"moved up", 0, -250}, Case{"moved sideways", 400, 0}}) {
        SCOPED_TRACE(c.what);
        // Each case ends in a loss, which takes the handlers off, so the next one needs a fresh
        // level.
        replay();

        drag(kOnCheese, c.dx, c.dy);
        EXPECT_EQ(frame(), 1);
        driver.release();
        EXPECT_EQ(frame(), 2);
        EXPECT_EQ(channel3(), "s059_test1");
        EXPECT_TRUE(P::HINTS_BOO);
        EXPECT_FALSE(anyHandler());
        // The release starts s059_test1, s059_test11 follows at frame 140, and LOOSE comes 80
        // frames later, at frame 220.
        tick(139);
        EXPECT_EQ(started("s059_test11"), 0);
        tick(1);
        EXPECT_EQ(started("s059_test11"), 1);
        tick(79);
        EXPECT_TRUE(heard.empty());
        tick(1);
        EXPECT_EQ(heard, Events{AllEvents::LOOSE});
        tick(200);
        EXPECT_EQ(heard.size(), 1u);
    }
}

TEST_F(Level659Test, TheHintFollowsTheStepsAndLocksAtTheLaugh) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);  // step 0

    drag(kAway, 0, 101);
    driver.release();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);  // step 1

    tick(70);
    tapOn("z_cheese");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 4);  // step 2

    tick(110);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 4);  // still step 2

    // Covers 170 frames up to the second sound and 160 after it, the earliest moment the last tap
    // counts.
    tick(330);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level659Test, DestroyStopsChannelThreeAndNothingOfTheLevelRunsAgain) {
    dragged();
    tapOn("z_cheese");
    ASSERT_EQ(channel3(), "s059_cut2");
    // Destroyed during the 110-frame wait after the cheese tap, so a step is still pending. The
    // 500 frames below outlast it.
    level->destroy();
    EXPECT_EQ(channel3(), "");
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_EQ(level->picture(), nullptr);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_MOVE));
    tick(500);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

/*
 * Plays a level in which a seed is tapped four times, a downward drag of more than 100 pixels
 * follows, and a last tap wins. Tapping the seed once it is full grown loses instead. The tests
 * move the pointer and tick frames, then read picture frame, hint frame, sounds and events. Waits
 * matter: input made before the level is idle again is dropped, so the helpers include the exact
 * delay after each step. The full-grown stage gets the most attention, since the same press on the
 * seed can end as a drag or as a losing tap.
 */
#include "game/levels/Level665.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_seed at 560..720, 300..500.
constexpr engine::Point kAway{1000, 200};
// The middle of the seed: halfway between 560 and 720, and between 300 and 500.
constexpr engine::Point kOnSeed{640, 400};

class Level665Test : public testing::LevelPlay<Level665> {
protected:
    // The four growing taps, each once the level is idle again.
    void grow() {
        // The first three taps need 15 frames each and the fourth needs 55, hence the tap outside
        // the loop. The whole helper takes 3 * 15 + 55 = 100 frames.
        for (int i = 0; i < 3; ++i) {
            tapOn("z_seed");
            tick(15);
        }
        tapOn("z_seed");
        tick(55);
    }
    // Full grown, dragged, and idle again.
    void growAndDrag() {
        grow();
        // 101 is the shortest drag that works; at exactly 100 nothing happens yet.
        drag(kAway, 0, 101);
        driver.release();
        tick(40);
    }
    bool anyHandler() { return LevelPlay::anyHandler({"z_seed"}); }
};

TEST_F(Level665Test, ThePictureStartsOnItsFirstFrameWithOnlyTheSeedTakingPresses) {
    ASSERT_EQ(layer1->numChildren(), 1u);
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_EQ(driver.pressOn("z_seed", level->picture().get())->name(), "z_seed");
    driver.release();
    // Away from the seed the press falls to the picture itself, which does nothing with it.
    EXPECT_EQ(driver.press(kAway), level->picture());
    driver.release();
    EXPECT_EQ(driver.press({60, 620}), level->picture());  // the hint takes none
    driver.release();
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
}

TEST_F(Level665Test, FourTapsADragAndATapWinWithTheExactDelays) {
    const char* grows[] = {"s065_grow1", "s065_grow2", "s065_grow3", "s065_grow4"};
    for (int i = 0; i < 4; ++i) {
        tapOn("z_seed");
        // Tap i shows frame i + 2, so the four taps lead from frame 2 to frame 5.
        EXPECT_EQ(frame(), i + 2);
        EXPECT_EQ(started(grows[i]), 1) << grows[i];
        if (i < 3) {
            tick(14);
            tapOn("z_seed");  // one frame early: ignored
            EXPECT_EQ(frame(), i + 2);
            tick(1);
        }
    }
    // Four sounds for seven taps: the three early ones were silent too.
    EXPECT_EQ(sounds.size(), 4u);

    tick(54);
    // Long enough to succeed, but made in frame 54 of the 55 after the fourth tap.
    drag(kAway, 0, 150);  // the layer takes no presses yet
    driver.release();
    EXPECT_EQ(frame(), 5);
    tick(1);

    drag(kAway, 0, 101);
    // The drag takes effect during the move, before any release.
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s065_slide"), 1);
    driver.release();

    // The last tap counts from frame 40 after the drag; at 39 it leaves frame 7 in place.
    tick(39);
    tap(kAway);
    EXPECT_EQ(frame(), 7);
    tick(1);
    tap(kAway);
    EXPECT_EQ(frame(), 8);
    EXPECT_EQ(started("s065_smeh"), 1);
    EXPECT_FALSE(anyHandler());

    expectOutcomeIn(80, AllEvents::WIN);
    EXPECT_EQ(frame(), 8);
}

// Before each tap on the seed, a long drag and a tap elsewhere are tried. The frame must still be
// the one the earlier taps produced, for example 3 after two of them.
TEST_F(Level665Test, BeforeTheFourthTapPressesElsewhereAndDragsDoNothing) {
    for (int taps = 0; taps < 4; ++taps) {
        drag(kAway, 0, 300);
        driver.release();
        tap(kAway);
        EXPECT_EQ(frame(), taps + 1);
        tapOn("z_seed");
        tick(15);
    }
    EXPECT_EQ(sounds.size(), 4u);
}

TEST_F(Level665Test, WhenFullGrownAPressElsewhereWithoutADragDoesNothingAndTheDragCanBeTriedAgain) {
    grow();
    tap(kAway);
    drag(kAway, 0, 100);  // exactly 100 pixels: not yet
    EXPECT_EQ(frame(), 5);
    driver.release();
    // Upward and sideways distance do not count. The move after it puts the pointer 300 pixels to
    // the right at the height of the press, so the downward distance is 0.
    drag(kAway, 0, -200);  // up
    driver.move({kAway.x + 300, kAway.y});
    driver.release();
    EXPECT_EQ(frame(), 5);
    // Failed drags cost nothing: no loss is sent however long the player waits.
    tick(200);
    EXPECT_TRUE(heard.empty());

    // The distance is taken from the press and not from the latest move: 100 does nothing, and one
    // more pixel makes 101.
    drag(kAway, 0, 100);
    driver.moveBy(0, 1);
    EXPECT_EQ(frame(), 7);
}

// A release on the full-grown seed normally loses. Here the drag succeeds during the move, so by
// the time of the release the losing tap must already be disarmed, and its sound must not start.
TEST_F(Level665Test, ADragThatBeginsOnTheSeedSucceedsAndItsReleaseDoesNothing) {
    grow();
    drag(kOnSeed, 0, 101);
    EXPECT_EQ(frame(), 7);
    driver.release();
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s065_grow5"), 0);
    tick(40);
    // The last tap may land anywhere, so the seed is as good a place as another.
    tap(kOnSeed);
    EXPECT_EQ(frame(), 8);
    tick(80);
    EXPECT_EQ(heard, Events{AllEvents::WIN});
}

// The loss is decided on the release and not on the press, because until then the press could
// still turn into a drag. At 100 pixels it has not, so letting go counts as a tap.
TEST_F(Level665Test, TappingTheFullGrownSeedLoses) {
    grow();
    pressOn("z_seed");
    driver.moveBy(0, 100);  // not a drag yet
    EXPECT_EQ(frame(), 5);
    driver.release();
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s065_grow5"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());

    drag(kAway, 0, 200);  // every handler is off
    driver.release();
    tapOn("z_seed");
    EXPECT_EQ(frame(), 6);

    // The loss is sent 85 frames after the release.
    expectOutcomeIn(85, AllEvents::LOOSE);
}

TEST_F(Level665Test, TheHintFollowsTheStepsAndLocksAtTheLastTap) {
    askHint();
    // Step s is shown as hint frame s + 2, and frame 1 means no hint. The four seed taps share
    // step 0.
    EXPECT_EQ(hintFrame(), 2);  // step 0
    for (int i = 0; i < 3; ++i) {
        tapOn("z_seed");
        EXPECT_EQ(hintFrame(), 1) << "tap " << i + 1;  // the solved step takes it away ...
        EXPECT_FALSE(P::HINTS_BOO);                    // ... and re-arms the button
        askHint();
        EXPECT_EQ(hintFrame(), 2);  // still step 0
        tick(15);
    }
    tapOn("z_seed");
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 3);  // step 1: the drag
    tick(55);
    drag(kAway, 0, 101);
    driver.release();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 4);  // step 2: the last tap
    tick(40);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

// A loss clears the hint like a solved step does, but HINTS_BOO stays set because there is nothing
// left to hint at.
TEST_F(Level665Test, TheLossTakesAShownHintAwayAndLocksTheButton) {
    grow();
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tapOn("z_seed");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level665Test, DestroyWhileCountingTowardsTheWinLeavesNothingBehind) {
    growAndDrag();
    tap(kAway);
    level->destroy();
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_EQ(level->picture(), nullptr);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    // Well past the 80 frames after which the win would have been sent.
    tick(200);
    EXPECT_TRUE(heard.empty());
    // A second destroy, with the picture already null, must run through as well.
    level->destroy();
}

TEST_F(Level665Test, DestroyWhileTheDragIsAwaitedTakesTheLayerHandlersOff) {
    grow();
    // Makes sure the drag handlers really are on; otherwise the checks after destroy would prove
    // nothing.
    ASSERT_TRUE(layer1->hasEventListener(engine::MouseEvent::MOUSE_MOVE));
    level->destroy();
    for (const char* type : {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_UP,
                             engine::MouseEvent::MOUSE_MOVE})
        EXPECT_FALSE(layer1->hasEventListener(type)) << type;
    drag(kAway, 0, 200);
    driver.release();
    tick(100);
    // The four sounds are those of the growing taps, so the drag after destroy added none.
    EXPECT_EQ(sounds.size(), 4u);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

/*
 * Drives a level whose winning path is an upward drag that begins on z_star, followed by two taps
 * anywhere, 50 and 80 frames after the step before. A tap on z_brute before the drag loses, while
 * a tap on z_her only blocks input for 50 frames. The tests step the level frame by frame and
 * compare its picture, sounds and events just before and just after each limit.
 */
#include "game/levels/Level653.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

class Level653Test : public testing::LevelFixture<Level653> {
protected:
    // Up is negative y, and 101 pixels is the shortest distance that counts.
    void dragStarUp() {
        drag("z_star", 0, -101);
        driver.release();
    }
};

TEST_F(Level653Test, ThePictureStartsOnFrameOneWithItsThreeCharactersPressable) {
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    // The press on z_brute starts the losing path, which does not disturb this check: only the
    // object under each press is compared, and 60 frames is short of the 100 that lead to LOOSE.
    for (const char* name : {"z_her", "z_brute", "z_star"}) {
        EXPECT_EQ(driver.pressOn(name, root())->name(), name);
        driver.release();
        tick(60);  // past z_her's reaction
    }
}

TEST_F(Level653Test, DragTheStarUpThenTwoTapsWinWithTheExactDelays) {
    drag("z_star", 0, -101);
    EXPECT_EQ(frame(), 4);  // during the move
    EXPECT_EQ(started("s053_star"), 1);
    driver.release();

    tick(49);
    tapAway();  // the layer does not take presses yet
    EXPECT_EQ(frame(), 4);
    tick(1);
    tapAway();
    EXPECT_EQ(frame(), 5);
    EXPECT_TRUE(levelChannelPlays("s053_inlove"));

    tick(79);
    tapAway();  // one frame early
    EXPECT_EQ(frame(), 5);
    tick(1);
    tap("z_brute");  // anywhere, on the characters too
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s053_smeh"), 1);
    // Once the drag is done z_brute is just another place to tap, so neither his sound nor his
    // loss may appear.
    EXPECT_EQ(started("s053_brute"), 0);
    EXPECT_TRUE(P::HINTS_BOO);
    tapAway();
    EXPECT_EQ(started("s053_smeh"), 1);
    expectHeardAfter(90, {AllEvents::WIN});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level653Test, ADragOfExactlyAHundredPixelsDoesNothingAndOneMoreCompletesIt) {
    drag("z_star", 0, -100);
    EXPECT_EQ(frame(), 1);
    driver.moveBy(0, -1);
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level653Test, OnlyAnUpwardDragThatBeganOnTheStarCounts) {
    dragAway(0, -150);
    driver.release();
    drag("z_her", 0, -150);  // z_her's reaction, not a drag
    driver.release();
    tick(50);
    // Down 150, then right 150 and up 150: the press ends level with its start, so the last upward
    // move gains no distance.
    drag("z_star", 0, 150);
    driver.moveBy(150, -150);
    driver.release();
    driver.moveBy(0, -200);  // the release cleared the press
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(started("s053_star"), 0);
}

TEST_F(Level653Test, TappingTheBruteLoses) {
    tap("z_brute");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s053_brute"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    dragStarUp();  // every handler is off
    tap("z_her");
    EXPECT_EQ(frame(), 2);
    expectHeardAfter(100, {AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level653Test, TheCharactersReactionIgnoresPressesAndNeverCounts) {
    tap("z_her");
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s053_strah"), 1);
    // Input on frame 49 of the reaction is dropped, not stored: the single sound is still z_her's
    // own, and frame 50 returns the picture to 1.
    tick(49);
    tap("z_brute");
    drag("z_star", 0, -200);
    driver.release();
    tap("z_her");
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(sounds.size(), 1u);
    tick(1);
    EXPECT_EQ(frame(), 1);

    // Five full reactions, each waited out, show that z_her has no limit on taps, and the star can
    // still be dragged afterwards.
    for (int i = 0; i < 5; ++i) {
        tap("z_her");
        tick(50);
    }
    EXPECT_TRUE(heard.empty());
    dragStarUp();
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level653Test, AfterTheDragTheBruteNoLongerLoses) {
    dragStarUp();
    // Tried at once and again on the last blocked frame, so the whole wait after the drag is
    // covered at both ends.
    tap("z_brute");
    tick(49);
    tap("z_brute");
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s053_brute"), 0);
}

TEST_F(Level653Test, TheHintShowsStepZeroThenStepOneUntilTheLaugh) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    dragStarUp();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(50);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    // Both closing taps share one hint, so asking again after the first tap gives frame 3, not 4.
    // HINTS_BOO turns true only with the second.
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(80);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level653Test, DestroyStopsChannelThreeAndLeavesNothing) {
    dragStarUp();
    tick(50);
    tapAway();
    // The sound must be running before the destroy, or its silence afterwards would say nothing.
    ASSERT_TRUE(levelChannelPlays("s053_inlove"));
    expectCleanDestroy();
}

}  // namespace
}  // namespace game::levels

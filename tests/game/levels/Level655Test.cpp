/*
 * Follows a level where pressing z_dikobraz allows an upward drag, after which z_her needs five
 * quick taps and one last tap anywhere wins. Taps on z_dikobraz alternate between two states, and
 * only the one with frame 2 accepts the drag; the sixth tap loses. A run of taps on z_her also
 * loses if it pauses for 25 frames or if its first press lands elsewhere. The tests also follow
 * the looping sound, which starts, stops and changes on its own timing.
 */
#include "game/levels/Level655.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

class Level655Test : public testing::LevelFixture<Level655> {
protected:
    // Leaves the level ready for a drag, ten frames after the press. It works only from frame 1 or
    // frame 3; from frame 2 the same tap would lead to the second reaction.
    void firstReaction() {
        tap("z_dikobraz");
        tick(10);
    }
    void dragUp() {
        dragAway(0, -101);
        driver.release();
    }
    // Up to the moment z_her takes taps.
    void reachTapping() {
        firstReaction();
        dragUp();
        // z_her takes taps 100 frames after the drag.
        tick(100);
    }
    void tapHer(int n, int gap = 0) { tapRun("z_her", n, gap); }
};

TEST_F(Level655Test, ThePictureStartsOnFrameOneWithBothCharactersPressable) {
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_EQ(driver.pressOn("z_her", root())->name(), "z_her");
    driver.release();
    EXPECT_EQ(driver.pressOn("z_dikobraz", root())->name(), "z_dikobraz");
}

TEST_F(Level655Test, PorcupineDragFiveTapsAndATapWinWithTheExactDelays) {
    press("z_dikobraz");
    EXPECT_EQ(frame(), 2);  // the press alone, before the release
    EXPECT_EQ(started("s055_igol1"), 1);
    driver.release();
    tick(9);
    // A complete drag on frame 9 is dropped; the same drag succeeds below after one more frame.
    dragUp();  // one frame early
    EXPECT_EQ(frame(), 2);
    tick(1);

    dragAway(0, -101);
    EXPECT_EQ(frame(), 4);
    EXPECT_TRUE(levelChannelPlays("s055_vyder"));
    driver.release();
    // The loop starts 50 frames after the drag and z_her becomes live 50 frames after that, so the
    // sound alone does not mean that taps count.
    tick(49);
    EXPECT_FALSE(Zvuki::loopChannel()->playing());
    tick(1);
    EXPECT_TRUE(loopPlays("s055_kov1"));
    tick(49);
    tapHer(5);  // not live yet
    EXPECT_EQ(frame(), 4);
    tick(1);

    tapHer(5, 24);
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(started("s055_otbor"), 1);
    // The loop plays for 40 frames after the fifth tap, is silent for 25, then returns with the
    // other sound. The closing tap is accepted 50 frames later, 40 + 25 + 50 = 115 after the fifth
    // tap.
    tick(39);
    EXPECT_TRUE(loopPlays("s055_kov1"));
    tick(1);
    EXPECT_FALSE(Zvuki::loopChannel()->playing());
    tick(24);
    EXPECT_FALSE(Zvuki::loopChannel()->playing());
    tick(1);
    EXPECT_TRUE(loopPlays("s055_kov2"));
    tick(49);
    tapAway();  // one frame early
    EXPECT_EQ(frame(), 5);
    tick(1);

    tap("z_her");  // anywhere, on the characters too
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s055_smeh"), 1);
    EXPECT_FALSE(Zvuki::loopChannel()->playing());
    EXPECT_TRUE(P::HINTS_BOO);
    tapAway();
    EXPECT_EQ(started("s055_smeh"), 1);
    expectHeardAfter(80, {AllEvents::WIN});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level655Test, ADragOfExactlyAHundredPixelsDoesNothingAndOneMoreCompletesIt) {
    firstReaction();
    dragAway(0, -100);
    EXPECT_EQ(frame(), 2);
    driver.moveBy(0, -1);
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level655Test, BeforeTheFirstReactionNoDragCounts) {
    dragAway(0, -150);
    driver.release();
    tick(100);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Level655Test, APressOnThePorcupineThatMovesUpIsTheDragNotASecondReaction) {
    firstReaction();
    drag("z_dikobraz", 0, -101);
    driver.release();
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s055_igol2"), 0);
}

TEST_F(Level655Test, ASecondTapOnThePorcupineNeedsTheReleaseAndLeadsBackToTheFirst) {
    firstReaction();
    press("z_dikobraz");
    // The first reaction comes with the press, but the second waits for the release, because this
    // press could still turn into a drag.
    EXPECT_EQ(frame(), 2);
    driver.release();
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s055_igol2"), 1);
    tick(9);
    press("z_dikobraz");  // one frame early
    driver.release();
    EXPECT_EQ(started("s055_igol1"), 1);
    tick(1);
    // After an even number of taps the level is on frame 3, where drags are ignored; an odd tap
    // must bring frame 2 back first.
    dragUp();  // no drag from an even state
    tick(100);
    EXPECT_EQ(frame(), 3);  // stays until the next press on the porcupine
    press("z_dikobraz");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s055_igol1"), 2);
    driver.release();
    tick(10);
    dragUp();
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level655Test, APressElsewhereReleasedWithoutADragIsNoSecondReaction) {
    firstReaction();
    tapAway();
    tick(100);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s055_igol2"), 0);
}

TEST_F(Level655Test, TheSixthTapOnThePorcupineLoses) {
    // Two rounds of two taps make four, the next reaction is the fifth, and the tap after it is
    // the sixth. The second sound belongs to taps 2, 4 and 6, hence the count of 3.
    for (int i = 0; i < 2; ++i) {
        firstReaction();
        tap("z_dikobraz");
        tick(10);
    }
    firstReaction();
    EXPECT_FALSE(P::HINTS_BOO);
    tap("z_dikobraz");
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s055_igol2"), 3);
    EXPECT_TRUE(P::HINTS_BOO);
    dragUp();  // every handler is off
    tap("z_dikobraz");
    EXPECT_EQ(frame(), 3);
    expectHeardAfter(45, {AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level655Test, ATapTwentyFourFramesAfterThePreviousOneContinuesTheRun) {
    reachTapping();
    // The gap lies between taps and not after the last one; otherwise the 24 frames below would
    // make a pause of 48 and lose.
    tapHer(4, 24);
    tick(24);
    EXPECT_TRUE(heard.empty());
    tap("z_her");
    EXPECT_EQ(frame(), 5);
}

TEST_F(Level655Test, ARunThatPausesTwentyFiveFramesLosesAtOnceOnTheDraggedFrame) {
    reachTapping();
    tapHer(4, 24);
    // The loss has no picture and no delay of its own: LOOSE arrives on the 25th frame while frame
    // 4 stays.
    expectHeardAfter(25, {AllEvents::LOOSE});
    EXPECT_EQ(frame(), 4);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_TRUE(loopPlays("s055_kov1"));  // plays on until the clean-up
    tap("z_her");
    tick(500);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level655Test, AFirstPressElsewhereInTheTappingStepLosesOnItsRelease) {
    reachTapping();
    pressAway();
    // Holding the press for 100 frames changes nothing; the release decides, and LOOSE is heard on
    // that same call.
    tick(100);
    EXPECT_TRUE(heard.empty());
    driver.release();
    EXPECT_EQ(heard, Events{AllEvents::LOOSE});
    EXPECT_EQ(frame(), 4);
    EXPECT_TRUE(P::HINTS_BOO);
    tapHer(5);
    tick(500);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level655Test, AFirstPressOnTheCharacterHeldTwentyFiveFramesLapsesTheWindow) {
    reachTapping();
    // The 25 frames run from the press, not from the release, so one long press is a pause like
    // any other.
    press("z_her");
    expectHeardAfter(25, {AllEvents::LOOSE});
    driver.release();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level655Test, OnceTheRunHasBegunPressesElsewhereNeitherLoseNorBreakIt) {
    reachTapping();
    tap("z_her");
    tick(10);
    // The two taps on z_her are 10 + 10 = 20 frames apart, inside the limit of 24. The tap
    // elsewhere adds nothing to the run, which ends with 1 + 4 = 5.
    tapAway();
    tick(10);
    tapHer(4, 10);
    EXPECT_EQ(frame(), 5);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level655Test, TheHintFollowsTheReactionsAndTheSteps) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    firstReaction();
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 3);  // step 1: the drag
    // The second reaction goes back to the earlier state, so the hint returns from step 1 to step
    // 0 as well.
    tap("z_dikobraz");
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 2);  // step 0 again
    tick(10);
    firstReaction();
    dragUp();
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(100);
    tapHer(5);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 5);
    tick(115);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level655Test, DestroyStopsChannelThreeAndTheLoopAndLeavesNothing) {
    firstReaction();
    dragUp();
    // Sixty frames is past the 50 at which the loop starts, so both channels are sounding when the
    // level is destroyed.
    tick(60);
    ASSERT_TRUE(levelChannelPlays("s055_vyder"));
    ASSERT_TRUE(loopPlays("s055_kov1"));
    expectCleanDestroy();
}

}  // namespace
}  // namespace game::levels

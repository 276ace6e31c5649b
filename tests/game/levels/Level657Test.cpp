/*
 * Checks a level played in a fixed order: a tap on z_head, a 50-frame hold on z_leg, five quick
 * taps on z_head and a closing tap anywhere. In each step only the expected target answers, after
 * a wait that the tests measure to the frame. Letting go of z_leg early leaves only a tap that
 * leads to the loss; pausing for 25 frames in the run, or pressing elsewhere before it begins,
 * loses by another picture.
 */
#include "game/levels/Level657.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

class Level657Test : public testing::LevelFixture<Level657> {
protected:
    // Head tapped, leg held: the head takes the rapid taps from now on.
    void reachTapping() {
        tap("z_head");
        // z_leg becomes live 25 frames after the tap, the hold lasts 50, and z_head takes taps 50
        // frames after the hold succeeds. The release in between has no effect.
        tick(25);
        press("z_leg");
        tick(50);
        driver.release();
        tick(50);
    }
    void tapHead(int n, int gap = 0) { tapRun("z_head", n, gap); }
};

TEST_F(Level657Test, ThePictureStartsOnFrameOneWithNoHandlerOnTheLayer) {
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    // The first step listens on z_head alone, so presses on z_leg or on empty space cause no
    // sound.
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    EXPECT_EQ(driver.pressOn("z_leg", root())->name(), "z_leg");
    driver.release();
    tapAway();
    tick(100);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Level657Test, HeadLegFiveTapsAndATapWinWithTheExactDelays) {
    tap("z_head");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s057_turn"), 1);
    tick(24);
    tap("z_leg");  // one frame early: the leg is not live
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(sounds.size(), 1u);
    tick(1);

    press("z_leg");
    // The hold succeeds with the button still down, on its 50th frame, going from frame 2 to 5;
    // frames 3 and 4 belong to the failed hold.
    expectFrameAfter(50, 2, 5);
    EXPECT_EQ(started("s057_wow"), 1);
    driver.release();  // after the hold: nothing
    EXPECT_EQ(started("s057_tyan"), 0);

    tick(49);
    tap("z_head");  // one frame early
    tapAway();
    EXPECT_EQ(frame(), 5);
    // The two sounds are those of the head tap and of the hold, so the early taps were silent.
    EXPECT_EQ(sounds.size(), 2u);
    tick(1);

    // Gaps of 24 frames are the longest a run allows; 25 would lose.
    tapHead(5, 24);
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s057_nosok"), 1);
    tick(34);
    tapAway();
    EXPECT_EQ(frame(), 7);
    tick(1);
    tap("z_head");  // anywhere, on the head too
    EXPECT_EQ(frame(), 8);
    EXPECT_EQ(started("s057_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    tapAway();
    EXPECT_EQ(started("s057_smeh"), 1);
    expectHeardAfter(80, {AllEvents::WIN});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level657Test, LettingGoOfTheLegOneFrameEarlyLeavesOnlyALosingTap) {
    tap("z_head");
    tick(25);
    press("z_leg");
    tick(49);
    driver.release();
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s057_tyan"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    tick(1);
    EXPECT_EQ(frame(), 3);  // the success value never comes

    // The release was one frame ago, so these 28 make 29 and the next one makes 30, when a tap is
    // accepted.
    tick(28);
    tapAway();  // one frame early
    tap("z_head");
    EXPECT_EQ(frame(), 3);
    tick(1);
    tick(300);  // the level waits for the press
    EXPECT_TRUE(heard.empty());
    tap("z_leg");
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s057_grust"), 1);
    tapAway();
    EXPECT_EQ(started("s057_grust"), 1);
    expectHeardAfter(65, {AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level657Test, BeforeTheHoldOnlyTheLegAnswers) {
    tap("z_head");
    tick(25);
    tapAway();
    tap("z_head");
    // Held for 100 frames, twice the length needed, to show that a hold counts only on z_leg.
    press("z_head");
    tick(100);
    driver.release();
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(Level657Test, TheHeadIgnoresTapsWhileTheLegIsHeldAndAfterwards) {
    tap("z_head");
    tick(25);
    press("z_leg");
    tick(50);
    driver.release();
    // Ten frames after the hold is too early for z_head, which needs 50, and a full run of five
    // taps leaves no trace.
    tick(10);
    tapHead(5, 5);
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(Level657Test, ATapTwentyFourFramesAfterThePreviousOneContinuesTheRun) {
    reachTapping();
    tapHead(4, 24);
    tick(24);
    tap("z_head");
    EXPECT_EQ(frame(), 7);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level657Test, ARunThatPausesTwentyFiveFramesLoses) {
    reachTapping();
    tapHead(4, 24);
    // The picture changes on the 25th frame after the last tap, and LOOSE follows 65 frames later.
    expectFrameAfter(25, 5, 6);
    EXPECT_EQ(started("s057_fuu"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    tap("z_head");
    expectHeardAfter(65, {AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level657Test, APressElsewhereBeforeTheFirstHeadTapLosesOnItsRelease) {
    reachTapping();
    pressAway();
    // The press alone does not lose, however long it lasts; its release does.
    tick(100);
    EXPECT_EQ(frame(), 5);
    driver.release();
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s057_fuu"), 1);
    tapHead(5);
    EXPECT_EQ(frame(), 6);
    expectHeardAfter(65, {AllEvents::LOOSE});
}

TEST_F(Level657Test, APressElsewhereDuringARunIsIgnoredAndDoesNotBreakIt) {
    reachTapping();
    tap("z_head");
    tick(10);
    // With one tap already on z_head, a press elsewhere no longer loses. The pause is 10 + 10 = 20
    // frames, so the next four taps complete the five.
    tapAway();
    tick(10);
    tapHead(4, 10);
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s057_fuu"), 0);
}

TEST_F(Level657Test, TheHintFollowsTheFourSteps) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    tap("z_head");
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(25);
    press("z_leg");
    tick(50);
    EXPECT_EQ(hintFrame(), 1);
    // Asked while z_leg is still pressed: the step ended when the hold succeeded, so the next hint
    // is already available.
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    driver.release();
    tick(50);
    tapHead(5);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 5);
    tick(35);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level657Test, DestroyDuringARunLeavesNothing) {
    reachTapping();
    // Three of the five taps leave the run open, with its 25-frame limit still counting when the
    // level is destroyed; no loss may be heard from it.
    tapHead(3, 5);
    expectCleanDestroy();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

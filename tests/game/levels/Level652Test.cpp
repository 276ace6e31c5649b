/*
 * Plays a level built around a shield and a character through simulated presses, drags and frame
 * ticks, and checks picture frames, sounds and events. The winning path is a downward drag, a tap
 * on the shield, a 50-frame hold on z_her and a last tap anywhere, with a wait between steps in
 * which early input has no effect. Two paths lose: three taps on the shield before the drag, or a
 * hold that is let go early or made elsewhere. The tests read the level through the fixture's
 * records of sounds and events and through the shared flag HINTS_BOO, which turns true once the
 * outcome is settled.
 */
#include "game/levels/Level652.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

class Level652Test : public testing::LevelFixture<Level652> {
protected:
    // Drag, wait, tap the shield, wait: z_her takes the hold from now on.
    void reachHold() {
        // A drag counts from 101 pixels, and the shield takes its next tap 50 frames later;
        // shorter waits here would leave the level in an earlier step.
        dragAway(0, 101);
        driver.release();
        tick(50);
        tap("z_shit");
        tick(30);
    }
};

TEST_F(Level652Test, ThePictureStartsOnFrameOneWithBothCharactersPressable) {
    ASSERT_EQ(layer1->numChildren(), 1u);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    for (const char* name : {"z_shit", "z_her"}) {
        EXPECT_EQ(driver.pressOn(name, root())->name(), name);
        driver.release();
    }
    // Far longer than the ten frames a strike on the shield lasts, so the picture is back on frame
    // 1, and one strike is too few to send an event.
    tick(300);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level652Test, DragTapShieldHoldAndTapWinWithTheExactDelays) {
    dragAway(0, 101);
    EXPECT_EQ(frame(), 3);  // during the move, before the release
    EXPECT_EQ(started("s052_slide"), 1);
    driver.release();

    // Ticks of 49 and 1 put one tap on each side of the 50-frame limit. The early tap must neither
    // advance the picture nor count as a strike.
    tick(49);
    tap("z_shit");  // one frame early
    EXPECT_EQ(frame(), 3);
    tick(1);
    tap("z_shit");
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s052_pick"), 1);
    tap("z_shit");  // it answers once
    EXPECT_EQ(started("s052_pick"), 1);

    tick(29);
    press("z_her");  // not live yet
    driver.release();
    EXPECT_EQ(frame(), 4);
    tick(1);

    press("z_her");
    // The hold succeeds while the button is still down, on its 50th frame, and jumps from frame 4
    // to 6; frame 5 belongs to the failed hold.
    expectFrameAfter(50, 4, 6);
    EXPECT_EQ(started("s052_dung"), 1);
    driver.release();  // the hold has succeeded: letting go changes nothing
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s052_siren"), 0);

    tick(99);
    tapAway();  // one frame early
    EXPECT_EQ(frame(), 6);
    tick(1);
    tapAway();
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s052_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    tapAway();
    EXPECT_EQ(started("s052_smeh"), 1);
    expectHeardAfter(80, {AllEvents::WIN});
    // Waits well past the win to show that no second event follows the first.
    tick(500);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level652Test, ADragOfExactlyAHundredPixelsDoesNothingAndOneMoreCompletesIt) {
    dragAway(0, 100);
    EXPECT_EQ(frame(), 1);
    // Continues the same press, so the distance is measured from where it began: 100 + 1 = 101,
    // just over the limit.
    driver.moveBy(0, 1);
    EXPECT_EQ(frame(), 3);
}

TEST_F(Level652Test, OnlyADownwardDragCounts) {
    dragAway(0, -150);
    driver.move({400, 300});
    driver.release();
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Level652Test, APressOnTheShieldThatMovesFarEnoughIsTheDragNotAStrike) {
    // A press on the shield can become either action. The drag completes during the move, and the
    // strike would come only with a release that had no drag before it.
    drag("z_shit", 0, 101);
    driver.release();
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s052_jump"), 0);
    tick(50);
    tap("z_shit");  // the step after the drag, not a strike
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level652Test, APressElsewhereReleasedWithoutADragDoesNothing) {
    tapAway();
    tap("z_her");
    tick(100);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Level652Test, ThreeTapsOnTheShieldBeforeTheDragLose) {
    tap("z_shit");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s052_jump"), 1);
    tick(9);
    tap("z_shit");  // during the reaction: ignored
    EXPECT_EQ(started("s052_jump"), 1);
    tick(1);
    EXPECT_EQ(frame(), 1);

    // The second strike leaves HINTS_BOO false; the third sets it at the tap itself, 40 frames
    // before LOOSE is heard.
    tap("z_shit");
    tick(10);
    EXPECT_FALSE(P::HINTS_BOO);
    tap("z_shit");
    EXPECT_EQ(started("s052_jump"), 3);
    EXPECT_EQ(frame(), 2);
    EXPECT_TRUE(P::HINTS_BOO);
    dragAway(0, 200);  // every handler is off
    driver.release();
    EXPECT_EQ(frame(), 2);
    expectHeardAfter(40, {AllEvents::LOOSE});
    // The losing strike keeps its picture, unlike the first two, which return to frame 1 after ten
    // frames.
    EXPECT_EQ(frame(), 2);
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level652Test, TwoStrikesDoNotPreventTheDrag) {
    for (int i = 0; i < 2; ++i) {
        tap("z_shit");
        tick(10);
    }
    dragAway(0, 101);
    EXPECT_EQ(frame(), 3);
}

TEST_F(Level652Test, AfterTheDragOnlyTheShieldAnswers) {
    dragAway(0, 101);
    driver.release();
    tick(50);
    // The shield is live by now, so these inputs prove that other places are ignored in this step,
    // not merely that it is too early.
    tapAway();
    dragAway(0, 200);
    driver.release();
    tap("z_her");
    tick(100);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s052_jump"), 0);
    EXPECT_EQ(started("s052_siren"), 0);
}

// One way of failing the hold: where the press lands and how many frames it lasts before the
// release.
struct HoldLoss {
    const char* name;
    bool onHer;
    // On z_her this must stay below 50, since the hold would succeed on that frame. Elsewhere any
    // length loses, which the 200-frame case shows.
    int heldFrames;
};

class Level652HoldLossTest : public Level652Test, public ::testing::WithParamInterface<HoldLoss> {};

TEST_P(Level652HoldLossTest, InTheHoldStepAnEarlyOrMisplacedReleaseLoses) {
    reachHold();
    if (GetParam().onHer)
        press("z_her");
    else
        pressAway();
    tick(GetParam().heldFrames);
    EXPECT_EQ(frame(), 4);  // nothing until the release
    driver.release();
    EXPECT_EQ(frame(), 5);
    EXPECT_TRUE(levelChannelPlays("s052_siren"));
    EXPECT_TRUE(P::HINTS_BOO);
    // Held for 60 frames, longer than a winning hold, to show that a second try is not accepted.
    // These frames also count towards the loss: 60 + 59 + 1 = 120.
    press("z_her");  // every handler is off
    tick(60);
    driver.release();
    EXPECT_EQ(frame(), 5);
    tick(59);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::LOOSE});
}

// The name becomes the suffix of each generated test, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Releases, Level652HoldLossTest,
                         ::testing::Values(HoldLoss{"HerAtOnce", true, 0},
                                           HoldLoss{"HerOneFrameEarly", true, 49},
                                           HoldLoss{"ElsewhereAtOnce", false, 0},
                                           HoldLoss{"ElsewhereHeldLong", false, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level652Test, TheHintFollowsTheFourSteps) {
    // Frame 1 means no hint is shown, and step n shows frame n + 2. Completing a step puts the
    // hint back to frame 1 until it is asked for again.
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    dragAway(0, 101);
    driver.release();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);

    tick(50);
    tap("z_shit");
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 4);

    tick(30);
    press("z_her");
    tick(50);
    driver.release();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 5);

    tick(100);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level652Test, DestroyAfterAFailedHoldSilencesTheSirenAndLeavesNothing) {
    reachHold();
    press("z_her");
    driver.release();
    // Without a siren playing at this point, the destroy check below would prove nothing about
    // stopping it.
    ASSERT_TRUE(levelChannelPlays("s052_siren"));
    expectCleanDestroy();
}

TEST_F(Level652Test, DestroyWhileCountingTowardsTheWinProducesNoWin) {
    reachHold();
    press("z_her");
    tick(50);
    driver.release();
    tick(100);
    // This tap starts the 80 frames that lead to WIN; the level is destroyed before they have
    // passed.
    tapAway();
    expectCleanDestroy();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

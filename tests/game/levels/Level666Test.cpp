/*
 * Plays a level won by holding the press on z_tarakan for 45 frames, making five presses within a
 * 150-frame window and tapping once more. A release before frame 45 is a short press that has to
 * be answered with a tap, and the tap after the third one loses. The tests drive pointer and frame
 * loop together, since what a release means depends on how many frames have passed since the
 * press. Sounds on the shared level channel and the static HINTS_BOO flag are checked besides the
 * picture and the events.
 */
#include "game/levels/Level666.h"

#include <gtest/gtest.h>

#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_tarakan at 580..700, 300..420.
constexpr engine::Point kAway{1000, 200};
// The middle of z_tarakan, whose sides run from 580 to 700 and from 300 to 420.
constexpr engine::Point kOnTarakan{640, 360};

class Level666Test : public testing::LevelPlay<Level666> {
protected:
    // The hold, released afterwards; answers with the window not yet open.
    void hold() {
        // The success comes in frame 45 while the pointer is still down, so the release after it
        // has no effect.
        pressOn("z_tarakan");
        tick(45);
        driver.release();
    }
    // The hold and the 35 frames until the window opens.
    void holdAndOpenTheWindow() {
        hold();
        tick(35);
    }
    // Alternates between z_tarakan and the empty area, starting on the former, because presses in
    // the window count wherever they land. No frames pass between them.
    void pressesAnywhere(int n) {
        for (int i = 0; i < n; ++i)
            tap(i % 2 ? kAway : kOnTarakan);
    }
    // A short press released after the given frames, and the tap that answers it
    // once the level is idle again.
    void shortPressAndTap(int heldFrames = 5) {
        pressOn("z_tarakan");
        tick(heldFrames);
        driver.release();
        // Twenty frames after the release are enough for a hold of any length: the level is idle
        // 20 frames after the press, or at the release if that comes later.
        tick(20);
        tapOn("z_tarakan");
    }
    bool anyHandler() { return LevelPlay::anyHandler({"z_tarakan"}); }
    // Checks the symbol as well as the playing state, as another sound on the same channel would
    // satisfy the latter alone.
    bool channel3Plays(const char* symbol) {
        return Zvuki::levelChannel()->playing() && Zvuki::levelChannel()->symbol() == symbol;
    }
};

TEST_F(Level666Test, ThePictureStartsOnItsFirstFrameWithTheHintAtStepOne) {
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    // Presses on the layer matter only in the window and for the last tap, but releases must be
    // caught from the start to end a hold.
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    askHint();
    // Frame 3 stands for step 1, the hold. Step 0 is kept for answering a short press.
    EXPECT_EQ(hintFrame(), 3);
}

TEST_F(Level666Test, TheHoldFivePressesAndATapWinWithTheExactDelays) {
    pressOn("z_tarakan");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s066_hlop1"), 1);
    tick(44);
    EXPECT_EQ(frame(), 2);
    tick(1);
    EXPECT_EQ(frame(), 4);
    EXPECT_TRUE(channel3Plays("s066_oret"));
    driver.release();  // after the success: changes nothing
    EXPECT_EQ(frame(), 4);

    // Two delays run from the success: the achievement event after 30 frames and the window after
    // 35.
    tick(29);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
    tick(4);
    pressesAnywhere(4);  // before the window opens: not counted
    tick(1);
    // Were the four presses made at frame 34 counted, the first of these would be the fifth and
    // frame 5 would show.
    pressesAnywhere(4);
    EXPECT_EQ(frame(), 4);
    tick(100);
    // A hundred frames into the window, so still in time.
    pressesAnywhere(1);
    EXPECT_EQ(frame(), 5);
    EXPECT_TRUE(channel3Plays("s066_fin"));

    // The last tap is accepted from frame 85 after the fifth press.
    tick(84);
    tap(kAway);  // five presses made: nothing more counts
    EXPECT_EQ(frame(), 5);
    tick(1);
    tap(kAway);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s066_smeh"), 1);
    EXPECT_FALSE(anyHandler());

    expectOutcomeIn(80, AllEvents::WIN);
    EXPECT_EQ(heard, (Events{AllEvents::ACH_IN_LEVEL, AllEvents::WIN}));
}

TEST_F(Level666Test, AReleaseBeforeTheFortyFifthFrameIsAShortPressThatIdlesAtItsOwnTime) {
    struct Case {
        int releasedAfter;  // frames after the press
        int idleAfter;      // frames after the press
    };
    // Idle is the later of frame 20 and the release. Released after 1 or 19 frames, the level
    // still waits until 20; released after 20 or 44, it takes the tap in the very frame of the
    // release.
    for (Case c : {Case{1, 20}, Case{19, 20}, Case{20, 20}, Case{44, 44}}) {
        SCOPED_TRACE(c.releasedAfter);
        replay();

        pressOn("z_tarakan");
        tick(c.releasedAfter);
        driver.release();
        EXPECT_EQ(frame(), 2);
        if (c.idleAfter > c.releasedAfter) {
            // For a release after 1 frame this ticks 18, which puts the tap at frame 19.
            tick(c.idleAfter - c.releasedAfter - 1);
            tapOn("z_tarakan");
            EXPECT_EQ(frame(), 2);  // one frame early: ignored
            tick(1);
        }
        tapOn("z_tarakan");
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(started("s066_hlop2"), 1);
        // The release must have cancelled the success due at frame 45, or its sound would start
        // during this wait.
        tick(50);  // well past the frame the success would have come
        EXPECT_EQ(started("s066_oret"), 0);
        EXPECT_EQ(frame(), 3);
    }
}

TEST_F(Level666Test, TheTapAfterTheThirdShortPressLoses) {
    for (int round = 0; round < 2; ++round) {
        shortPressAndTap();
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(started("s066_hlop2"), round + 1);
        // After the answering tap 15 frames must pass before another hold can begin; this press
        // comes at 14.
        tick(14);
        pressOn("z_tarakan");  // one frame before a new hold can be tried: ignored
        driver.release();
        EXPECT_EQ(frame(), 3);
        tick(1);
    }
    pressOn("z_tarakan");
    tick(5);
    EXPECT_FALSE(P::HINTS_BOO);
    // The third release settles the loss, so HINTS_BOO is set here and not at the tap that carries
    // it out.
    driver.release();
    EXPECT_TRUE(P::HINTS_BOO);  // only the losing tap is left
    tick(20);
    // No timer runs at this point; the loss has to be triggered by the player.
    tick(500);
    EXPECT_TRUE(heard.empty());  // the level waits for it

    tapOn("z_tarakan");
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s066_hlop2"), 3);
    EXPECT_FALSE(anyHandler());
    expectOutcomeIn(50, AllEvents::LOOSE);
}

// Two short presses, one of 5 and one of 30 frames, use up no part of the later hold: it still
// takes 45 frames and leads to the usual win.
TEST_F(Level666Test, AHoldAfterTwoShortPressesStillWins) {
    shortPressAndTap();
    tick(15);
    shortPressAndTap(30);
    tick(15);
    holdAndOpenTheWindow();
    pressesAnywhere(5);
    tick(85);
    tap(kAway);
    tick(80);
    EXPECT_EQ(heard, (Events{AllEvents::ACH_IN_LEVEL, AllEvents::WIN}));
}

TEST_F(Level666Test, TooFewPressesInTheWindowLoseAndTheWindowDoesNotRestart) {
    holdAndOpenTheWindow();
    pressesAnywhere(2);
    // The window runs for 150 frames from its opening. If presses restarted it, the two made at
    // frame 140 would keep it open far beyond the check at 150.
    tick(140);
    pressesAnywhere(2);
    tick(9);  // the window's last frame
    EXPECT_FALSE(P::HINTS_BOO);
    tick(1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    pressesAnywhere(1);
    EXPECT_EQ(frame(), 4);
    // The loss is sent 35 frames after the window closes, with the picture still on frame 4.
    expectOutcomeIn(35, AllEvents::LOOSE);
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level666Test, AFifthPressInTheWindowsLastFrameCounts) {
    holdAndOpenTheWindow();
    pressesAnywhere(4);
    // Frame 149 is the last one that counts. The long wait afterwards shows that the fifth press
    // also cancelled the closing of the window, as no loss arrives.
    tick(149);
    pressesAnywhere(1);
    EXPECT_EQ(frame(), 5);
    tick(200);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
}

// The release handler sits on the layer and so also hears releases that belong to presses
// elsewhere. If those were taken for short presses, the limit of three would be reached here and
// the hold at the end would fail.
TEST_F(Level666Test, BeforeTheHoldPressesElsewhereDoNothing) {
    tap(kAway);
    tick(100);
    EXPECT_EQ(frame(), 1);
    shortPressAndTap();
    tick(15);
    drag(kAway, 0, 200);
    driver.release();
    tap(kAway);
    EXPECT_EQ(frame(), 3);
    // One sound for the short press and one for its answer; the moves elsewhere added none.
    EXPECT_EQ(sounds.size(), 2u);
    hold();  // the releases elsewhere counted no short press
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level666Test, TheHintFollowsTheShortPressesAndTheirTaps) {
    pressOn("z_tarakan");
    tick(5);
    driver.release();
    askHint();
    EXPECT_EQ(hintFrame(), 2);  // step 0: answer the short press
    tick(20);
    tapOn("z_tarakan");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);  // step 1 again: the hold
}

// Unlike the other solved steps, a successful hold does not take a shown hint away. It switches
// the hint to the picture of step 2 and leaves HINTS_BOO set until the five presses are made.
TEST_F(Level666Test, AHintShownWhenTheHoldSucceedsTurnsIntoStepTwoAndStaysLocked) {
    askHint();
    hold();
    EXPECT_EQ(hintFrame(), 4);
    EXPECT_TRUE(P::HINTS_BOO);
    tick(35);
    pressesAnywhere(5);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 5);  // step 3: the last tap
    tick(85);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level666Test, WithoutAShownHintTheHoldOnlyMovesTheStep) {
    hold();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    // The step moved on even though nothing was displayed, so asking now shows frame 4.
    askHint();
    EXPECT_EQ(hintFrame(), 4);
}

TEST_F(Level666Test, DestroyStopsChannelThreeAndNothingOfTheLevelRunsAgain) {
    hold();
    ASSERT_TRUE(channel3Plays("s066_oret"));
    // By now the achievement event has been sent, at frame 30, and the window has just put its
    // press handler on the layer.
    tick(35);
    ASSERT_TRUE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    level->destroy();
    EXPECT_FALSE(Zvuki::levelChannel()->playing());
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    pressesAnywhere(5);
    // Longer than the 150-frame window plus the 35 frames to the loss, so neither may still be
    // counting.
    tick(400);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
}

TEST_F(Level666Test, DestroyBeforeTheAchievementMomentSendsNone) {
    hold();
    // One frame before the achievement event is due.
    tick(29);
    level->destroy();
    tick(100);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

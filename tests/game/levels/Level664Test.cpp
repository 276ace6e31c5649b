/*
 * Drives a level the way a player would, through presses and frame ticks, and checks picture
 * frame, hint frame, sounds and sent events after each move. The winning path is a tap on the
 * character, five presses, five cat taps and a last tap, with a fixed wait between the stages.
 * Delays are pinned from both sides: a move or check one frame early must show no change, and the
 * next frame must show it. The fixture's helpers tick the same loop the level counts on, so their
 * waits add up with those in the tests.
 */
#include "game/levels/Level664.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_vexel at 300..460, 260..460 and z_cat at
// 820..1020, 300..460.
constexpr engine::Point kAway{640, 100};

class Level664Test : public testing::LevelPlay<Level664> {
protected:
    // Hides the base's function of the same name, so the call must spell out the base to reach it.
    bool anyHandler() { return LevelPlay::anyHandler({"z_vexel", "z_cat"}); }
    // Sets the character off and waits until the presses count.
    void setOff() {
        // The tap is frame 0; presses count from frame 25 on, so a shorter wait would lose the
        // first one.
        tapOn("z_vexel");
        tick(25);
    }
    // `n` presses away, `gap` frames apart.
    void presses(int n, int gap = 24) {
        for (int i = 0; i < n; ++i) {
            // No wait before the first or after the last press, so n presses span (n - 1) * gap
            // frames: five at 24 take 96. The default gap of 24 is the longest that keeps a run
            // alive, as 25 frames without a press end it.
            if (i > 0)
                tick(gap);
            tap(kAway);
        }
    }
    // `n` taps on the cat, `gap` frames apart.
    void catTaps(int n, int gap = 24) {
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                tick(gap);
            tapOn("z_cat");
        }
    }
    // A run with the character among its presses that lapses.
    void reaction() {
        // Two presses, then the character 10 frames later as the third. The 25 frames after that
        // let the run lapse while it is still short of five.
        presses(2);
        tick(10);
        tapOn("z_vexel");
        tick(25);
    }
};

TEST_F(Level664Test, ThePictureStartsOnItsFirstFrameAndOnlyTheCharacterActs) {
    ASSERT_EQ(layer1->numChildren(), 1u);
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    // The press does land on the cat, so the unchanged frame below comes from the level ignoring
    // it and not from a missed hit.
    EXPECT_EQ(driver.pressOn("z_cat", level->picture().get())->name(), "z_cat");
    driver.release();
    presses(6);
    tick(200);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
    // The picture changes on the press itself; no release has happened yet.
    EXPECT_EQ(driver.pressOn("z_vexel", level->picture().get())->name(), "z_vexel");
    EXPECT_EQ(frame(), 2);
}

TEST_F(Level664Test, SetOffFivePressesFiveCatTapsAndATapWinWithTheExactDelays) {
    tapOn("z_vexel");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s064_blur1"), 1);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});

    tick(24);
    tap(kAway);  // one frame early: not counted
    tick(1);
    presses(4);
    // Had the early press counted, the last of these four would have been the fifth and frame 4
    // would already show.
    EXPECT_EQ(frame(), 2);
    tick(24);
    tap(kAway);
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s064_catcome"), 1);
    EXPECT_FALSE(anyHandler());

    tick(19);
    tapOn("z_cat");  // not yet taken
    // Frame 20 after the fifth press, when the cat's own handler appears.
    tick(1);
    EXPECT_TRUE(driver.find("z_cat", level->picture().get())
                    ->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    tick(300);  // the first tap may come at any time
    catTaps(4);
    // Four taps leave the frame alone, which also proves the tap made at frame 19 was not counted.
    EXPECT_EQ(frame(), 4);
    tick(24);
    tapOn("z_cat");
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s064_blur3"), 1);
    EXPECT_FALSE(anyHandler());

    tick(24);
    tap(kAway);
    EXPECT_EQ(frame(), 6);
    tick(1);
    tapOn("z_cat");  // the cat no longer takes its own taps: a tap anywhere
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s064_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());

    // The win is sent 80 frames after the last tap: silent at 79, there at 80.
    tick(79);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
    tick(1);
    EXPECT_EQ(heard, (Events{AllEvents::ACH_IN_LEVEL, AllEvents::WIN}));
    // A long wait shows that the outcome is sent once.
    tick(300);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Level664Test, ARunWithoutTheCharacterThatLapsesStartsAgainAndPressesKeepCounting) {
    setOff();
    presses(4);
    tick(25);  // lapsed
    EXPECT_EQ(frame(), 2);
    // The sound belongs to the character's reaction, which needs a press on it within the lapsed
    // run.
    EXPECT_EQ(started("s064_blur2"), 0);
    tick(50);  // within the 100 frames after the lapse
    // With the old four still counted, the first of these presses would have completed the run.
    presses(4);
    EXPECT_EQ(frame(), 2);  // the count started again from 0
    tick(24);
    tap(kAway);
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
}

// A press on the character marks a run for a reaction, but reaching five takes precedence. The 100
// frames afterwards are well past the 25 in which a lapse would have shown itself.
TEST_F(Level664Test, ThePressOnTheCharacterAsTheFifthCompletesTheRunWithoutAReaction) {
    setOff();
    presses(4);
    tick(24);
    tapOn("z_vexel");
    EXPECT_EQ(frame(), 4);
    tick(100);
    EXPECT_EQ(started("s064_blur2"), 0);
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level664Test, TheCharacterReactsToALapsedRunAndTheThirdReactionLoses) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        setOff();
        // Setting the character off again sends the achievement event again, so before a loss the
        // number of events equals the round.
        EXPECT_EQ(heard.size(), static_cast<size_t>(n));
        reaction();
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(started("s064_blur2"), n);
        // Five presses 4 frames apart take 16 frames. With the 8 below that makes 24, one short of
        // the 25 after which the character can be set off again.
        presses(5, 4);  // the presses do not count while it must be set off again
        EXPECT_EQ(frame(), 3);
        tick(8);
        tapOn("z_vexel");  // one frame before idle: ignored
        EXPECT_EQ(frame(), 3);
        tick(1);
    }
    setOff();
    reaction();
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s064_blur2"), 3);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    // The loss follows the third reaction by 55 frames and comes on top of the three achievement
    // events.
    tick(54);
    EXPECT_EQ(heard, Events(3, AllEvents::ACH_IN_LEVEL));
    tick(1);
    EXPECT_EQ(heard.back(), AllEvents::LOOSE);
    EXPECT_EQ(heard.size(), 4u);
    tick(300);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Level664Test, CatTapsTwentyFiveFramesApartLose) {
    setOff();
    presses(5);
    tick(20);
    catTaps(4);
    // The limit runs from the latest cat tap: at 24 frames a fifth would still count, at 25 the
    // level is lost.
    tick(24);
    EXPECT_EQ(frame(), 4);
    tick(1);
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(started("s064_meow"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    tick(54);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
    tick(1);
    EXPECT_EQ(heard, (Events{AllEvents::ACH_IN_LEVEL, AllEvents::LOOSE}));
}

// Hint frame 1 means that no hint is shown. A solved step returns to it and clears HINTS_BOO so
// that the next hint can be asked for, while the last tap leaves HINTS_BOO set.
TEST_F(Level664Test, TheHintFollowsTheStepsAndLocksAtTheLaugh) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    setOff();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    reaction();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    // The reaction sends the player back to the start, so the hint is the one for setting off
    // again and not the one for the presses.
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    tick(25);
    setOff();
    presses(5);
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(20);
    catTaps(5);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 5);
    tick(25);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level664Test, DestroyLeavesNothingOfTheLevelRunning) {
    setOff();
    presses(5);
    tick(20);
    catTaps(5);
    tick(25);
    tap(kAway);  // counting towards "Win"
    level->destroy();
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    // Much longer than the 80 frames to the win, so a timer that survived destroy would show up as
    // a second event.
    tick(300);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
}

}  // namespace
}  // namespace game::levels

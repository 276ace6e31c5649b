/*
 * Checks both endings of a level that begins with a hold on z_egg, counting frames from each
 * press, release or tap. Held for 50 frames, the egg then needs a tap after 30 frames and a tap
 * anywhere after 30 more, and WIN follows 80 frames later. Released early, it sends ACH_IN_LEVEL
 * and then takes three taps that end in LOOSE, with no way back to the hold. Tests that need a
 * later step replay the earlier ones first, with the waits the level demands.
 */
#include "game/levels/Level660.h"

#include <gtest/gtest.h>

#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_egg at 560..720, 260..460.
constexpr engine::Point kAway{1000, 150};

class Level660Test : public testing::LevelPlay<Level660> {
protected:
    // Names the base class because this function hides the base one that takes the instance names.
    bool anyHandler() { return LevelPlay::anyHandler({"z_egg"}); }
    // Pressed on the egg and released after `frames` frames.
    void holdEgg(int frames) { holdOn("z_egg", frames); }
};

TEST_F(Level660Test, ThePictureStartsOnItsFirstFrameAndPressesElsewhereDoNothing) {
    ASSERT_EQ(layer1->numChildren(), 1u);
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_EQ(driver.press(kAway), level->picture());
    tick(100);
    driver.release();
    tick(100);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    // Left pressed at the end of the test: a release before frame 50 would switch to the losing
    // branch.
    EXPECT_EQ(driver.pressOn("z_egg", level->picture().get())->name(), "z_egg");
}

TEST_F(Level660Test, HoldTapAndTapAnywhereWinWithTheExactDelays) {
    pressOn("z_egg");
    tick(49);
    EXPECT_EQ(frame(), 1);
    tick(1);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s060_tresk"), 1);
    // Success comes on the 50th frame while the button is still down, so this release arrives
    // afterwards and must not count as letting go early.
    driver.release();  // after the hold has succeeded: nothing
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s060_st1"), 0);

    tick(29);
    tapOn("z_egg");
    EXPECT_EQ(frame(), 6);
    tick(1);
    tap(kAway);  // the layer takes no presses yet
    EXPECT_EQ(frame(), 6);
    tapOn("z_egg");
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s060_vexel"), 1);

    tick(29);
    tap(kAway);
    EXPECT_EQ(frame(), 7);
    tick(1);
    tapOn("z_egg");  // taken off by its tap: this reaches the layer only
    EXPECT_EQ(frame(), 8);
    EXPECT_EQ(started("s060_smeh"), 1);
    EXPECT_EQ(started("s060_vexel"), 1);
    EXPECT_FALSE(anyHandler());

    tick(79);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::WIN});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level660Test, LettingGoEarlySendsTheAchievementOnceAndThreeTapsLose) {
    holdEgg(49);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s060_st1"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));

    // Two waits run from the release: the achievement comes at frame 30, and the egg takes taps
    // from frame 40.
    tick(29);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});

    struct Tap {
        int frame;
        const char* sound;
        int wait;  // frames until the level is idle again
    };
    // Brings the count to 39 (29 + 1 + 9), one frame before the egg takes its first tap. The loop
    // enters each round at that same point, and its closing tick of wait - 1 restores it for the
    // next.
    tick(9);
    for (const Tap& t : {Tap{3, "s060_st2", 40}, Tap{4, "s060_st3", 15}}) {
        SCOPED_TRACE(t.frame);
        tapOn("z_egg");  // one frame early: ignored
        EXPECT_EQ(frame(), t.frame - 1);
        tick(1);
        tapOn("z_egg");
        EXPECT_EQ(frame(), t.frame);
        EXPECT_EQ(started(t.sound), 1);
        tick(t.wait - 1);
    }
    tapOn("z_egg");
    EXPECT_EQ(frame(), 4);
    tick(1);
    tapOn("z_egg");
    EXPECT_EQ(frame(), 5);
    EXPECT_TRUE(Zvuki::levelChannel()->playing());
    EXPECT_EQ(Zvuki::levelChannel()->symbol(), "s060_st4");
    EXPECT_FALSE(anyHandler());

    // The third tap is the last input; LOOSE follows 130 frames after it as the second event,
    // behind the achievement.
    tick(129);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
    tick(1);
    EXPECT_EQ(heard, (Events{AllEvents::ACH_IN_LEVEL, AllEvents::LOOSE}));
    tick(300);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Level660Test, AfterLettingGoTheLevelWaitsForTheTapsAndTheEggCannotBeHeldAgain) {
    holdEgg(1);
    tick(40);
    tap(kAway);
    tick(1000);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
    // The picture changes on the press itself. The button then stays down for 100 frames, twice
    // what a hold needs, and s060_tresk still must not start.
    pressOn("z_egg");  // a tap, not a new hold
    EXPECT_EQ(frame(), 3);
    tick(100);
    EXPECT_EQ(started("s060_tresk"), 0);
}

TEST_F(Level660Test, TheHintFollowsTheStepsAndLocksAtTheLaugh) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    // Exactly 50 frames, so the hold succeeds inside the call and the release that ends it does
    // nothing.
    holdEgg(50);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(30);
    tapOn("z_egg");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(30);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level660Test, LettingGoTakesAShownHintAwayAndLocksTheButton) {
    askHint();
    // Ten frames are too few, so this is the losing release, which both clears the hint and locks
    // it.
    holdEgg(10);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level660Test, DestroyStopsChannelThreeAndNothingOfTheLevelRunsAgain) {
    // Walks the losing branch to its third tap, with the minimum waits of 40, 40 and 15 frames,
    // since that tap starts a sound on channel 3.
    holdEgg(1);
    tick(40);
    tapOn("z_egg");
    tick(40);
    tapOn("z_egg");
    tick(15);
    tapOn("z_egg");
    ASSERT_TRUE(Zvuki::levelChannel()->playing());
    level->destroy();
    EXPECT_FALSE(Zvuki::levelChannel()->playing());
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    // Outlasts the 130 frames after which LOOSE would have come, so the list may still hold the
    // achievement alone.
    tick(300);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
}

}  // namespace
}  // namespace game::levels

/*
 * Checks a level played on one instance, z_dude, whose presses mean different things by step:
 * first a tap, then a hold, then a tap anywhere. The first tap makes the level busy for 90 frames,
 * the hold must last 50, the closing tap counts 50 frames later and WIN follows after 80. Letting
 * go of the hold early loses. Since the same button serves the tap and the hold, several tests
 * check that a press or release from one step is not taken for another.
 */
#include "game/levels/Level663.h"

#include <gtest/gtest.h>

#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_dude at 560..720, 260..460.
constexpr engine::Point kAway{1000, 150};

class Level663Test : public testing::LevelPlay<Level663> {
protected:
    // The base version is hidden by this one, so the call has to name its class.
    bool anyHandler() { return LevelPlay::anyHandler({"z_dude"}); }
    // The first tap, and idle again.
    void tapped() {
        tapOn("z_dude");
        // Exactly the busy time after the first tap; a hold begun one frame sooner would be
        // ignored.
        tick(90);
    }
};

TEST_F(Level663Test, ThePictureStartsOnItsFirstFrameAndPressesElsewhereDoNothing) {
    ASSERT_EQ(layer1->numChildren(), 1u);
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_EQ(driver.press(kAway), level->picture());
    tick(60);
    driver.release();
    tick(100);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    // Last in the test because a press on z_dude already plays the first step.
    EXPECT_EQ(driver.pressOn("z_dude", level->picture().get())->name(), "z_dude");
}

TEST_F(Level663Test, TapHoldAndTapAnywhereWinWithTheExactDelays) {
    tapOn("z_dude");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(Zvuki::levelChannel()->symbol(), "s063_prilip");
    EXPECT_TRUE(Zvuki::levelChannel()->playing());
    tick(89);
    // Pressed at frame 89 of 90 and held for 60. Most of that time falls after the level is idle
    // again, 59 frames and so more than a hold needs, yet a press begun too early never turns into
    // one.
    pressOn("z_dude");  // one frame early: ignored
    tick(60);
    driver.release();
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(sounds.size(), 1u);

    pressOn("z_dude");
    tick(49);
    EXPECT_EQ(frame(), 2);
    tick(1);
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s063_otdir2"), 1);
    EXPECT_FALSE(anyHandler());
    // The hold has already succeeded at its 50th frame, so the losing release handler must be gone
    // by now.
    driver.release();  // after the hold has succeeded: nothing
    EXPECT_EQ(frame(), 4);

    tick(49);
    tap(kAway);
    EXPECT_EQ(frame(), 4);
    tick(1);
    tapOn("z_dude");  // the character no longer takes its own presses: a tap anywhere
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(started("s063_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());

    tick(79);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::WIN});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level663Test, LettingGoBeforeTheFiftiethFrameLoses) {
    // The two ends of the losing range: a release in the same frame as the press, and one a single
    // frame short of success.
    for (int held : {0, 49}) {
        SCOPED_TRACE(held);
        // Each case runs to LOOSE, so the next needs a level started anew.
        replay();

        tapped();
        pressOn("z_dude");
        tick(held);
        driver.release();
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(started("s063_otdir1"), 1);
        EXPECT_TRUE(P::HINTS_BOO);
        EXPECT_FALSE(anyHandler());
        tick(79);
        EXPECT_TRUE(heard.empty());
        tick(1);
        EXPECT_EQ(heard, Events{AllEvents::LOOSE});
        tick(300);
        EXPECT_EQ(heard.size(), 1u);
    }
}

TEST_F(Level663Test, TheFirstTapsReleaseIsNotALetGo) {
    pressOn("z_dude");
    tick(10);
    driver.release();
    // Runs past the 90 busy frames, so a release remembered from the first tap would have shown as
    // frame 3 or an event.
    tick(200);
    EXPECT_EQ(frame(), 2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level663Test, TheHintFollowsTheStepsAndLocksAtTheLaugh) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    tapped();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    pressOn("z_dude");
    // The step advances on the 50th frame with the button still down, so the hint is cleared
    // before the release.
    tick(50);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    driver.release();
    tick(50);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level663Test, DestroyStopsChannelThreeAndNothingOfTheLevelRunsAgain) {
    tapOn("z_dude");
    ASSERT_TRUE(Zvuki::levelChannel()->playing());
    // Destroyed in the first of the 90 busy frames, with the sound on channel 3 still playing; the
    // 500 frames below reach well past that wait.
    level->destroy();
    EXPECT_FALSE(Zvuki::levelChannel()->playing());
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    tick(500);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

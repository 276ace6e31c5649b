/*
 * Plays a level of two 50-frame holds on a coin followed by three taps, after which the win comes
 * by itself. Releasing the first hold early shows one of two pictures chosen by a random number,
 * and the third such release loses; releasing the second hold early loses at once. The tests
 * replace the loop's random source with scripted values, so the picture can be foretold, and tick
 * the loop to reach each stage. The level channel and the static HINTS_BOO flag are read from
 * outside the level.
 */
#include "game/levels/Level667.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/RandomSource.h"
#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_coin at 580..700, 300..420.
constexpr engine::Point kAway{1000, 200};

class Level667Test : public testing::LevelPlay<Level667> {
protected:
    // Must be called before the short press that draws the number. The values are listed in the
    // order of the short presses that will use them.
    void randomAnswers(std::vector<double> values) {
        runtime.loop().setRandom(std::make_unique<engine::ScriptedRandom>(std::move(values)));
    }
    void holdCoin(int frames) { holdOn("z_coin", frames); }
    // Both holds made, and the level idle for the first tap.
    void bothHolds() {
        // Each hold succeeds in frame 50, and 20 frames later the coin accepts the next press.
        holdCoin(50);
        tick(20);
        holdCoin(50);
        tick(20);
    }
    bool anyHandler() { return LevelPlay::anyHandler({"z_coin"}); }
};

TEST_F(Level667Test, ThePictureStartsOnItsFirstFrameWithTheCoinAndTheReleaseHandler) {
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    // On the layer and not on the coin, so that letting go is noticed.
    EXPECT_TRUE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    EXPECT_EQ(driver.pressOn("z_coin", level->picture().get())->name(), "z_coin");
    driver.release();
}

TEST_F(Level667Test, TwoHoldsAndThreeTapsWinWithTheExactDelays) {
    pressOn("z_coin");
    // Nothing changes for 49 frames; the success comes in frame 50 with the pointer still down.
    tick(49);
    EXPECT_EQ(frame(), 1);
    tick(1);
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s067_mouth"), 1);
    driver.release();  // after the success: nothing
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s067_monup"), 0);

    tick(19);
    tapOn("z_coin");  // one frame early: ignored, and so is its release
    EXPECT_EQ(frame(), 4);
    // The sound of a short press is absent, so the release of an ignored press was not mistaken
    // for one.
    EXPECT_EQ(started("s067_monup"), 0);
    tick(1);

    pressOn("z_coin");
    tick(49);
    EXPECT_EQ(frame(), 4);
    tick(1);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s067_strip"), 1);
    driver.release();
    EXPECT_EQ(frame(), 6);
    // After the second hold letting go has no meaning any more, so the release handler is gone and
    // the taps cannot lose the level.
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));

    struct Tap {
        int wait;  // frames since the previous step
        int frame;
        const char* sound;
    };
    // The waits run from the second hold to the first tap and then from tap to tap: 20, 50 and 140
    // frames.
    for (Tap t :
         {Tap{20, 7, "s067_insert"}, Tap{50, 8, "s067_coffee"}, Tap{140, 9, "s067_drink"}}) {
        SCOPED_TRACE(t.frame);
        // Stops one frame short, so the first tap of the round must leave the frame of the
        // previous step.
        tick(t.wait - 1);
        tapOn("z_coin");
        EXPECT_EQ(frame(), t.frame - 1);  // one frame early: ignored
        tick(1);
        tapOn("z_coin");
        EXPECT_EQ(frame(), t.frame);
        EXPECT_EQ(started(t.sound), 1);
    }
    // The sound of the last tap does not take over the level channel, which still carries the one
    // started by the second tap.
    EXPECT_EQ(Zvuki::levelChannel()->symbol(), "s067_coffee");
    EXPECT_FALSE(anyHandler());
    EXPECT_TRUE(P::HINTS_BOO);

    // No input is needed here: 75 frames after the third tap the picture moves to frame 10, and
    // the win follows 80 frames later.
    tick(74);
    EXPECT_EQ(frame(), 9);
    tick(1);
    EXPECT_EQ(frame(), 10);
    EXPECT_EQ(started("s067_smeh"), 1);
    expectOutcomeIn(80, AllEvents::WIN);
    EXPECT_EQ(frame(), 10);
}

TEST_F(Level667Test, TheRandomNumberPicksOnlyTheShortPressPicture) {
    struct Case {
        double random;
        int frame;
    };
    // Numbers below 0.5 give frame 2 and numbers from 0.5 on give frame 3; 0.4999 and 0.5 mark the
    // border.
    for (Case c : {Case{0.0, 2}, Case{0.4999, 2}, Case{0.5, 3}, Case{0.9999, 3}}) {
        SCOPED_TRACE(c.random);
        replay();
        randomAnswers({c.random});
        holdCoin(10);
        EXPECT_EQ(frame(), c.frame);
        // The same timing whatever the picture: idle again 40 frames later.
        tick(39);
        // Pressed one frame before idle, this hold is ignored to its end, although it lasts far
        // beyond the moment the coin becomes active.
        holdCoin(50);
        EXPECT_EQ(frame(), c.frame);
        tick(1);
        holdCoin(50);
        EXPECT_EQ(frame(), 4);
    }
}

TEST_F(Level667Test, AHoldReleasedInItsFortyNinthFrameIsAShortPress) {
    randomAnswers({0.7});
    holdCoin(49);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s067_monup"), 1);
    // The success due in frame 50 was cancelled by the release, so its sound must not follow.
    tick(100);
    EXPECT_EQ(started("s067_mouth"), 0);
}

TEST_F(Level667Test, TheThirdShortPressLoses) {
    // Gives frames 2, 3 and 2, so the last short press can be told from the second by its picture.
    randomAnswers({0.1, 0.9, 0.1});
    for (int i = 0; i < 2; ++i) {
        holdCoin(5);
        tick(40);
    }
    EXPECT_FALSE(P::HINTS_BOO);
    holdCoin(5);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s067_monup"), 3);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    tapOn("z_coin");
    EXPECT_EQ(frame(), 2);

    // The loss is sent 70 frames after the third release.
    expectOutcomeIn(70, AllEvents::LOOSE);
}

TEST_F(Level667Test, LettingGoDuringTheSecondHoldLoses) {
    holdCoin(50);
    tick(20);
    // One frame short. The first hold forgives two early releases, but here a single one ends the
    // level.
    holdCoin(49);
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(started("s067_zaglot"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    expectOutcomeIn(70, AllEvents::LOOSE);
    EXPECT_EQ(started("s067_strip"), 0);
}

TEST_F(Level667Test, PressesElsewhereAndTheirReleasesDoNothing) {
    // Three rounds, because three short presses would lose. The pointer stays down for 60 frames,
    // longer than a hold needs, so neither a success nor a short press may come of it.
    for (int step = 0; step < 3; ++step) {
        tap(kAway);
        drag(kAway, 0, 200);
        tick(60);
        driver.release();
        EXPECT_TRUE(sounds.empty()) << step;
    }
    EXPECT_EQ(frame(), 1);
    bothHolds();
    // The taps have to land on the coin; elsewhere the picture stays on frame 6.
    tap(kAway);
    EXPECT_EQ(frame(), 6);
    tapOn("z_coin");
    EXPECT_EQ(frame(), 7);
}

TEST_F(Level667Test, TheHintFollowsTheHoldsAndTapsAndShortPressesLeaveIt) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);  // step 0
    holdCoin(5);
    // A short press solves nothing, so the hint stays up and HINTS_BOO stays set.
    EXPECT_EQ(hintFrame(), 2);
    EXPECT_TRUE(P::HINTS_BOO);
    tick(40);
    holdCoin(50);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 2);  // step 0 again: the second hold
    tick(20);
    holdCoin(50);
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    // Both holds belong to step 0, and the three taps to step 1, which is why the same hint
    // returns between them.
    EXPECT_EQ(hintFrame(), 3);  // step 1: the taps
    tick(20);
    tapOn("z_coin");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    tick(50);
    tapOn("z_coin");
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(140);
    tapOn("z_coin");
    EXPECT_EQ(hintFrame(), 1);
    // The rest of the level runs without the player, so there is no further hint to unlock.
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level667Test, DestroyStopsChannelThreeAndNoWinFollows) {
    // Stops after the second tap, whose sound runs on the level channel and would play on if
    // destroy did not stop it.
    bothHolds();
    tapOn("z_coin");
    tick(50);
    tapOn("z_coin");
    ASSERT_TRUE(Zvuki::levelChannel()->playing());
    level->destroy();
    EXPECT_FALSE(Zvuki::levelChannel()->playing());
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    tick(400);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

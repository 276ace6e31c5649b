/*
 * Plays the level frame by frame through a simulated mouse and checks the picture, sounds and game
 * events at the frame where each must change. The winning path is a 50-frame hold on z_kislota, a
 * 25-frame wait, five taps on z_her at most 24 frames apart, a 65-frame wait and a tap anywhere,
 * with WIN 80 frames later. Releasing the hold early, or letting a started run lapse, leads
 * towards LOOSE instead. Many waits are checked twice, one frame early and then on time, so a
 * shifted delay in the level shows up here.
 */
#include "game/levels/Level658.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

class Level658Test : public testing::LevelFixture<Level658> {
protected:
    // The acid held: z_her takes the rapid taps from now on.
    void reachTapping() {
        press("z_kislota");
        tick(50);
        driver.release();
        tick(25);
    }
    // Stops on the last tap without waiting, so a caller's next tick counts from that tap. With
    // gap 0 the taps share one frame and still count one by one.
    void tapHer(int n, int gap = 0) { tapRun("z_her", n, gap); }
};

TEST_F(Level658Test, ThePictureStartsOnFrameOneAndPressesAwayFromTheAcidDoNothing) {
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    tapAway();
    tap("z_her");  // not live yet
    tick(200);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level658Test, HoldFiveTapsAndATapWinWithTheExactDelays) {
    press("z_kislota");
    expectFrameAfter(50, 1, 4);
    EXPECT_EQ(started("s058_wow"), 1);
    driver.release();  // after the hold: nothing
    EXPECT_EQ(started("s058_razliv"), 0);
    tick(24);
    tap("z_her");  // one frame early
    EXPECT_EQ(frame(), 4);
    tick(1);

    tapHer(5, 24);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(sounds.size(), 1u);  // the fifth tap plays no one-shot
    tap("z_her");
    tick(24);
    EXPECT_FALSE(Zvuki::loopChannel()->playing());
    tick(1);
    EXPECT_TRUE(loopPlays("s058_spin"));
    // The loop starts 25 frames after the fifth tap and the closing tap counts 40 frames after
    // that, 65 in all.
    tick(39);
    tapAway();  // one frame early
    EXPECT_EQ(frame(), 6);
    tick(1);
    tap("z_her");  // anywhere, on the character too
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s058_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    tapAway();
    EXPECT_EQ(started("s058_smeh"), 1);
    expectHeardAfter(80, {AllEvents::WIN});
    EXPECT_TRUE(loopPlays("s058_spin"));  // plays on until the clean-up
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level658Test, LettingGoOfTheAcidOneFrameEarlyLeavesOnlyALosingTap) {
    press("z_kislota");
    tick(49);
    driver.release();
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s058_razliv"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    // This is the 50th frame since the press, where a hold still being counted after the release
    // would succeed.
    tick(1);
    EXPECT_EQ(frame(), 2);  // the success value never comes
    tick(58);
    tap("z_her");  // one frame early
    EXPECT_EQ(frame(), 2);
    // Frame 60 after the release (1 + 58 + 1): from here a tap on z_her is taken.
    tick(1);
    tick(300);  // the level waits for the tap
    tapAway();
    press("z_kislota");
    driver.release();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sounds.size(), 1u);

    tap("z_her");
    EXPECT_EQ(frame(), 3);
    EXPECT_TRUE(levelChannelPlays("s058_dohnet1"));
    tap("z_her");
    EXPECT_EQ(started("s058_dohnet1"), 1);
    expectHeardAfter(120, {AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level658Test, ATapTwentyFourFramesAfterThePreviousOneContinuesTheRun) {
    reachTapping();
    tapHer(4, 24);
    tick(24);
    tap("z_her");
    EXPECT_EQ(frame(), 6);
}

TEST_F(Level658Test, ARunThatPausesTwentyFiveFramesLoses) {
    reachTapping();
    // Four taps leave the run one short, so the pause that follows decides it: 24 frames still
    // allow the fifth tap, the 25th turns the picture to frame 5.
    tapHer(4, 24);
    expectFrameAfter(25, 4, 5);
    EXPECT_TRUE(levelChannelPlays("s058_dohnet2"));
    EXPECT_TRUE(P::HINTS_BOO);
    tap("z_her");
    EXPECT_EQ(frame(), 5);
    expectHeardAfter(120, {AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level658Test, AFirstTapThatNeverComesLosesNothing) {
    reachTapping();
    // The 25-frame limit runs between taps, so it cannot expire before the first one.
    tick(500);
    tapAway();
    EXPECT_TRUE(heard.empty());
    tapHer(5);
    EXPECT_EQ(frame(), 6);
}

TEST_F(Level658Test, TheHintFollowsTheThreeSteps) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    press("z_kislota");
    tick(50);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    driver.release();
    tick(25);
    tapHer(5);
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(65);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level658Test, DestroyAfterTheWinStopsTheLoopAndLeavesNothing) {
    reachTapping();
    tapHer(5);
    tick(65);
    tapAway();
    tick(80);
    ASSERT_EQ(heard, Events{AllEvents::WIN});
    ASSERT_TRUE(loopPlays("s058_spin"));
    expectCleanDestroy();
}

TEST_F(Level658Test, DestroyAfterALapseStopsChannelThree) {
    reachTapping();
    tap("z_her");
    tick(25);
    ASSERT_TRUE(levelChannelPlays("s058_dohnet2"));
    // The level goes while the 120-frame wait for LOOSE is still pending, and that event must not
    // arrive.
    expectCleanDestroy();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

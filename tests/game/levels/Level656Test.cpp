/*
 * Exercises a level won by a downward drag and two taps anywhere, and lost by striking one
 * character three times. Strikes on z_eva and z_zmey are counted apart, and an ordinary strike
 * blocks input for 50 frames. The third strike on z_zmey leads straight to the loss, while the
 * third on z_eva waits for one more tap on her, which sends an achievement before the loss.
 * Timings are checked one frame early and on the exact frame.
 */
#include "game/levels/Level656.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

class Level656Test : public testing::LevelFixture<Level656> {
protected:
    // Down is positive y; 101 pixels is the shortest drag that counts.
    void dragDown() {
        dragAway(0, 101);
        driver.release();
    }
    // A strike and the 50 frames of its reaction.
    void strike(const char* name) {
        // Without the wait, the next strike would fall inside the reaction and be ignored.
        tap(name);
        tick(50);
    }
    // Three strikes on z_eva and the 40 frames until she answers again.
    void reachLastEva() {
        strike("z_eva");
        strike("z_eva");
        // The third strike is not followed by the usual 50 frames: it leaves frame 3 on screen,
        // and z_eva answers again after 40.
        tap("z_eva");
        tick(40);
    }
};

TEST_F(Level656Test, ThePictureStartsOnFrameOneWithBothCharactersPressable) {
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    for (const char* name : {"z_eva", "z_zmey"}) {
        EXPECT_EQ(driver.pressOn(name, root())->name(), name);
        driver.release();
        tick(50);
    }
}

TEST_F(Level656Test, DragDownAndTwoTapsWinWithTheExactDelays) {
    dragAway(0, 101);
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s056_swipe"), 1);
    driver.release();
    // The first tap is accepted 10 frames after the drag and the second 30 frames after that, each
    // tried one frame early as well.
    tick(9);
    tapAway();  // one frame early
    EXPECT_EQ(frame(), 7);
    tick(1);
    tapAway();
    EXPECT_EQ(frame(), 8);
    EXPECT_TRUE(loopPlays("s056_pryg"));
    tick(29);
    tapAway();
    EXPECT_EQ(frame(), 8);
    tick(1);
    tap("z_eva");  // anywhere, on the characters too
    EXPECT_EQ(frame(), 9);
    EXPECT_EQ(started("s056_smeh2"), 1);
    EXPECT_EQ(started("s056_try"), 0);
    EXPECT_TRUE(P::HINTS_BOO);
    tapAway();
    EXPECT_EQ(started("s056_smeh2"), 1);
    expectHeardAfter(80, {AllEvents::WIN});
    EXPECT_TRUE(loopPlays("s056_pryg"));  // plays on until the clean-up
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level656Test, ADragOfExactlyAHundredPixelsDoesNothingAndOneMoreCompletesIt) {
    dragAway(0, 100);
    EXPECT_EQ(frame(), 1);
    driver.moveBy(0, 1);
    EXPECT_EQ(frame(), 7);
}

TEST_F(Level656Test, APressOnEitherCharacterThatMovesDownIsTheDragNotAStrike) {
    for (const char* name : {"z_eva", "z_zmey"}) {
        // Starts the level again for each character, since a completed drag has already left frame
        // 1.
        replay();
        drag(name, 0, 101);
        driver.release();
        EXPECT_EQ(frame(), 7) << name;
        EXPECT_EQ(started("s056_try") + started("s056_ship"), 0);
    }
}

TEST_F(Level656Test, APressElsewhereReleasedWithoutADragDoesNothing) {
    tapAway();
    // An upward drag is no drag here, and as it starts away from the characters its release is no
    // strike.
    dragAway(0, -150);
    driver.release();
    tick(100);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
}

// What an ordinary strike on one character shows and plays.
struct Strike {
    const char* name;
    int frame;
    const char* sound;
};

class Level656StrikeTest : public Level656Test, public ::testing::WithParamInterface<Strike> {};

TEST_P(Level656StrikeTest, AStrikeReactsForFiftyFramesAndIgnoresPresses) {
    tap(GetParam().name);
    EXPECT_EQ(frame(), GetParam().frame);
    EXPECT_EQ(started(GetParam().sound), 1);
    // All three inputs come on the last blocked frame; a single recorded sound proves that none of
    // them was taken.
    tick(49);
    tap("z_eva");
    tap("z_zmey");
    dragDown();
    EXPECT_EQ(sounds.size(), 1u);
    tick(1);
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
}

INSTANTIATE_TEST_SUITE_P(Characters, Level656StrikeTest,
                         ::testing::Values(Strike{"z_eva", 2, "s056_try"},
                                           Strike{"z_zmey", 5, "s056_ship"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level656Test, TwoStrikesOnEachCharacterAreCountedApartAndDoNotLose) {
    // Four strikes in mixed order, two for each character. With one shared count the third strike
    // would already have lost.
    for (const char* name : {"z_eva", "z_zmey", "z_zmey", "z_eva"})
        strike(name);
    tick(300);
    EXPECT_TRUE(heard.empty());
    dragDown();
    EXPECT_EQ(frame(), 7);
}

TEST_F(Level656Test, TheThirdStrikeOnTheSnakeLoses) {
    strike("z_zmey");
    strike("z_zmey");
    tap("z_zmey");
    // The losing strike has its own picture and sound, 6 instead of 5, and LOOSE comes 80 frames
    // later.
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s056_kus"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    dragDown();  // every handler is off
    tap("z_eva");
    EXPECT_EQ(frame(), 6);
    expectHeardAfter(80, {AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level656Test, AfterTheThirdStrikeOnEvaOnlyHerNextTapActsAndItLosesWithTheAchievement) {
    strike("z_eva");
    strike("z_eva");
    tap("z_eva");
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s056_pick"), 1);
    // The flag is set at the third strike, although the level still waits for a tap: from here it
    // can only be lost.
    EXPECT_TRUE(P::HINTS_BOO);
    tick(39);
    tap("z_eva");  // one frame early
    EXPECT_EQ(frame(), 3);
    tick(1);
    // By now z_eva answers again, so these inputs and the 200 idle frames show that nothing but a
    // tap on her moves the level on.
    tap("z_zmey");
    dragDown();
    tick(200);  // the level waits
    EXPECT_EQ(frame(), 3);
    EXPECT_TRUE(heard.empty());

    tap("z_eva");
    EXPECT_EQ(frame(), 4);
    EXPECT_TRUE(levelChannelPlays("s056_kara"));
    tap("z_eva");  // it answers once
    EXPECT_EQ(started("s056_kara"), 1);
    // The achievement comes 120 frames after the tap, the laugh 30 later and LOOSE 80 after that,
    // 230 in all. Each expected list holds everything heard so far, so the second repeats the
    // achievement.
    expectHeardAfter(120, {AllEvents::ACH_IN_LEVEL});
    tick(29);
    EXPECT_EQ(started("s056_smeh1"), 0);
    tick(1);
    EXPECT_EQ(started("s056_smeh1"), 1);
    expectHeardAfter(80, {AllEvents::ACH_IN_LEVEL, AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Level656Test, TheHintShowsStepZeroThenStepOneUntilTheLaugh) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    dragDown();
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(10);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    // The hint for the first closing tap also serves the second, so frame 3 returns instead of a
    // new one.
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(30);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level656Test, DestroyStopsTheLoopAndLeavesNothing) {
    dragDown();
    // The first tap is accepted only after these 10 frames, and it is what starts the loop.
    tick(10);
    tapAway();
    ASSERT_TRUE(loopPlays("s056_pryg"));
    expectCleanDestroy();
}

TEST_F(Level656Test, DestroyOnTheLosingPathOfEvaStopsChannelThreeAndSendsNoAchievement) {
    reachLastEva();
    // Starts the 120 frames that lead to the achievement; destroying the level now must drop both
    // it and the loss that would follow.
    tap("z_eva");
    ASSERT_TRUE(levelChannelPlays("s056_kara"));
    expectCleanDestroy();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

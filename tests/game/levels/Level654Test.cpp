/*
 * Runs a level won by a drag to the right, a tap on z_car and two taps anywhere, with waits of 60,
 * 80 and 120 frames between them. Before the drag, a press released on z_her or z_car is a strike;
 * both characters feed one count, and the third strike loses. The tests measure each wait to the
 * frame and check that a strike's reaction blocks other input until it ends.
 */
#include "game/levels/Level654.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

class Level654Test : public testing::LevelFixture<Level654> {
protected:
    // A full drag of the shortest length that counts, released so that the next press starts
    // afresh.
    void dragRight() {
        dragAway(101, 0);
        driver.release();
    }
};

TEST_F(Level654Test, ThePictureStartsOnFrameOneWithBothCharactersPressable) {
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    for (const char* name : {"z_her", "z_car"}) {
        EXPECT_EQ(driver.pressOn(name, root())->name(), name);
        driver.moveBy(101, 0);  // a drag, so no strike
        driver.release();
    }
}

TEST_F(Level654Test, DragRightTapTheCarAndTapTwiceWinWithTheExactDelays) {
    dragAway(101, 0);
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s054_pryg"), 1);
    driver.release();

    tick(59);
    tap("z_car");  // one frame early
    // Both kinds of tap are tried on frame 59, so neither the car nor the layer may react before
    // frame 60.
    tapAway();
    EXPECT_EQ(frame(), 4);
    tick(1);
    tapAway();  // only the car answers
    EXPECT_EQ(frame(), 4);
    tap("z_car");
    EXPECT_EQ(frame(), 5);
    EXPECT_TRUE(levelChannelPlays("s054_trans"));

    tick(79);
    tapAway();
    EXPECT_EQ(frame(), 5);
    tick(1);
    tapAway();
    EXPECT_EQ(frame(), 6);
    EXPECT_TRUE(levelChannelPlays("s054_squat"));

    tick(119);
    tapAway();
    EXPECT_EQ(frame(), 6);
    tick(1);
    tap("z_her");  // anywhere, on the characters too
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s054_smeh"), 1);
    // In the last step z_her counts as any other place, so no strike sound is heard.
    EXPECT_EQ(started("s054_haha"), 0);
    EXPECT_TRUE(P::HINTS_BOO);
    tapAway();
    EXPECT_EQ(started("s054_smeh"), 1);
    expectHeardAfter(80, {AllEvents::WIN});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level654Test, ADragOfExactlyAHundredPixelsDoesNothingAndOneMoreCompletesIt) {
    dragAway(100, 0);
    EXPECT_EQ(frame(), 1);
    driver.moveBy(1, 0);
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level654Test, OnlyADragToTheRightCounts) {
    // None of these moves more than 100 pixels to the right, and as they start away from the
    // characters their releases are not strikes either.
    for (engine::Point by :
         {engine::Point{-90, 0}, engine::Point{0, -150}, engine::Point{0, 150}}) {
        dragAway(by.x, by.y);
        driver.release();
    }
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Level654Test, APressOnEitherCharacterThatMovesRightIsTheDragNotAStrike) {
    for (const char* name : {"z_her", "z_car"}) {
        // A completed drag leaves the picture on frame 4, so the second character needs the level
        // started again.
        replay();
        drag(name, 101, 0);
        driver.release();
        EXPECT_EQ(frame(), 4) << name;
        EXPECT_EQ(started("s054_haha"), 0);
        EXPECT_EQ(started("s054_bibi"), 0);
    }
}

TEST_F(Level654Test, APressElsewhereReleasedWithoutADragDoesNothing) {
    tapAway();
    tick(300);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
}

struct Strikes {
    const char* name;
    // Each tap but the last is waited out as an ordinary strike; the last one loses. The list must
    // not be empty, because back() reads its final entry.
    std::vector<const char*> taps;
    int lastReaction;  // frames until the picture returns to frame 1
    // The picture of the losing strike: 2 for z_her, 3 for z_car.
    int lastFrame;
};

class Level654StrikeTest : public Level654Test, public ::testing::WithParamInterface<Strikes> {};

TEST_P(Level654StrikeTest, ThreeStrikesOnEitherCharacterCountTogetherAndLose) {
    const auto& taps = GetParam().taps;
    for (std::size_t i = 0; i + 1 < taps.size(); ++i) {
        tap(taps[i]);
        // z_her reacts for 40 frames and z_car for 80. The conversion to std::string compares the
        // text; comparing the two pointers would not.
        tick(std::string(taps[i]) == "z_her" ? 40 : 80);
        EXPECT_EQ(frame(), 1);
        EXPECT_FALSE(P::HINTS_BOO);
    }
    tap(taps.back());
    EXPECT_EQ(frame(), GetParam().lastFrame);
    EXPECT_TRUE(P::HINTS_BOO);
    dragRight();  // every handler is off at once
    EXPECT_EQ(frame(), GetParam().lastFrame);
    // The losing strike still plays its whole reaction, and LOOSE follows 30 frames later: 40 + 30
    // = 70 frames after a tap on z_her, 80 + 30 = 110 after one on z_car.
    expectFrameAfter(GetParam().lastReaction, GetParam().lastFrame, 1);
    expectHeardAfter(30, {AllEvents::LOOSE});
    EXPECT_EQ(started("s054_haha") + started("s054_bibi"), 3);
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, Level654StrikeTest,
    ::testing::Values(Strikes{"HerCarHer", {"z_her", "z_car", "z_her"}, 40, 2},
                      Strikes{"CarHerCar", {"z_car", "z_her", "z_car"}, 80, 3},
                      Strikes{"HerThreeTimes", {"z_her", "z_her", "z_her"}, 40, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level654Test, AStrikesReactionIgnoresPresses) {
    tap("z_car");
    EXPECT_TRUE(levelChannelPlays("s054_bibi"));
    // One frame before the reaction ends, taps and a full drag are all dropped; the same drag
    // works once the picture is back on frame 1.
    tick(79);
    tap("z_her");
    tap("z_car");
    dragRight();
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s054_haha"), 0);
    tick(1);
    EXPECT_EQ(frame(), 1);
    dragRight();  // one strike does not prevent the drag
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level654Test, TheHintFollowsTheSteps) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    dragRight();
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(60);
    tap("z_car");
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(80);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    // The two closing taps share hint frame 4, so the first of them hides the hint without moving
    // it on.
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(120);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level654Test, DestroyStopsChannelThreeAndLeavesNothing) {
    dragRight();
    // The 60 frames are needed for the car to answer; otherwise its sound would not start and the
    // assertion below would stop the test.
    tick(60);
    tap("z_car");
    ASSERT_TRUE(levelChannelPlays("s054_trans"));
    expectCleanDestroy();
}

}  // namespace
}  // namespace game::levels

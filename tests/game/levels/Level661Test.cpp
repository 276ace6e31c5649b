/*
 * Follows a level that opens with a 50-frame hold on z_doska and forgives two early releases
 * before the third loses. After the hold come a tap on the board, two taps anywhere and WIN, with
 * waits of 15, 165, 210 and 80 frames between them. The tests probe those waits from both sides
 * and check that strikes, hints and sounds follow the same steps. Frame counts run from the
 * previous input, so an extra tick in one place shifts the checks after it.
 */
#include "game/levels/Level661.h"

#include <gtest/gtest.h>

#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_doska at 480..800, 300..420.
constexpr engine::Point kAway{1000, 150};

class Level661Test : public testing::LevelPlay<Level661> {
protected:
    // The explicit base name is needed, since this declaration hides the inherited overload.
    bool anyHandler() { return LevelPlay::anyHandler({"z_doska"}); }
    // Yields the symbol only while channel 3 is playing, so a leftover name on a stopped channel
    // cannot pass a check.
    std::string channel3() const {
        auto ch = Zvuki::levelChannel();
        return ch->playing() ? ch->symbol() : "";
    }
    // Pressed on the board and released after `frames` frames.
    void holdBoard(int frames) { holdOn("z_doska", frames); }
};

TEST_F(Level661Test, ThePictureStartsOnItsFirstFrameAndPressesElsewhereDoNothing) {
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
    // Kept for the end because the press begins a hold, and letting go early would count as a
    // strike.
    EXPECT_EQ(driver.pressOn("z_doska", level->picture().get())->name(), "z_doska");
}

TEST_F(Level661Test, HoldTapAndTwoTapsAnywhereWinWithTheExactDelays) {
    pressOn("z_doska");
    tick(49);
    EXPECT_EQ(frame(), 1);
    tick(1);
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s061_zoom"), 1);
    driver.release();
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s061_move"), 0);

    tick(14);
    tapOn("z_doska");
    EXPECT_EQ(frame(), 4);
    tick(1);
    tap(kAway);  // the layer takes no presses yet
    EXPECT_EQ(frame(), 4);
    tapOn("z_doska");
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(channel3(), "s061_perchit");

    tick(164);
    tap(kAway);
    EXPECT_EQ(frame(), 5);
    tick(1);
    tapOn("z_doska");  // taken off by its tap: this reaches the layer only
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(channel3(), "s061_eat");

    tick(209);
    tap(kAway);
    EXPECT_EQ(frame(), 6);
    tick(1);
    tap(kAway);
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s061_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());

    tick(79);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::WIN});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level661Test, ThreeEarlyReleasesLoseAndTheReactionIgnoresPresses) {
    for (int strike = 1; strike <= 2; ++strike) {
        SCOPED_TRACE(strike);
        holdBoard(49);
        EXPECT_EQ(frame(), 2);
        EXPECT_EQ(started("s061_move"), strike);
        tick(49);
        // Pressed at frame 49 of the 50-frame reaction and held for 60, well past its end. A press
        // made too soon is dropped for good: it neither becomes a hold once the level is idle nor
        // adds a strike, which the count of s061_move in the next round confirms.
        holdBoard(60);  // one frame before the level is idle again: ignored
        EXPECT_EQ(frame(), 1);
        EXPECT_EQ(started("s061_zoom"), 0);
    }
    EXPECT_FALSE(P::HINTS_BOO);
    // After two strikes the length of the hold no longer matters as long as it is under 50 frames;
    // this release is the third and loses, with LOOSE 70 frames later.
    holdBoard(1);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s061_bam"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());

    tick(69);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level661Test, EachPressStartsTheFiftyFramesAgainAndTwoEarlyReleasesDoNotPreventTheWin) {
    holdBoard(49);
    tick(50);
    // Two holds of 49 make 98 frames, so a counter carried over from the first would have reached
    // 50 at once here.
    holdBoard(49);  // the first press's frames do not count towards this one
    EXPECT_EQ(frame(), 2);
    tick(50);
    // Two strikes are already spent, so this hold has to succeed; one more early release would
    // lose.
    pressOn("z_doska");
    tick(50);
    EXPECT_EQ(frame(), 4);
    driver.release();
    tick(15);
    tapOn("z_doska");
    tick(165);
    tap(kAway);
    tick(210);
    tap(kAway);
    tick(80);
    EXPECT_EQ(heard, Events{AllEvents::WIN});
}

TEST_F(Level661Test, TheHintFollowsTheStepsAndLocksAtTheLaugh) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    // A strike leaves the step unchanged, so the hint on show still fits.
    holdBoard(30);  // an early release keeps the hint
    tick(50);
    EXPECT_EQ(hintFrame(), 2);
    holdBoard(50);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(15);
    tapOn("z_doska");
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    // The two taps anywhere belong to one hint step, so asking again after the first shows frame 4
    // once more.
    tick(165);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(210);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level661Test, DestroyStopsChannelThreeAndNothingOfTheLevelRunsAgain) {
    holdBoard(50);
    tick(15);
    tapOn("z_doska");
    ASSERT_EQ(channel3(), "s061_perchit");
    level->destroy();
    EXPECT_EQ(channel3(), "");
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    // Far longer than the 165-frame wait that was pending when the level was destroyed.
    tick(2000);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

/*
 * Plays level 670 through simulated presses, moves and frame ticks, and checks the picture's
 * frame, the sounds started, the hint lock and the final event. The winning path is an upward drag
 * of more than 100 pixels, a 50-frame hold on z_vexel and two taps on it. Three taps before the
 * drag, or letting go during the hold, lose. After a successful step the level ignores input for a
 * fixed number of frames, so the tests try one frame early and then on the exact frame. LevelPlay
 * supplies the level, the gestures and the records of sounds and events.
 */
#include "game/levels/Level670.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_vexel at 560..720, 240..520.
constexpr engine::Point kAway{1000, 400};
// The centre of z_vexel: halfway between 560 and 720, and between 240 and 520.
constexpr engine::Point kOnVexel{640, 380};

class Level670Test : public testing::LevelPlay<Level670> {
protected:
    // The drag made, and the level idle for the hold.
    void dragUp() {
        // 101 is the shortest whole-pixel drag that counts, since one of exactly 100 does nothing.
        drag(kAway, 0, -101);
        driver.release();
        tick(25);
    }
    void holdVexel(int frames) { holdOn("z_vexel", frames); }
    bool anyHandler() { return LevelPlay::anyHandler({"z_vexel"}); }
    static bool loopPlays() {
        return Zvuki::loopChannel()->playing() && Zvuki::loopChannel()->symbol() == "s070_fire";
    }
};

TEST_F(Level670Test, TheLevelStartsOnItsFirstFrameWithItsLoopAndEveryHandler) {
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(loopPlays());
    EXPECT_EQ(Zvuki::loopChannel()->loops(), 1000);
    for (const char* type : {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_UP,
                             engine::MouseEvent::MOUSE_MOVE})
        EXPECT_TRUE(layer1->hasEventListener(type)) << type;
    EXPECT_EQ(driver.pressOn("z_vexel", level->picture().get())->name(), "z_vexel");
    driver.release();
}

TEST_F(Level670Test, ADragUpAHoldAndTwoTapsWinWithTheExactDelays) {
    drag(kAway, 0, -101);
    // The drag takes effect during the move, before any release.
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s070_swipe"), 1);
    driver.release();

    tick(24);
    // The press lands on frame 24 and stays down for 60 more, well past the 50 a hold needs, so
    // frame 4 afterwards shows that a press made too early is not taken up later.
    holdVexel(60);  // one frame early: no hold starts, and its release does nothing
    EXPECT_EQ(frame(), 4);
    EXPECT_FALSE(Zvuki::levelChannel()->playing());

    pressOn("z_vexel");
    tick(49);
    EXPECT_EQ(frame(), 4);
    tick(1);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s070_insert"), 1);
    driver.release();
    EXPECT_EQ(frame(), 6);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));

    tick(24);          // the taps open 25 frames after the hold succeeds
    tapOn("z_vexel");  // one frame early: ignored
    EXPECT_EQ(frame(), 6);
    tick(1);
    tap(kAway);  // the taps count only on the character
    EXPECT_EQ(frame(), 6);
    tapOn("z_vexel");
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(started("s070_out"), 1);

    // The second tap opens 40 frames after the first, against 25 after the hold.
    tick(39);
    tapOn("z_vexel");
    EXPECT_EQ(frame(), 7);
    tick(1);
    tapOn("z_vexel");
    EXPECT_EQ(frame(), 8);
    EXPECT_EQ(started("s070_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());

    expectOutcomeIn(80, AllEvents::WIN);
    EXPECT_TRUE(loopPlays());  // the loop plays on until the clean-up
    EXPECT_EQ(frame(), 8);
}

TEST_F(Level670Test, ADragOfExactlyAHundredPixelsDoesNothingAndOnlyUpCounts) {
    drag(kAway, 0, -100);
    EXPECT_EQ(frame(), 1);
    driver.release();
    // The pointer goes from y 400 down to 600 and back to 400. That last move climbs 200 pixels
    // but ends level with the press, so frame 1 shows that the distance is measured from the press
    // point and not from the previous move.
    drag(kAway, 0, 200);                    // down
    driver.move({kAway.x - 300, kAway.y});  // sideways
    driver.release();
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"s070_fire"});  // the loop alone

    drag(kAway, 0, -100);
    // Moves within one press add up: 100 and then 1 make the 101 that is needed.
    driver.moveBy(0, -1);
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level670Test, ADragThatBeginsOnTheCharacterSucceedsAndItsReleaseIsNoTap) {
    drag(kOnVexel, 0, -101);
    EXPECT_EQ(frame(), 4);
    driver.release();
    EXPECT_EQ(started("s070_kov"), 0);
    tick(25);
    holdVexel(50);
    EXPECT_EQ(frame(), 6);
}

TEST_F(Level670Test, ThreeTapsOnTheCharacterBeforeTheDragLose) {
    // Each round makes one tap that counts and one inside the 50-frame lock. If the locked taps
    // counted too, the third tap in all would already lose in the second round.
    for (int i = 0; i < 2; ++i) {
        tapOn("z_vexel");
        EXPECT_EQ(frame(), 2);
        EXPECT_EQ(started("s070_kov"), i + 1);
        tick(49);
        tapOn("z_vexel");  // one frame early: ignored
        drag(kAway, 0, -200);
        driver.release();
        EXPECT_EQ(frame(), 2);
        tick(1);
        EXPECT_EQ(frame(), 1);
    }
    EXPECT_FALSE(P::HINTS_BOO);
    tapOn("z_vexel");
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s070_grust"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    drag(kAway, 0, -200);
    driver.release();
    EXPECT_EQ(frame(), 3);
    expectOutcomeIn(50, AllEvents::LOOSE);
}

TEST_F(Level670Test, TwoTapsDoNotPreventTheWin) {
    for (int i = 0; i < 2; ++i) {
        tapOn("z_vexel");
        tick(50);
    }
    dragUp();
    holdVexel(50);
    tick(25);
    tapOn("z_vexel");
    tick(40);
    tapOn("z_vexel");
    expectOutcomeIn(80, AllEvents::WIN);
}

TEST_F(Level670Test, APressElsewhereWithoutADragDoesNothingAndCountsNoTap) {
    for (int i = 0; i < 3; ++i)
        tap(kAway);
    tick(100);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"s070_fire"});  // the loop alone
    // ... also after a tap on the character.
    tapOn("z_vexel");
    tick(50);
    for (int i = 0; i < 3; ++i)
        tap(kAway);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(started("s070_kov"), 1);
    dragUp();
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level670Test, LettingGoDuringTheHoldLoses) {
    // 0 is a press and release with no frame between them, and 49 is one frame short of success.
    for (int held : {0, 1, 49}) {
        SCOPED_TRACE(held);
        replay();
        dragUp();
        holdVexel(held);
        EXPECT_EQ(frame(), 5);
        EXPECT_EQ(Zvuki::levelChannel()->symbol(), "s070_blyam");
        EXPECT_TRUE(Zvuki::levelChannel()->playing());
        EXPECT_TRUE(P::HINTS_BOO);
        EXPECT_FALSE(anyHandler());
        tapOn("z_vexel");
        EXPECT_EQ(frame(), 5);
        expectOutcomeIn(130, AllEvents::LOOSE);
        EXPECT_EQ(started("s070_insert"), 0);
    }
}

TEST_F(Level670Test, AfterTheDragOnlyAPressOnTheCharacterStartsTheHold) {
    dragUp();
    tap(kAway);
    // With the drag step already made, a second long drag is ignored, and the 60 frames with the
    // pointer down away from the character do not count as a hold.
    drag(kAway, 0, -300);
    tick(60);
    driver.release();
    EXPECT_EQ(frame(), 4);
    EXPECT_FALSE(P::HINTS_BOO);
    holdVexel(50);
    EXPECT_EQ(frame(), 6);
}

TEST_F(Level670Test, TheHintFollowsTheStepsAndTapsBeforeTheDragLeaveIt) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    tapOn("z_vexel");
    tick(50);
    EXPECT_EQ(hintFrame(), 2);
    // Still locked: a tap before the drag is not a solved step, so it neither hides the hint nor
    // frees the button.
    EXPECT_TRUE(P::HINTS_BOO);
    drag(kAway, 0, -101);
    driver.release();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(25);
    holdVexel(50);
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(25);
    tapOn("z_vexel");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    // Both closing taps share hint frame 4. The first frees the hint button again, while the last
    // one ends the play and leaves it locked.
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(40);
    tapOn("z_vexel");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level670Test, DestroyStopsTheLoopAndChannelThreeAndNothingFollows) {
    dragUp();
    // Ten frames in, the hold is still undecided and both channels play, so destroy has to stop
    // the sounds and drop the pending hold together.
    holdVexel(10);
    ASSERT_TRUE(loopPlays());
    ASSERT_TRUE(Zvuki::levelChannel()->playing());
    level->destroy();
    EXPECT_FALSE(Zvuki::loopChannel()->playing());
    EXPECT_FALSE(Zvuki::levelChannel()->playing());
    EXPECT_EQ(layer1->numChildren(), 0u);
    for (const char* type : {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_UP,
                             engine::MouseEvent::MOUSE_MOVE})
        EXPECT_FALSE(layer1->hasEventListener(type)) << type;
    tick(300);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level670Test, DestroyBeforeAnyPressStillStopsTheLoop) {
    level->destroy();
    EXPECT_FALSE(Zvuki::loopChannel()->playing());
}

}  // namespace
}  // namespace game::levels

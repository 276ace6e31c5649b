/*
 * Plays a level of three moves: a tap on z_bal, a 50-frame hold on z_her and a tap on z_her.
 * Letting go of the hold too soon loses at once. The tests press, tick and release in turn and
 * compare frames, sounds and events on both sides of each delay. The two instances take presses at
 * different stages, so much of the checking is that a press on the wrong one, or at the wrong
 * time, changes nothing.
 */
#include "game/levels/Level668.h"

#include <gtest/gtest.h>

#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_bal at 300..460, 240..440 and z_her at
// 820..980, 240..480.
constexpr engine::Point kAway{640, 600};

class Level668Test : public testing::LevelPlay<Level668> {
protected:
    void holdHer(int frames) { holdOn("z_her", frames); }
    bool anyHandler() { return LevelPlay::anyHandler({"z_bal", "z_her"}); }
};

TEST_F(Level668Test, ThePictureStartsOnItsFirstFrameWithBothInstancesTakingPresses) {
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    for (const char* name : {"z_bal", "z_her"}) {
        // Checks which object the press reaches, not what the level does with it: z_her is hit as
        // well but has no effect at this stage.
        EXPECT_EQ(driver.pressOn(name, level->picture().get())->name(), name);
        driver.release();
    }
    EXPECT_EQ(frame(), 2);  // the press on z_bal counted
    EXPECT_EQ(driver.press(kAway), level->picture());
    driver.release();
}

TEST_F(Level668Test, TheBalloonAHoldAndATapWinWithTheExactDelays) {
    tapOn("z_bal");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s068_breath"), 1);
    tapOn("z_bal");  // it has taken itself off
    EXPECT_EQ(started("s068_breath"), 1);

    // The hold can begin 80 frames after the balloon. This one starts at 79 and is ignored
    // throughout, even though it is still held when frame 80 passes.
    tick(79);
    holdHer(60);  // one frame early: the character takes no presses yet
    EXPECT_EQ(frame(), 2);
    // This is the sound of letting go, so the ignored press did not lose the level on its release
    // either.
    EXPECT_EQ(started("s068_trololo"), 0);

    pressOn("z_her");
    tick(49);
    EXPECT_EQ(frame(), 2);
    tick(1);
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s068_toot"), 1);
    driver.release();  // after the success: nothing
    EXPECT_EQ(started("s068_trololo"), 0);
    // With the hold done, the release handler must be off, or letting go after the last tap could
    // still count as a failure.
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));

    // The last tap is accepted from frame 75 after the hold succeeded.
    tick(74);
    tapOn("z_her");  // one frame early: ignored
    EXPECT_EQ(frame(), 4);
    tick(1);
    tap(kAway);  // the last tap counts only on the character
    tapOn("z_bal");
    EXPECT_EQ(frame(), 4);
    tapOn("z_her");
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(started("s068_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());

    // The win is sent 80 frames after the last tap.
    expectOutcomeIn(80, AllEvents::WIN);
}

TEST_F(Level668Test, BeforeTheBalloonPressesOnTheCharacterAndElsewhereDoNothing) {
    holdHer(60);
    tap(kAway);
    tick(100);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
    tapOn("z_bal");
    EXPECT_EQ(frame(), 2);
}

TEST_F(Level668Test, LettingGoOfTheCharacterBeforeTheFiftiethFrameLoses) {
    // From a press released in the same frame to one released a single frame before the success at
    // 50.
    for (int held : {0, 1, 49}) {
        SCOPED_TRACE(held);
        replay();

        tapOn("z_bal");
        tick(80);
        holdHer(held);
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(started("s068_trololo"), 1);
        EXPECT_TRUE(P::HINTS_BOO);
        EXPECT_FALSE(anyHandler());
        // Empties the record so that the check at the end sees just the sounds started after the
        // loss.
        sounds.clear();
        tapOn("z_her");
        // The 75 frames to the loss also pass the point where the hold would have succeeded, so a
        // success left running would be heard.
        expectOutcomeIn(75, AllEvents::LOOSE);
        EXPECT_EQ(started("s068_toot"), 0);
    }
}

// A release loses only when it ends a press that began on the character. After presses elsewhere
// the hold can still be made, and it takes the usual 50 frames.
TEST_F(Level668Test, AReleaseElsewhereAfterAPressElsewhereIsNoLetGo) {
    tapOn("z_bal");
    tick(80);
    tap(kAway);
    drag(kAway, 0, -300);
    driver.release();
    tick(100);
    EXPECT_EQ(frame(), 2);
    holdHer(50);
    EXPECT_EQ(frame(), 4);
}

// Frame 1 means no hint. The three moves show frames 2, 3 and 4, and after the last one HINTS_BOO
// stays set.
TEST_F(Level668Test, TheHintFollowsTheSteps) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    tapOn("z_bal");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(80);
    holdHer(50);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(75);
    tapOn("z_her");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level668Test, DestroyDuringTheHoldLeavesNothingBehind) {
    tapOn("z_bal");
    tick(80);
    pressOn("z_her");
    // Twenty frames into the hold, so both the success at 50 and the release are still pending
    // when the level is destroyed.
    tick(20);
    level->destroy();
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
    driver.release();
    tick(200);
    // The one sound is from the balloon: neither the success nor the letting go may add another
    // after destroy.
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

/*
 * Tests a level with two instances that constrain each other: the switch z_rubil and the character
 * z_vexel. Four taps on the character at most 24 frames apart, then the switch 25 frames later and
 * a tap anywhere 50 frames after that, win at once. With the switch on, the character ignores
 * taps; while a run is counting, the switch does. Six switch taps, or another tap on the character
 * after the run, lose. Looping sounds run on two channels, so the tests check both of them as well
 * as the picture.
 */
#include "game/levels/Level662.h"

#include <gtest/gtest.h>

#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_rubil at 300..460 and z_vexel at 820..980,
// both 260..460.
constexpr engine::Point kAway{640, 100};

class Level662Test : public testing::LevelPlay<Level662> {
protected:
    // Passes both instances to the base function, which this declaration hides and which is
    // therefore called by its full name.
    bool anyHandler() { return LevelPlay::anyHandler({"z_rubil", "z_vexel"}); }
    // Shared by the two readers below; it gives the symbol only for a channel that is playing.
    static std::string playingOn(const std::shared_ptr<const engine::SoundChannel>& ch) {
        return ch->playing() ? ch->symbol() : "";
    }
    std::string loop() const { return playingOn(Zvuki::loopChannel()); }
    std::string channel3() const { return playingOn(Zvuki::levelChannel()); }
    // Four taps on the character, `gap` frames apart.
    void rapidTaps(int gap = 24) {
        // Waits between taps but not after the last, so the caller's next tick counts from the
        // fourth tap. A gap of 24 is the longest that keeps the run alive.
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                tick(gap);
            tapOn("z_vexel");
        }
    }
};

TEST_F(Level662Test, ThePictureStartsOnItsFirstFrameWithOnlyItsInstancesTakingPresses) {
    ASSERT_EQ(layer1->numChildren(), 1u);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(driver.press(kAway), level->picture());
    driver.release();
    EXPECT_EQ(driver.pressOn("z_rubil", level->picture().get())->name(), "z_rubil");
    // This tap works the switch, but the check after it asks only which instance is hit, so the
    // state it leaves does not matter.
    driver.release();
    EXPECT_EQ(driver.pressOn("z_vexel", level->picture().get())->name(), "z_vexel");
    driver.release();
}

TEST_F(Level662Test, FourRapidTapsTheSwitchAndATapAnywhereWinAtOnce) {
    rapidTaps();
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(loop(), "s062_krivl");

    tick(24);
    tapOn("z_rubil");  // one frame early
    EXPECT_EQ(frame(), 4);
    tick(1);
    tapOn("z_rubil");
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s062_rubil"), 1);
    EXPECT_EQ(channel3(), "s062_electr2");
    EXPECT_FALSE(anyHandler());

    tick(49);
    tap(kAway);
    EXPECT_TRUE(heard.empty());
    tick(1);
    // Unlike the losing endings, the win is sent in the same frame as the tap, with no delay to
    // tick through.
    tap(kAway);
    EXPECT_EQ(heard, Events{AllEvents::WIN});
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    tap(kAway);
    tick(2000);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(frame(), 6);
    // Both loops go on under the between screen.
    EXPECT_EQ(loop(), "s062_krivl");
    EXPECT_EQ(channel3(), "s062_electr2");
}

TEST_F(Level662Test, ARunThatPausesTwentyFiveFramesIsDroppedWithoutPenalty) {
    tapOn("z_vexel");
    tick(24);
    tapOn("z_vexel");
    tick(24);
    tapOn("z_vexel");  // the third of the run
    // Three taps followed by a lapse must leave neither a changed picture nor a blocked switch,
    // and the switch tap below tests both.
    tick(25);          // lapsed
    EXPECT_EQ(frame(), 1);
    tapOn("z_rubil");  // the level is idle again
    EXPECT_EQ(frame(), 2);
    tick(20);
    tapOn("z_rubil");
    tick(20);
    // Five taps would be enough for a run of four, but each is followed by a 25-frame pause, so
    // every one starts again from one.
    for (int tries = 0; tries < 5; ++tries) {
        tapOn("z_vexel");
        tick(25);
    }
    EXPECT_EQ(frame(), 3);
    rapidTaps();
    EXPECT_EQ(frame(), 4);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level662Test, TheSwitchLosesAtItsSixthTap) {
    struct Tap {
        int frame;
        const char* loop;
        bool hintLocked;
    };
    int n = 0;
    // Odd taps turn the switch on (frame 2, loop playing) and even taps turn it off (frame 3, loop
    // silent). The fifth also locks the hint, one tap before the loss.
    for (const Tap& t :
         {Tap{2, "s062_electr1", false}, Tap{3, "", false}, Tap{2, "s062_electr1", false},
          Tap{3, "", false}, Tap{2, "s062_electr1", true}}) {
        // The trace also advances n, which the sound count below depends on. The early tap at
        // frame 19 of each round must not add to that count.
        SCOPED_TRACE(++n);
        tapOn("z_rubil");
        EXPECT_EQ(frame(), t.frame);
        EXPECT_EQ(loop(), t.loop);
        EXPECT_EQ(P::HINTS_BOO, t.hintLocked);
        EXPECT_EQ(started("s062_rubil"), n);
        tick(19);
        tapOn("z_rubil");  // one frame early
        EXPECT_EQ(frame(), t.frame);
        tick(1);
    }
    tapOn("z_rubil");
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(loop(), "");
    EXPECT_EQ(started("s062_rubil"), 6);
    EXPECT_FALSE(anyHandler());
    tick(39);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level662Test, TheCharacterIgnoresTapsWhileTheSwitchIsOnAndTheSwitchWhileARunCounts) {
    tapOn("z_rubil");
    tick(20);
    // A complete run in valid rhythm, so the switch being on is the one reason it has no effect.
    rapidTaps();
    tick(100);
    EXPECT_EQ(frame(), 2);
    tapOn("z_rubil");
    tick(20);
    tapOn("z_vexel");
    tick(10);
    // Falls between the first and second taps of the run, which are 10 + 10 = 20 frames apart. The
    // run survives it, and three more taps reach four.
    tapOn("z_rubil");  // ignored: the run is counting
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s062_rubil"), 2);
    for (int i = 0; i < 3; ++i) {
        tick(10);
        tapOn("z_vexel");
    }
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level662Test, TappingTheCharacterAfterTheRapidTapsLoses) {
    rapidTaps();
    tick(25);
    // The same moment at which the switch would go on towards the win; the character leads to
    // LOOSE 35 frames later instead.
    tapOn("z_vexel");
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(loop(), "");
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    tick(34);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::LOOSE});
}

TEST_F(Level662Test, TheHintFollowsTheSwitchAndTheSteps) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    // The hint step moves back as well as forward: switching on shows frame 3 when asked,
    // switching off returns to frame 2. After the four taps frame 3 serves again.
    tapOn("z_rubil");  // on: step 1
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(20);
    tapOn("z_rubil");  // off: step 0
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 2);
    tick(20);
    rapidTaps();
    EXPECT_EQ(hintFrame(), 1);
    askHint();
    EXPECT_EQ(hintFrame(), 3);
    tick(25);
    tapOn("z_rubil");
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
    askHint();
    EXPECT_EQ(hintFrame(), 4);
    tick(50);
    tap(kAway);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level662Test, DestroyStopsBothChannelsAndNothingOfTheLevelRunsAgain) {
    rapidTaps();
    // The switch takes its tap 25 frames after the run. Going this far matters because only then
    // do both channels play, and destroy has to stop each.
    tick(25);
    tapOn("z_rubil");
    ASSERT_EQ(loop(), "s062_krivl");
    ASSERT_EQ(channel3(), "s062_electr2");
    level->destroy();
    EXPECT_EQ(loop(), "");
    EXPECT_EQ(channel3(), "");
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    tick(100);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

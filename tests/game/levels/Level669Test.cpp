#include "game/levels/Level669.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::levels {
namespace {

using P = PhisicConstants;

// The picture is 1280 x 720 with z_cup at 240..360, 320..460, z_teapot at
// 540..740, 300..460 and z_vexel at 900..1060, 220..520.
constexpr engine::Point kAway{640, 600};

class Level669Test : public testing::LevelPlay<Level669> {
protected:
    void holdVexel(int frames) { holdOn("z_vexel", frames); }
    // Cup and teapot tapped, and the level idle for the hold.
    void cupAndTeapot() {
        tapOn("z_cup");
        tick(15);
        tapOn("z_teapot");
        tick(45);
    }
    bool anyHandler() { return LevelPlay::anyHandler({"z_cup", "z_teapot", "z_vexel"}); }
    static bool loopPlays() {
        return Zvuki::loopChannel()->playing() && Zvuki::loopChannel()->symbol() == "s069_muhi";
    }
};

TEST_F(Level669Test, ThePictureStartsOnItsFirstFrameWithOnlyTheCupListenedTo) {
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    for (const char* name : {"z_cup", "z_teapot", "z_vexel"}) {
        EXPECT_EQ(driver.pressOn(name, level->picture().get())->name(), name);
        driver.release();
    }
    EXPECT_EQ(frame(), 2);  // the press on z_cup counted, the others found no handler
}

TEST_F(Level669Test, CupTeapotHoldAndThreeTapsWinWithTheExactDelays) {
    tapOn("z_cup");
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s069_paket"), 1);
    tick(14);
    tapOn("z_teapot");  // one frame early: not listened to yet
    tapOn("z_cup");     // in state 1 the cup does nothing
    EXPECT_EQ(frame(), 2);
    tick(1);
    tapOn("z_teapot");
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s069_pour"), 1);
    tapOn("z_teapot");  // it has taken itself off
    EXPECT_EQ(started("s069_pour"), 1);

    tick(44);
    holdVexel(60);  // one frame early: not listened to yet
    EXPECT_EQ(frame(), 3);
    pressOn("z_vexel");
    tick(49);
    EXPECT_EQ(frame(), 3);
    tick(1);
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(Zvuki::levelChannel()->symbol(), "s069_noga");
    EXPECT_FALSE(anyHandler());
    driver.release();

    tick(104);
    EXPECT_FALSE(loopPlays());
    tick(1);
    EXPECT_TRUE(loopPlays());  // 105 frames after the hold
    tick(14);
    tap(kAway);  // one frame early: not listened to yet
    EXPECT_EQ(frame(), 5);
    tick(1);
    tap(kAway);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(started("s069_drink2"), 1);
    tick(9);
    EXPECT_TRUE(loopPlays());
    tick(1);
    EXPECT_FALSE(Zvuki::loopChannel()->playing());  // 10 frames after the first tap

    struct Tap {
        int wait;
        int frame;
        const char* sound;
    };
    for (Tap t : {Tap{40, 7, "s069_retch"}, Tap{60, 8, "s069_smeh"}}) {
        SCOPED_TRACE(t.frame);
        tick(t.wait - 1);
        tapOn("z_vexel");  // one frame early: ignored, on an instance too
        EXPECT_EQ(frame(), t.frame - 1);
        tick(1);
        tapOn("z_vexel");
        EXPECT_EQ(frame(), t.frame);
        EXPECT_EQ(started(t.sound), 1);
    }
    EXPECT_TRUE(P::HINTS_BOO);

    expectOutcomeIn(80, AllEvents::WIN);
    // The layer handler stays, but the level is no longer idle.
    EXPECT_TRUE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    const auto before = sounds.size();
    tap(kAway);
    tick(300);
    EXPECT_EQ(frame(), 8);
    EXPECT_EQ(sounds.size(), before);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level669Test, TappingTheCupAgainAfterTheTeapotLoses) {
    tapOn("z_cup");
    tick(15);
    tapOn("z_teapot");
    tick(44);
    tapOn("z_cup");  // one frame early: ignored
    EXPECT_EQ(frame(), 3);
    tick(1);
    tapOn("z_cup");
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(Zvuki::levelChannel()->symbol(), "s069_drink1");
    EXPECT_TRUE(Zvuki::levelChannel()->playing());
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_FALSE(anyHandler());
    tapOn("z_vexel");
    EXPECT_EQ(frame(), 4);
    expectOutcomeIn(140, AllEvents::LOOSE);
}

TEST_F(Level669Test, LettingGoDuringTheHoldOnlyCancelsItAndTheCupStillLoses) {
    cupAndTeapot();
    for (int held : {1, 30, 49}) {
        holdVexel(held);
        EXPECT_EQ(frame(), 3) << held;
    }
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_FALSE(P::HINTS_BOO);
    tapOn("z_cup");  // the release made the level idle at once
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level669Test, AHoldAfterCancelledOnesSucceeds) {
    cupAndTeapot();
    holdVexel(49);
    holdVexel(50);
    EXPECT_EQ(frame(), 5);
}

TEST_F(Level669Test, PressesElsewhereDoNothingBeforeTheHoldIsMade) {
    tap(kAway);
    EXPECT_EQ(frame(), 1);
    tapOn("z_cup");
    tick(15);
    tap(kAway);
    EXPECT_EQ(frame(), 2);
    tapOn("z_teapot");
    tick(45);
    tap(kAway);
    holdVexel(20);
    tap(kAway);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
}

TEST_F(Level669Test, TheHintFollowsTheStepsAndLocksAtTheThirdTap) {
    struct Step {
        int hintFrame;  // the hint asked for before the step
        int wait;       // frames until the level is idle after it
        std::function<void()> act;
    };
    const auto tapAway = [this] { tap(kAway); };
    const Step steps[] = {
        {2, 15, [this] { tapOn("z_cup"); }},
        {3, 45, [this] { tapOn("z_teapot"); }},
        {4, 120, [this] { holdVexel(50); }},
        {5, 50, tapAway},
        {5, 60, tapAway},
    };
    for (const Step& s : steps) {
        askHint();
        EXPECT_EQ(hintFrame(), s.hintFrame);
        s.act();
        EXPECT_EQ(hintFrame(), 1);
        EXPECT_FALSE(P::HINTS_BOO);
        tick(s.wait);
    }
    askHint();
    EXPECT_EQ(hintFrame(), 5);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level669Test, DestroyStopsBothChannelsAndNoWinFollows) {
    // 10 frames after the hold channel 3 plays; 110 frames after it the loop does.
    for (int after : {10, 110}) {
        SCOPED_TRACE(after);
        replay();
        cupAndTeapot();
        holdVexel(50);
        tick(after);
        ASSERT_TRUE(Zvuki::levelChannel()->playing() || loopPlays());
        level->destroy();
        EXPECT_FALSE(Zvuki::loopChannel()->playing());
        EXPECT_FALSE(Zvuki::levelChannel()->playing());
        EXPECT_EQ(layer1->numChildren(), 0u);
        EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
        EXPECT_FALSE(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP));
        tap(kAway);
        tick(700);
        EXPECT_FALSE(Zvuki::loopChannel()->playing());
        EXPECT_TRUE(heard.empty());
    }
}

}  // namespace
}  // namespace game::levels

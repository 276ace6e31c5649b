#include "game/levels/Level651.h"

#include <gtest/gtest.h>

#include "engine/Event.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"
#include "tests/game/StageFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;
using Events = std::vector<std::string>;

// The picture is 1280 x 720 with z_her in the middle (560..720, 260..460).
constexpr engine::Point kAway{100, 100};
constexpr engine::Point kOnHer{640, 360};

class Level651Test : public testing::StageFixture {
protected:
    Level651Test() {
        level = std::make_shared<Level651>(layer1);
        hear(*level, {AllEvents::WIN, AllEvents::LOOSE, AllEvents::ACH_IN_LEVEL});
    }

    int frame() const { return level->picture()->currentFrame(); }
    int hintFrame() { return frameOf("hint", level->picture().get()); }
    void tapHer() {
        driver.press(kOnHer);
        driver.release();
    }
    void tapAway() {
        driver.press(kAway);
        driver.release();
    }
    // Press at a point and move straight down by dy (the pointer stays down).
    void dragDown(engine::Point from, double dy) {
        driver.press(from);
        driver.move({from.x, from.y + dy});
    }
    // The hint button's part: the in-level menu locks it before asking.
    void askHint() {
        P::HINTS_BOO = true;
        level->START_HINT();
    }

    std::shared_ptr<Level651> level;
};

TEST_F(Level651Test, ThePictureGoesOnTopOfTheLayerOnItsFirstFrame) {
    ASSERT_EQ(layer1->numChildren(), 1u);
    EXPECT_EQ(layer1->getChildAt(0), level->picture());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(hintFrame(), 1);
    tick(200);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level651Test, TheCharacterTakesPressesAndThePictureCoversTheStageAroundIt) {
    EXPECT_EQ(driver.pressOn("z_her", level->picture().get())->name(), "z_her");
    driver.release();
    const double w = runtime.stage().fullScreenWidth();
    const double h = runtime.stage().fullScreenHeight();
    for (engine::Point corner :
         {engine::Point{0, 0}, engine::Point{w - 1, 0}, engine::Point{0, h - 1},
          engine::Point{w - 1, h - 1}, engine::Point{60, 620}}) {  // on the hint, which takes none
        EXPECT_EQ(driver.press(corner), level->picture());
        driver.release();
    }
}

TEST_F(Level651Test, DragDownThenTapWinsWithTheExactDelays) {
    P::CURRENT_LEVEL = 1;
    Zvuki::GAME_MUSIC();
    ASSERT_EQ(Zvuki::nomer(), 701);

    dragDown(kAway, 101);
    // The drag takes effect during the move, before any release.
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s051_poj"), 1);
    driver.release();

    tick(19);
    EXPECT_EQ(Zvuki::nomer(), 701);
    tick(1);
    EXPECT_EQ(Zvuki::nomer(), -2);  // the music stops 20 frames after the drag

    tick(9);
    tapAway();  // 29 frames after the drag: the layer does not take presses yet
    EXPECT_EQ(frame(), 4);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});

    tapAway();
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(started("s051_smeh"), 1);
    EXPECT_TRUE(P::HINTS_BOO);  // the outcome is certain: the hint stays locked
    tapAway();                  // the laugh has taken every handler off
    EXPECT_EQ(started("s051_smeh"), 1);

    tick(79);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
    tick(1);
    EXPECT_EQ(heard, (Events{AllEvents::ACH_IN_LEVEL, AllEvents::WIN}));
    tick(500);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(frame(), 5);
}

TEST_F(Level651Test, ADragOfExactlyAHundredPixelsDoesNothingAndOneMoreCompletesIt) {
    dragDown(kAway, 100);
    EXPECT_EQ(frame(), 1);
    driver.moveBy(0, 1);
    EXPECT_EQ(frame(), 4);
}

TEST_F(Level651Test, OnlyADownwardDragCounts) {
    dragDown({100, 500}, -150);  // up
    driver.move({400, 500});     // sideways
    EXPECT_EQ(frame(), 1);
    driver.release();
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Level651Test, APressOnTheCharacterThatMovesFarEnoughIsADragNotAStrike) {
    dragDown(kOnHer, 101);
    EXPECT_EQ(frame(), 4);
    driver.release();
    EXPECT_EQ(started("s051_dans1"), 0);
}

TEST_F(Level651Test, APressOnTheCharacterReleasedBeforeTheDragIsAStrike) {
    dragDown(kOnHer, 100);
    driver.release();
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(started("s051_dans1"), 1);
}

TEST_F(Level651Test, APressElsewhereReleasedWithoutADragDoesNothing) {
    tapAway();
    tick(100);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds.empty());
    // ... and does not count as a strike later.
    for (int i = 0; i < 2; ++i) {
        tapHer();
        tick(70);
    }
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level651Test, ThreeTapsOnTheCharacterLoseAndTheReactionIgnoresPresses) {
    tapHer();
    EXPECT_EQ(frame(), 2);
    tick(69);
    tapHer();  // one frame before the level is idle again: ignored
    EXPECT_EQ(frame(), 2);
    tick(1);
    EXPECT_EQ(frame(), 1);

    tapHer();
    tick(70);
    EXPECT_EQ(started("s051_dans1"), 2);
    EXPECT_FALSE(P::HINTS_BOO);

    tapHer();
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(started("s051_dans2"), 1);
    EXPECT_TRUE(P::HINTS_BOO);
    dragDown(kAway, 200);  // every handler is off
    driver.release();
    EXPECT_EQ(frame(), 3);

    tick(119);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::LOOSE});
    tick(300);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Level651Test, TwoStrikesDoNotPreventTheWin) {
    for (int i = 0; i < 2; ++i) {
        tapHer();
        tick(70);
    }
    dragDown(kOnHer, 150);
    driver.release();
    EXPECT_EQ(frame(), 4);
    tick(30);
    tapAway();
    tick(80);
    EXPECT_EQ(heard, (Events{AllEvents::ACH_IN_LEVEL, AllEvents::WIN}));
}

TEST_F(Level651Test, PressesInTheThirtyFramesAfterTheDragDoNothing) {
    dragDown(kAway, 101);
    driver.release();
    tick(5);
    tapHer();
    dragDown(kAway, 300);
    driver.release();
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(started("s051_dans1"), 0);
    EXPECT_EQ(started("s051_poj"), 1);
}

TEST_F(Level651Test, TheHintShowsStepZeroBeforeTheDragAndStepOneAfterIt) {
    askHint();
    EXPECT_EQ(hintFrame(), 2);

    dragDown(kAway, 101);
    driver.release();
    EXPECT_EQ(hintFrame(), 1);   // the solved step takes the hint away ...
    EXPECT_FALSE(P::HINTS_BOO);  // ... and re-arms the button
    askHint();
    EXPECT_EQ(hintFrame(), 3);

    tick(30);
    tapAway();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level651Test, AStrikeKeepsAShownHintAndTheLossTakesItAway) {
    askHint();
    tapHer();
    tick(70);
    EXPECT_EQ(hintFrame(), 2);
    EXPECT_TRUE(P::HINTS_BOO);
    tapHer();
    tick(70);
    tapHer();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Level651Test, AHintAskedWhileTheButtonIsFreeChangesOnlyTheStep) {
    // Without the lock the picture's hint is not shown.
    level->START_HINT();
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(P::HINTS_BOO);
}

TEST_F(Level651Test, DestroyTakesThePictureAwayAndNothingOfTheLevelRunsAgain) {
    dragDown(kAway, 101);
    driver.release();
    tick(30);
    tapAway();  // counting towards "Win"
    level->destroy();
    EXPECT_EQ(layer1->numChildren(), 0u);
    EXPECT_EQ(level->picture(), nullptr);
    tick(200);
    EXPECT_EQ(heard, Events{AllEvents::ACH_IN_LEVEL});
    EXPECT_EQ(layer1->hasEventListener(engine::MouseEvent::MOUSE_DOWN), false);
    EXPECT_EQ(layer1->hasEventListener(engine::MouseEvent::MOUSE_UP), false);
    EXPECT_EQ(layer1->hasEventListener(engine::MouseEvent::MOUSE_MOVE), false);
    level->destroy();  // a second call changes nothing
}

TEST_F(Level651Test, ALevelDestroyedEarlierInTheSameTickDoesNotCountOn) {
    // A per-frame listener that runs before the level's own tears it down, as the
    // level run does at the end of the closing fade.
    level.reset();
    layer1->removeChildAt(0);
    std::shared_ptr<Level651> doomed;
    engine::Sprite host;
    bool armed = false;
    host.addListener(engine::Event::ENTER_FRAME, engine::ListenerKey::tagged(&host, 1),
                     [&](engine::Event&) {
                         if (armed)
                             doomed->destroy();
                     });
    doomed = std::make_shared<Level651>(layer1);
    hear(*doomed, {AllEvents::WIN, AllEvents::LOOSE, AllEvents::ACH_IN_LEVEL});
    dragDown(kAway, 101);
    driver.release();
    tick(29);
    armed = true;
    tick(1);  // the frame at which "AchInLevel" would have come
    EXPECT_TRUE(heard.empty());
    tick(100);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level651Test, ALevelDestroyedByAPressHandlerBeforeItsOwnDoesNotSeeThePress) {
    // A handler on the picture runs between the instance's handler and the layer's.
    level->picture()->addListener(engine::MouseEvent::MOUSE_DOWN,
                                  engine::ListenerKey::tagged(this, 1),
                                  [&](engine::Event&) { level->destroy(); });
    dragDown(kOnHer, 101);
    driver.release();
    EXPECT_TRUE(sounds.empty());
    tick(100);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Level651Test, ALevelLetGoDuringItsOwnPressLeavesNothingBehind) {
    level->picture()->addListener(engine::MouseEvent::MOUSE_DOWN,
                                  engine::ListenerKey::tagged(this, 1), [&](engine::Event&) {
                                      level->destroy();
                                      level.reset();
                                  });
    dragDown(kOnHer, 101);
    driver.release();
    tick(100);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::levels

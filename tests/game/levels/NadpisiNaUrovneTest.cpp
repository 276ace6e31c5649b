/*
 * Tests the in-level menu on layer 2: its buttons, the events it sends, and the covers that fade
 * it in and out. Building reads the screen shape, sound state and level slot from static fields,
 * so tests set those first. An opening cover lies over the menu for FADES_TIME frames, and
 * ZATEM_IN_PROMEZ starts a closing one that ends in RESTART_LEVEL. Button tests therefore wait for
 * the opening fade to pass before they press.
 */
#include "game/levels/NadpisiNaUrovne.h"

#include <gtest/gtest.h>

#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"
#include "tests/game/StageFixture.h"

namespace game::levels {
namespace {

using P = PhisicConstants;
using Events = std::vector<std::string>;

class NadpisiNaUrovneTest : public testing::StageFixture {
protected:
    void build() {
        menu = std::make_shared<NadpisiNaUrovne>(layer2);
        hear(*menu, {AllEvents::START_HINT, AllEvents::GO_TO_MENU, AllEvents::RESTART_LEVEL});
    }
    // Built and past its opening fade.
    void buildAndSettle() {
        build();
        tick(P::FADES_TIME);
    }
    // Null once the menu is destroyed, so anything needed from the clip later has to be fetched
    // beforehand.
    const engine::DisplayObjectContainer* root() const { return menu->menuClip().get(); }
    void press(std::string_view button) {
        driver.pressOn(button, root());
        driver.release();
    }
    std::string coverName() const {
        auto cover = menu->fadeCover();
        return cover ? cover->name() : std::string();
    }

    std::shared_ptr<NadpisiNaUrovne> menu;
};

TEST_F(NadpisiNaUrovneTest, BuildingShowsTheShapeFrameTheSoundStateTheSlotAndTheHintButton) {
    struct Case {
        int shape;
        bool sound;
        int slot;
        int menuFrame;
        int soundFrame;
        const char* text;
    };
    for (const Case& c : {Case{1, true, 1, 1, 1, "1"}, Case{5, false, 18, 5, 2, "18"},
                          Case{6, true, 20, 6, 1, "20"}}) {
        P::RAZRESHENIE_EKRANA = c.shape;
        P::SOUND = c.sound;
        P::CURRENT_LEVEL = c.slot;
        build();
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(menu->menuClip()->currentFrame(), c.menuFrame);
        EXPECT_EQ(frameOf("sound", root()), c.soundFrame);
        EXPECT_TRUE(clip("sound", root())->buttonMode());
        EXPECT_EQ(root()->child<engine::TextField>("lvl_show.level")->text(), c.text);
        EXPECT_EQ(frameOf("hint", root()), NadpisiNaUrovne::HINT_BUTTON_FRAME);
        // Takes this case's clip and cover off layer 2 before the next build adds its own.
        menu->destroy();
        EXPECT_EQ(layer2->numChildren(), 0u);
    }
}

TEST_F(NadpisiNaUrovneTest, TheOpeningFadeCoversTheMenuForTenFrames) {
    build();
    ASSERT_EQ(layer2->numChildren(), 2u);
    EXPECT_EQ(layer2->getChildAt(0), menu->menuClip());
    EXPECT_EQ(layer2->getChildAt(1), menu->fadeCover());
    tick(P::FADES_TIME - 1);
    EXPECT_NE(menu->fadeCover(), nullptr);
    tick(1);
    EXPECT_EQ(menu->fadeCover(), nullptr);
    EXPECT_EQ(layer2->numChildren(), 1u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(NadpisiNaUrovneTest, TheMenuButtonSetsGoToMainAndSendsBeforeItsClick) {
    buildAndSettle();
    // 99 is a count that cannot occur here, so reading 0 afterwards proves both that the listener
    // ran and that no sound had started when the event was sent.
    std::size_t soundsAtEvent = 99;
    menu->addListener(AllEvents::GO_TO_MENU, engine::ListenerKey::tagged(this, 1),
                      [&](engine::Event&) { soundsAtEvent = sounds.size(); });
    press("returnmain");
    EXPECT_EQ(heard, Events{AllEvents::GO_TO_MENU});
    EXPECT_TRUE(P::GOTOMAIN);
    EXPECT_EQ(soundsAtEvent, 0u);
    EXPECT_EQ(sounds, Events{"click"});
    EXPECT_EQ(frameOf("returnmain", root()), 2);
    EXPECT_TRUE(clip("returnmain", root())->isPlaying());
}

TEST_F(NadpisiNaUrovneTest, TheHintButtonLocksItselfUntilTheLevelReArmsIt) {
    buildAndSettle();
    press("hint");
    EXPECT_EQ(heard, Events{AllEvents::START_HINT});
    EXPECT_TRUE(P::HINTS_BOO);
    EXPECT_EQ(sounds, Events{"hint1"});
    EXPECT_TRUE(clip("hint.animgg", root())->isPlaying());

    press("hint");  // locked: nothing at all
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(sounds.size(), 1u);

    // The menu only sets the lock. Clearing it is the level's part, played here by hand.
    P::HINTS_BOO = false;  // a solved step
    press("hint");
    EXPECT_EQ(heard, (Events{AllEvents::START_HINT, AllEvents::START_HINT}));
}

TEST_F(NadpisiNaUrovneTest, TheSoundButtonSwitchesTheChannelsWithoutAClick) {
    buildAndSettle();
    P::CURRENT_LEVEL = 1;
    Zvuki::GAME_MUSIC();
    // Drops what starting the music recorded, so the empty list at the end speaks for the button
    // alone.
    sounds.clear();
    press("sound");
    EXPECT_FALSE(P::SOUND);
    EXPECT_EQ(frameOf("sound", root()), 2);
    EXPECT_EQ(Zvuki::sharedVolume(), 0);
    EXPECT_EQ(Zvuki::musicChannel()->effectiveVolume(), 0);
    EXPECT_TRUE(clip("sound.animgg", root())->isPlaying());
    press("sound");
    EXPECT_TRUE(P::SOUND);
    EXPECT_EQ(frameOf("sound", root()), 1);
    EXPECT_EQ(Zvuki::sharedVolume(), 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(NadpisiNaUrovneTest, TheClosingFadeTakesFifteenFramesThenSendsRestartLevel) {
    buildAndSettle();
    menu->ZATEM_IN_PROMEZ();
    ASSERT_NE(menu->fadeCover(), nullptr);
    EXPECT_EQ(layer2->getChildAt(layer2->numChildren() - 1), menu->fadeCover());
    tick(NadpisiNaUrovne::CLOSING_FRAMES - 1);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::RESTART_LEVEL});
    EXPECT_EQ(menu->fadeCover(), nullptr);
    EXPECT_EQ(layer2->numChildren(), 1u);
    // Runs well past the fade to show that the event is sent once.
    tick(50);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(NadpisiNaUrovneTest, LeavingDuringTheOpeningFadeEndsItAndStillClosesInFifteenFrames) {
    build();
    tick(3);
    // Holds the opening cover, because fadeCover returns the closing one after the next call.
    auto opening = menu->fadeCover();
    menu->ZATEM_IN_PROMEZ();
    EXPECT_FALSE(layer2->contains(opening));
    EXPECT_EQ(layer2->numChildren(), 2u);  // the menu and the closing cover only
    // The full 15 frames count from the call; the 3 already spent in the opening fade do not
    // shorten them.
    tick(NadpisiNaUrovne::CLOSING_FRAMES - 1);
    EXPECT_TRUE(heard.empty());
    tick(1);
    EXPECT_EQ(heard, Events{AllEvents::RESTART_LEVEL});
    EXPECT_EQ(layer2->numChildren(), 1u);
}

TEST_F(NadpisiNaUrovneTest, DestroyDuringTheClosingFadeLeavesNothingThatRunsOrAnswers) {
    buildAndSettle();
    // Keeps the clip alive past destroy so its handlers can still be inspected. The button's
    // position is taken now too, as the menu gives no clip to search afterwards.
    auto menuClip = menu->menuClip();
    const auto hintAt = driver.find("hint", root())->centre();
    menu->ZATEM_IN_PROMEZ();
    tick(5);
    menu->destroy();
    EXPECT_EQ(layer2->numChildren(), 0u);
    EXPECT_EQ(menu->menuClip(), nullptr);
    // Twice the closing time, so a fade that had survived would have sent its event by now.
    tick(30);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(menuClip->hasEventListener(engine::Event::ENTER_FRAME));
    EXPECT_FALSE(menuClip->child("hint")->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    driver.press(hintAt);
    driver.release();
    EXPECT_FALSE(P::HINTS_BOO);
}

TEST_F(NadpisiNaUrovneTest, RebuildingShowsTheNewSlotWithAFreshOpeningFade) {
    P::CURRENT_LEVEL = 1;
    buildAndSettle();
    // Moves the clip to frame 7, so that frame 1 after the rebuild must come from the rebuild
    // itself.
    menu->SMENA_KADRA(6 + P::RAZRESHENIE_EKRANA);
    EXPECT_EQ(menu->menuClip()->currentFrame(), 7);
    menu->destroy();
    P::CURRENT_LEVEL = 2;
    // The same object is built again, so the listeners added in build() still hear the button
    // press below.
    menu->VOSSTANOVLENIE_MENU();
    EXPECT_EQ(menu->menuClip()->currentFrame(), 1);
    EXPECT_EQ(root()->child<engine::TextField>("lvl_show.level")->text(), "2");
    EXPECT_NE(menu->fadeCover(), nullptr);
    tick(P::FADES_TIME);
    press("returnmain");
    EXPECT_EQ(heard, Events{AllEvents::GO_TO_MENU});
}

}  // namespace
}  // namespace game::levels

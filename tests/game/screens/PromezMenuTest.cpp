/*
 * Checks the result screen PromezMenu: which clips and buttons a win or a loss shows at a slot,
 * what each button sends, opens and plays, and what remains after destroy. The screen takes its
 * slot from P::CURRENT_LEVEL and is one object used again and again: the constructor shows the
 * first result, and vosstanovleniePROMEZ shows each later one after a destroy. That reuse matters
 * because the cross promotion step lives in the object and must outlast destroy.
 */
#include "game/screens/PromezMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/SocialThings.h"
#include "tests/game/StageFixture.h"

namespace game::screens {
namespace {

using P = PhisicConstants;
using Names = std::vector<std::string>;

// Wraps one screen on layer2. The helpers that reach into the table need a result to be up, since
// destroy sets the table to null.
class PromezMenuTest : public testing::StageFixture {
protected:
    // Shows the result at a slot, building the screen the first time.
    void show(int slot, bool win) {
        // The slot is not passed as an argument, so it has to be set before the screen is built or
        // restored.
        P::CURRENT_LEVEL = slot;
        if (!screen) {
            screen = std::make_shared<PromezMenu>(layer2, win);
            hear(*screen, {AllEvents::NEXT_LEVEL, AllEvents::RESTART_LEVEL, AllEvents::GO_TO_MENU,
                           AllEvents::SUBMIT_SCORE, AllEvents::GOTOCOMICS});
            // Notes how many sounds had played when the event arrived. With sounds cleared before
            // the press, 0 means the event came before the click and 1 means after it.
            // SUBMIT_SCORE is not tracked.
            for (const char* type : {AllEvents::NEXT_LEVEL, AllEvents::RESTART_LEVEL,
                                     AllEvents::GO_TO_MENU, AllEvents::GOTOCOMICS})
                screen->addListener(type, engine::ListenerKey::tagged(this, 7),
                                    [this](engine::Event&) { soundsAtEvent = sounds.size(); });
        } else {
            screen->vosstanovleniePROMEZ(win);
        }
    }
    // The next result on a screen taken down after the last one, as the level run does.
    void next(int slot, bool win) {
        screen->destroy();
        show(slot, win);
    }
    // Dereferences the lookup without a check, so the table must exist.
    engine::MovieClip& fly() { return *screen->table->child<engine::MovieClip>("between_fly"); }
    const engine::DisplayObjectContainer* root() { return screen->table.get(); }
    int frame(std::string_view name) { return frameOf(name, root()); }
    bool has(std::string_view name) { return fly().getChildByName(name) != nullptr; }
    // The buttons of the panel that answer a press.
    Names live() {
        Names out;
        for (const auto& c : fly().children())
            if (c->hasEventListener(engine::MouseEvent::MOUSE_DOWN))
                out.push_back(c->name());
        // Sorted, so the comparison does not depend on child order; expected lists must be written
        // in alphabetical order.
        std::sort(out.begin(), out.end());
        return out;
    }
    void press(std::string_view name) {
        driver.pressOn(name, root());
        driver.release();
    }

    std::shared_ptr<PromezMenu> screen;
    // Starts at a value no test expects, so an event that never arrives cannot pass for 0 or 1.
    std::size_t soundsAtEvent = 99;
};

class PromezMenuIosTest : public PromezMenuTest {
protected:
    // Runs before the test body, so even the first screen is built as on iOS.
    PromezMenuIosTest() { P::IS_IOS = true; }
};

TEST_F(PromezMenuTest, EachResultShowsItsClipFrameAndLiveButtons) {
    struct Case {
        int slot;
        bool win;
        int hiScore20;
        bool ios;
        int flyFrame;
        Names buttons;
        const char* sound;
    };
    // The four button sets: a win below slot 19, a win at 19 or 20, a win at 19 with the extra
    // level on offer, and a loss.
    const Names simple{"crosspromo", "kmruests", "mainmenu", "next", "restart"};
    const Names super{"but_rate", "crosspromo", "kmruests", "mainmenu", "restart"};
    const Names offer{"but_rate", "crosspromo", "kmruests", "level_ex", "mainmenu", "restart"};
    const Names fail{"mainmenu", "restart"};
    // The offer appears only for a win at slot 19 while slot 20 has no score, and uses frame 3 on
    // both platforms. With 900 stored, slot 19 looks like slot 20: frame 2 on Android and 1 on
    // iOS. A loss ignores all of this, even at slot 20.
    const Case cases[] = {
        {5, true, 0, false, 2, simple, "level_win"},   {18, true, 0, true, 2, simple, "level_win"},
        {19, true, 0, false, 3, offer, "level_win"},   {19, true, 0, true, 3, offer, "level_win"},
        {19, true, 900, false, 2, super, "level_win"}, {19, true, 900, true, 1, super, "level_win"},
        {20, true, 900, false, 2, super, "level_win"}, {20, true, 0, true, 1, super, "level_win"},
        {7, false, 0, false, 2, fail, "level_fail"},   {20, false, 0, true, 2, fail, "level_fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << (c.win ? " won" : " lost")
                                          << (c.ios ? " iOS" : " Android"));
        P::IS_IOS = c.ios;
        // Scores count from 0, so index 19 belongs to slot 20.
        P::HI_SCORES[19] = c.hiScore20;
        sounds.clear();
        if (screen)
            screen->destroy();
        show(c.slot, c.win);
        EXPECT_TRUE(screen->VIS());
        ASSERT_EQ(layer2->numChildren(), 1u);
        EXPECT_EQ(layer2->getChildAt(0), screen->table);
        EXPECT_EQ(fly().currentFrame(), c.flyFrame);
        EXPECT_EQ(live(), c.buttons);
        EXPECT_EQ(sounds, Names{c.sound});
        EXPECT_EQ(has("next"), c.win && c.slot < 19);
        EXPECT_EQ(screen->_superLevels, c.win && c.slot >= 19);
        // The submit button's logo and the cross promotion are checked for wins only, since a loss
        // shows neither.
        if (c.win) {
            EXPECT_EQ(frameOf("submitscore.logo1", root()), c.ios ? 1 : 2);
            if (c.slot >= 19) {
                EXPECT_EQ(frame("crosspromo"), 2);
            }
        }
        // The clip can be present without being on offer. It then rests on frame 1 and is missing
        // from the live buttons, while the offer puts it on frame 17.
        if (has("level_ex")) {
            EXPECT_EQ(frame("level_ex"), c.flyFrame == 3 ? 17 : 1);
        }
    }
}

TEST_F(PromezMenuTest, TheCrossPromotionCyclesOnWinsBelowSlotNineteenOnly) {
    // Five of these are wins below slot 19 (3, 4, 6, 7, 8) and show 1, 2, 3, 1, 2. The loss at 5
    // and the wins at 19 and 20 fall in between and must not advance the cycle.
    const std::pair<int, bool> results[] = {{3, true},  {4, true}, {5, false}, {19, true},
                                            {20, true}, {6, true}, {7, true},  {8, true}};
    std::vector<int> shown;
    for (auto [slot, win] : results) {
        if (screen)
            screen->destroy();
        show(slot, win);
        if (win && slot < 19)
            shown.push_back(frame("crosspromo"));
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2}));
    screen->destroy();
    // Frame 2 was shown last, so the step already stands at 3.
    EXPECT_EQ(screen->crossStep(), 3);  // the step survives destroy
}

TEST_F(PromezMenuIosTest, OnIosTheThirdGameIsLeftOutWhileTheDateSwitchIsOff) {
    for (bool dateSwitch : {false, true}) {
        SSYLKI::ZORBULIN_BOO = dateSwitch;
        // A new object starts the cycle at 1 again; reusing the old one would carry its step into
        // the second pass.
        screen.reset();
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i) {
            if (screen)
                screen->destroy();
            show(2 + i, true);
            shown.push_back(frame("crosspromo"));
        }
        EXPECT_EQ(shown,
                  dateSwitch ? (std::vector<int>{1, 2, 3, 1}) : (std::vector<int>{1, 2, 1, 2}));
    }
}

TEST_F(PromezMenuTest, TheCrossPromotionOpensTheGameOfTheFrameItShowsWithoutASound) {
    // Link numbers for frames 1, 2 and 3, which three wins in a row show in that order.
    const int games[] = {10, 13, 14};
    for (int i = 0; i < 3; ++i) {
        if (screen)
            screen->destroy();
        show(1, true);
        sounds.clear();
        press("crosspromo");
        ASSERT_EQ(links.opened().size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(links.opened().back(), SSYLKI::storeLink(games[i]).android);
        EXPECT_TRUE(sounds.empty());
    }
    // Slot 19 always shows frame 2 whatever the cycle's step, and the link must follow the frame
    // on view.
    next(19, true);  // frame 2 on the slot 19 layout
    press("crosspromo");
    EXPECT_EQ(links.opened().back(), SSYLKI::storeLink(13).android);
}

TEST_F(PromezMenuTest, TheWayButtonsSendFirstThenClickWhileAllowedAndAnimate) {
    struct Case {
        int slot;
        bool win;
        const char* button;
        const char* event;
    };
    for (const Case& c : {Case{4, true, "next", AllEvents::NEXT_LEVEL},
                          Case{4, true, "restart", AllEvents::RESTART_LEVEL},
                          Case{9, false, "restart", AllEvents::RESTART_LEVEL},
                          Case{9, false, "mainmenu", AllEvents::GO_TO_MENU},
                          Case{20, true, "mainmenu", AllEvents::GO_TO_MENU}}) {
        // Switching the click sound off must silence only the click; the event and the animation
        // stay.
        for (bool clicks : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << c.button << " at " << c.slot << " clicks " << clicks);
            if (screen)
                screen->destroy();
            show(c.slot, c.win);
            P::ZVUK_KLIKA = clicks;
            heard.clear();
            // Drops the level_win or level_fail sound that show has just played.
            sounds.clear();
            press(c.button);
            EXPECT_EQ(heard, Names{c.event});
            EXPECT_EQ(soundsAtEvent, 0u);
            EXPECT_EQ(sounds, clicks ? Names{"click"} : Names{});
            EXPECT_EQ(frame(c.button), 2);
            EXPECT_TRUE(clip(c.button, root())->isPlaying());
        }
    }
}

TEST_F(PromezMenuTest, TheExtraLevelButtonSendsNextLevelWithAClickAndNoAnimation) {
    show(19, true);
    sounds.clear();
    press("level_ex");
    EXPECT_EQ(heard, Names{AllEvents::NEXT_LEVEL});
    EXPECT_EQ(sounds, Names{"click"});
    // The same frame as before the press, so the button is not animated.
    EXPECT_EQ(frame("level_ex"), 17);
    EXPECT_FALSE(clip("level_ex", root())->isPlaying());
}

TEST_F(PromezMenuTest, TheSeriesButtonAnimatesAlwaysClicksThenSendsGoToComics) {
    show(3, true);
    // Although click sounds are off, this button still clicks, and it does so before sending its
    // event, the reverse of the way buttons.
    P::ZVUK_KLIKA = false;
    sounds.clear();
    press("kmruests");
    EXPECT_EQ(heard, Names{AllEvents::GOTOCOMICS});
    EXPECT_EQ(soundsAtEvent, 1u);
    EXPECT_EQ(sounds, Names{"click"});
    EXPECT_TRUE(clip("kmruests", root())->isPlaying());
}

TEST_F(PromezMenuTest, TheScoreShowsTheBadgeTheTotalAndTheSubmitButton) {
    P::LEVEL_SCORE = 1234;
    P::SUM_SCORES = 56789;
    show(2, true);
    // Fills in the score parts of a win from the two constants: 1234 becomes "+1234" on the badge
    // and 56789 stands as it is in the total.
    screen->LEVEL_SCORE();
    EXPECT_EQ(frame("kubok_icon"), 4);
    EXPECT_EQ(root()->child<engine::TextField>("between_fly.kubok_icon.levelscore")->text(),
              "+1234");
    EXPECT_EQ(root()->child<engine::TextField>("between_fly.totalscore")->text(), "56789");
    EXPECT_EQ(frame("submitscore"), 1);

    sounds.clear();
    press("submitscore");
    EXPECT_EQ(heard, Names{AllEvents::SUBMIT_SCORE});
    EXPECT_EQ(frame("submitscore"), 2);
    EXPECT_TRUE(sounds.empty());
    // The submit button's frame shows the state: 1 ready, 2 sent, 3 failed. A success returns it
    // to 1.
    screen->SUBMIT_ERROR();
    EXPECT_EQ(frame("submitscore"), 3);
    press("submitscore");  // a retry from the failed frame sends again
    EXPECT_EQ(heard.size(), 2u);
    screen->SUBMIT_SUCCESS();
    EXPECT_EQ(frame("submitscore"), 1);
}

TEST_F(PromezMenuIosTest, OnIosTheBadgeShowsItsIosFrame) {
    P::LEVEL_SCORE = 7;
    show(20, true);
    screen->LEVEL_SCORE();
    EXPECT_EQ(frame("kubok_icon"), 3);
    EXPECT_EQ(root()->child<engine::TextField>("between_fly.kubok_icon.levelscore")->text(), "+7");
}

TEST_F(PromezMenuTest, ALateSubmitAnswerChangesNothingUnlessAWinIsShown) {
    // A lost result has no submit button, so these calls must neither fail nor add one.
    show(6, false);
    screen->LEVEL_SCORE();
    screen->SUBMIT_SUCCESS();
    screen->SUBMIT_ERROR();
    EXPECT_EQ(live(), (Names{"mainmenu", "restart"}));
    EXPECT_FALSE(has("submitscore"));

    next(6, true);
    screen->LEVEL_SCORE();
    // Both answers now arrive with the table gone, and neither may bring the screen back.
    screen->destroy();
    screen->SUBMIT_ERROR();
    screen->SUBMIT_SUCCESS();
    EXPECT_FALSE(screen->VIS());
}

TEST_F(PromezMenuTest, TheRatingButtonClicksAndOpensTheStorePageOnAndroidOnly) {
    show(20, true);
    sounds.clear();
    press("but_rate");
    EXPECT_EQ(sounds, Names{"click"});
    EXPECT_EQ(links.opened(), Names{SocialThings::storeLink()});
    // Changed while the screen is up, so the platform is read at the press and not when the screen
    // is built. The count of opened links stays at 1.
    P::IS_IOS = true;
    press("but_rate");
    EXPECT_EQ(links.opened().size(), 1u);
}

TEST_F(PromezMenuTest, DestroyTakesTheScreenAndEveryHandlerAway) {
    show(19, true);
    screen->LEVEL_SCORE();
    // These references keep the clips alive after destroy, so the handlers of the old panel can be
    // checked.
    auto table = screen->table;
    auto panel = table->child<engine::MovieClip>("between_fly");
    screen->destroy();
    EXPECT_EQ(screen->table, nullptr);
    EXPECT_FALSE(screen->VIS());
    EXPECT_FALSE(screen->_superLevels);
    EXPECT_EQ(layer2->numChildren(), 0u);
    for (const auto& c : panel->children())
        EXPECT_FALSE(c->hasEventListener(engine::MouseEvent::MOUSE_DOWN)) << c->name();
    // The destroyed screen can be shown again, and the layer then holds one table, not two.
    show(3, false);
    EXPECT_EQ(layer2->numChildren(), 1u);
}

}  // namespace
}  // namespace game::screens

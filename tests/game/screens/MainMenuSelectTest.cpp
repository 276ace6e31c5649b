/*
 * Drives the level select of MainMenu frame by frame on layer1: the page and picture a slot gives,
 * the scrolling strip, and what the buttons send or start. open() builds a menu, drops its title
 * and shows the select; after FADES_TIME frames the opening cover is gone and the remaining
 * buttons come alive. Leaving runs a fade_in cover for as long, then either sends VYBOR_UROVNIA
 * with the slot in CURRENT_LEVEL or returns to the title. Progress, totals, sound and back state
 * are shared statics, which the tests set and read directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"
#include "game/screens/MainMenu.h"
#include "tests/game/WorldFixture.h"

namespace game::screens {
namespace {

using P = PhisicConstants;
using Events = std::vector<std::string>;
using Platform = sim::World::Platform;

class SelectFixture : public testing::WorldFixture {
protected:
    explicit SelectFixture(Platform platform = Platform::Android) : WorldFixture(platform) {}

    // The menu object made as the document class makes it, then the select on the
    // page of slot n; the title's own cover and handlers are gone with it.
    void open(int n) {
        menu = std::make_shared<MainMenu>(layer1);
        // Listening starts before destroy(), which takes down the title but leaves these listeners
        // in place, so events sent later by the select still reach heard.
        hear(*menu, {AllEvents::VYBOR_UROVNIA, AllEvents::SAVING_FUNCTION, AllEvents::SUBMIT_SCORE,
                     AllEvents::CLEAR, AllEvents::SHOW_ACHIEVEMENTS, AllEvents::GOTOCOMICS});
        menu->destroy();
        P::ANDROID_BACK = -1;  // as a level's closing fade leaves it
        menu->SELECT_LEVEL_MENU(n);
    }
    // Runs exactly the opening fade, after which the arrows, the level buttons, clear and
    // returnmain answer and ANDROID_BACK is 1.
    void openAndSettle(int n) {
        open(n);
        tick(P::FADES_TIME);
    }
    const engine::DisplayObjectContainer* root() const { return menu->selectClip().get(); }
    int frame(std::string_view path) { return frameOf(path, root()); }
    void press(std::string_view path) { driver.tapOn(path, root()); }
    // "1" for each active level button of the strip, "0" for each other.
    std::string active() {
        std::string out;
        for (int k = 1; k <= 4; ++k)
            out += clip("alllevels.lev" + std::to_string(k), root())->buttonMode() ? '1' : '0';
        return out;
    }
    double stripX() { return clip("alllevels", root())->x(); }
    std::string text(const char* name) { return root()->child<engine::TextField>(name)->text(); }
    // clickRetMain serves the back key as well as returnmain, so the key is played by handing it a
    // MOUSE_DOWN event directly, with no button pressed.
    static engine::MouseEvent backKey() {
        return engine::MouseEvent(engine::MouseEvent::MOUSE_DOWN, {}, {});
    }

    std::shared_ptr<MainMenu> menu;
};

class MainMenuSelectTest : public SelectFixture {};

TEST_F(MainMenuSelectTest, EachWayInShowsThePageOfTheSlotItsPictureAndItsOpenButtons) {
    struct Case {
        int opened;
        int n;  // OPENED_LEVELS from the title, CURRENT_LEVEL after a level
        int page;
        int picture;
        const char* active;
        int left;
        int right;
    };
    // A page holds four slots, so page is (n - 1) / 4 + 1 in whole numbers, and picture is 5 *
    // (page - 1) plus the number of open slots on that page. For slot 7 with 7 opened: 6 / 4 + 1 =
    // page 2, slots 5 to 7 are open, the picture is 5 + 3 = 8 and the buttons read "1110". An
    // arrow shows frame 2 at the end it cannot pass: the left one on page 1, the right one on page
    // 5.
    for (const Case& c : {Case{1, 1, 1, 1, "1000", 2, 1}, Case{7, 7, 2, 8, "1110", 1, 1},
                          Case{6, 11, 3, 10, "0000", 1, 1}, Case{19, 13, 4, 19, "1111", 1, 1},
                          Case{19, 19, 5, 23, "1110", 1, 2}, Case{19, 20, 5, 23, "1110", 1, 2},
                          Case{4, 4, 1, 4, "1111", 2, 1}, Case{5, 5, 2, 6, "1000", 1, 1}}) {
        SCOPED_TRACE(c.n);
        P::OPENED_LEVELS = c.opened;
        P::CURRENT_LEVEL = c.n;
        open(c.n);
        EXPECT_FALSE(menu->IS_MAIN_SCREEN);
        EXPECT_TRUE(menu->IS_SELECT_MENU());
        EXPECT_EQ(menu->page(), c.page);
        EXPECT_EQ(frame("alllevels"), c.picture);
        EXPECT_EQ(active(), std::string(c.active));
        EXPECT_EQ(frame("nav_left"), c.left);
        EXPECT_EQ(frame("nav_right"), c.right);
        EXPECT_EQ(stripX(), MainMenu::STRIP_X);
        EXPECT_EQ(frame("level_ex"), 2);
        // Released here so that the old menu is gone before the next one is constructed; a plain
        // reassignment would construct the new one first.
        menu.reset();
    }
}

TEST_F(MainMenuSelectTest, BuildingShowsTheTotalsTheSoundAndTheShapeAndMakesSlotZeroSlotOne) {
    P::SUM_SCORES = 123456;
    P::SOUND = false;
    P::RAZRESHENIE_EKRANA = 3;
    P::CURRENT_LEVEL = 0;
    // Slot 0 lies on no page, so opening with it must write 1 back to CURRENT_LEVEL as well as
    // show page 1.
    open(0);
    EXPECT_EQ(P::CURRENT_LEVEL, 1);
    EXPECT_EQ(menu->page(), 1);
    EXPECT_EQ(text("totalscore"), "123456");
    EXPECT_EQ(text("totalscore2"), "123456");
    EXPECT_EQ(frame("sound2"), 2);
    EXPECT_EQ(menu->selectClip()->currentFrame(), 3);
    EXPECT_EQ(frame("show_ach"), 1);  // Android
    ASSERT_EQ(layer1->numChildren(), 2u);
    EXPECT_EQ(layer1->getChildAt(1), menu->fadeCover());
    EXPECT_EQ(menu->fadeCover()->symbolName(), "fade_out");

    // Opens again with a total of 0, which must be written out as "0" in both fields and not left
    // blank.
    menu->destroy();
    P::SUM_SCORES = 0;
    open(1);
    EXPECT_EQ(text("totalscore"), "0");
    EXPECT_EQ(text("totalscore2"), "0");
}

TEST_F(MainMenuSelectTest, DuringTheOpeningFadeOnlyTheButtonsThatAreLiveAtOnceAnswer) {
    P::OPENED_LEVELS = 9;
    // Slot 5 on page 2 with nine slots open gives the arrows a page on either side and makes lev1
    // an open slot. The silence of these buttons can then come only from the opening fade.
    open(5);
    for (const char* button : {"returnmain", "clear", "nav_left", "nav_right", "lev1"})
        press(button);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(menu->page(), 2);
    EXPECT_EQ(P::ANDROID_BACK, -1);

    // These four are live from the start. Three send their events; sound2 sends none and turns
    // SOUND off.
    press("kubok");
    press("show_ach");
    press("kmruests");
    press("sound2");
    EXPECT_EQ(heard, (Events{AllEvents::SUBMIT_SCORE, AllEvents::SHOW_ACHIEVEMENTS,
                             AllEvents::GOTOCOMICS}));
    EXPECT_FALSE(P::SOUND);
    EXPECT_EQ(P::ANDROID_BACK, -1);

    // Stopping one frame short and then running the last one pins the exact frame on which the
    // select settles.
    tick(P::FADES_TIME - 1);
    EXPECT_EQ(P::ANDROID_BACK, -1);
    tick(1);
    EXPECT_EQ(P::ANDROID_BACK, 1);
    EXPECT_EQ(menu->fadeCover(), nullptr);
    EXPECT_EQ(layer1->numChildren(), 1u);
    press("clear");
    EXPECT_EQ(heard.back(), AllEvents::CLEAR);
}

TEST_F(MainMenuSelectTest, APageChangeMovesTheStripFrameByFrameAndRedrawsThePageHalfway) {
    P::OPENED_LEVELS = 6;
    openAndSettle(1);
    press("nav_right");
    EXPECT_EQ(menu->page(), 2);
    EXPECT_EQ(sounds, Events{"snos"});
    EXPECT_EQ(frame("nav_right"), 3);
    EXPECT_TRUE(clip("nav_right", root())->isPlaying());
    std::vector<double> xs;
    std::vector<int> pictures;
    // Each step is 132: five frames take the strip from 105 to -555, the sixth puts it on the far
    // side at 765, and five more bring it back to 105. The twelfth moves nothing, and scrollStep
    // is 0 after it. The page is redrawn on the sixth frame, while the strip is farthest out, so
    // the picture goes from 4 (four open slots on page 1) to 5 + 2 = 7 (two open on page 2).
    for (int i = 0; i < 12; ++i) {
        tick();
        xs.push_back(stripX());
        pictures.push_back(frame("alllevels"));
    }
    EXPECT_EQ(
        xs, (std::vector<double>{-27, -159, -291, -423, -555, 765, 633, 501, 369, 237, 105, 105}));
    EXPECT_EQ(pictures, (std::vector<int>{4, 4, 4, 4, 4, 7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(menu->scrollStep(), 0);
    EXPECT_EQ(active(), "1100");
    EXPECT_EQ(frame("nav_left"), 1);
    EXPECT_EQ(frame("nav_right"), 1);

    // Going left mirrors the run: the strip climbs from 105 to 765, jumps to -555 and climbs back
    // to 105.
    press("nav_left");
    xs.clear();
    for (int i = 0; i < 12; ++i) {
        tick();
        xs.push_back(stripX());
    }
    EXPECT_EQ(
        xs, (std::vector<double>{237, 369, 501, 633, 765, -555, -423, -291, -159, -27, 105, 105}));
    EXPECT_EQ(menu->page(), 1);
    EXPECT_EQ(frame("alllevels"), 4);
    EXPECT_EQ(active(), "1111");
    EXPECT_EQ(frame("nav_left"), 2);
    EXPECT_EQ(menu->scrollStep(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(MainMenuSelectTest, TheArrowsStopAtTheEndsAndDoNothingWhileAPageChangeRuns) {
    P::OPENED_LEVELS = 19;
    openAndSettle(1);
    press("nav_left");  // page 1: nothing to the left
    EXPECT_EQ(menu->page(), 1);
    EXPECT_EQ(menu->scrollStep(), 0);
    EXPECT_EQ(frame("nav_left"), 2);
    EXPECT_TRUE(sounds.empty());

    press("nav_right");
    // Three frames in, the strip is still on its way out. Neither arrow may queue another change
    // or reverse this one, and the nine frames after the presses complete the twelve.
    tick(3);
    press("nav_right");  // during the change
    press("nav_left");
    EXPECT_EQ(menu->page(), 2);
    EXPECT_EQ(sounds, Events{"snos"});
    tick(9);

    // Each change gets its full twelve frames, because an arrow pressed sooner would be ignored
    // and the page count would fall behind.
    for (int page = 3; page <= 5; ++page) {
        press("nav_right");
        tick(12);
    }
    EXPECT_EQ(menu->page(), 5);
    EXPECT_EQ(frame("nav_right"), 2);
    EXPECT_EQ(frame("nav_left"), 1);
    // The page changes above have each added a sound, so the refused press is judged by the count
    // not growing.
    const auto heardSounds = sounds.size();
    press("nav_right");  // page 5: nothing to the right
    EXPECT_EQ(menu->page(), 5);
    EXPECT_EQ(menu->scrollStep(), 0);
    EXPECT_EQ(frame("nav_right"), 2);
    EXPECT_EQ(sounds.size(), heardSounds);
    // Entering the last page marks its arrow at once.
    press("nav_left");
    tick(12);
    press("nav_right");
    EXPECT_EQ(frame("nav_left"), 1);
    EXPECT_EQ(menu->page(), 5);
}

TEST_F(MainMenuSelectTest,
       AReleaseOnAnActiveButtonStartsItsSlotAfterTheFadeAndOnAnInactiveOneNothing) {
    P::OPENED_LEVELS = 6;
    openAndSettle(6);
    // 3 differs both from slot 7, which must not start, and from slot 6, which must, so
    // CURRENT_LEVEL shows which press wrote it.
    P::CURRENT_LEVEL = 3;
    press("lev3");  // slot 7 is not open
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(P::CURRENT_LEVEL, 3);
    EXPECT_EQ(menu->fadeCover(), nullptr);

    // On page 2, lev2 is slot (2 - 1) * 4 + 2 = 6. CURRENT_LEVEL changes at the press itself,
    // while the event waits for the fade to end.
    press("lev2");
    EXPECT_EQ(P::CURRENT_LEVEL, 6);
    EXPECT_EQ(sounds, Events{"click"});
    EXPECT_EQ(P::ANDROID_BACK, -1);
    ASSERT_NE(menu->fadeCover(), nullptr);
    EXPECT_EQ(menu->fadeCover()->symbolName(), "fade_in");
    press("lev1");  // nothing answers while leaving
    press("returnmain");
    press("kubok");
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(P::CURRENT_LEVEL, 6);
    EXPECT_TRUE(firstHoldsAfter(P::FADES_TIME, [this] { return !heard.empty(); }));
    EXPECT_EQ(heard, Events{AllEvents::VYBOR_UROVNIA});
    // Frames beyond the end of the fade show that it sends its event once and does not repeat it.
    tick(20);
    EXPECT_EQ(heard.size(), 1u);
    menu->destroy();
    EXPECT_TRUE(layer1->children().empty());
}

TEST_F(MainMenuSelectTest, AReleaseDuringAPageChangeStartsNothing) {
    P::OPENED_LEVELS = 19;
    openAndSettle(1);
    press("nav_right");
    tick(7);  // the strip is back on screen, the change not over
    press("lev2");
    EXPECT_EQ(sounds, Events{"snos"});
    EXPECT_EQ(menu->fadeCover(), nullptr);
    // 7 + 5 frames complete the change, and the same press on the same button now starts slot 6.
    tick(5);
    press("lev2");
    EXPECT_EQ(P::CURRENT_LEVEL, 6);
}

TEST_F(MainMenuSelectTest, TheExtraLevelButtonStartsSlotTwentyEvenOnTheLastPage) {
    P::OPENED_LEVELS = 19;
    // Page 5 covers slots 17 to 20 and 19 are open, so lev4, which would be slot 20, stays
    // inactive. level_ex starts that slot while OPENED_LEVELS is still 19.
    openAndSettle(19);
    EXPECT_EQ(active(), "1110");
    press("lev4");
    EXPECT_TRUE(heard.empty());
    press("level_ex");
    EXPECT_EQ(P::CURRENT_LEVEL, 20);
    EXPECT_EQ(sounds, Events{"click"});
    EXPECT_EQ(frame("level_ex"), 3);
    EXPECT_TRUE(clip("level_ex", root())->isPlaying());
    tick(P::FADES_TIME);
    EXPECT_EQ(heard, Events{AllEvents::VYBOR_UROVNIA});
}

TEST_F(MainMenuSelectTest, TheExtraLevelDuringTheOpeningFadeReplacesTheOpeningCover) {
    open(1);
    tick(4);
    // Kept because fadeCover() is about to return a different cover and the layer must be asked
    // about this one. If the old cover stayed, layer1 would hold three children instead of two.
    auto opening = menu->fadeCover();
    press("level_ex");
    EXPECT_FALSE(layer1->contains(opening));
    ASSERT_EQ(layer1->numChildren(), 2u);
    EXPECT_EQ(layer1->getChildAt(1)->name(), menu->fadeCover()->name());
    EXPECT_EQ(menu->fadeCover()->symbolName(), "fade_in");
    EXPECT_TRUE(firstHoldsAfter(P::FADES_TIME, [this] { return !heard.empty(); }));
    EXPECT_EQ(heard, Events{AllEvents::VYBOR_UROVNIA});
    EXPECT_EQ(P::ANDROID_BACK, -1);  // the opening never ended
    menu->destroy();
    EXPECT_TRUE(layer1->children().empty());
}

TEST_F(MainMenuSelectTest, TheBackButtonAndTheBackKeyReturnToTheTitleAfterTenFrames) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        // sounds carries over from one pass to the next, so it is emptied before the click is
        // checked again. heard needs no clearing, as neither pass sends an event.
        sounds.clear();
        P::OPENED_LEVELS = 3;
        openAndSettle(3);
        auto selectClip = menu->selectClip();
        if (byKey) {
            auto key = backKey();
            menu->clickRetMain(key);
        } else {
            press("returnmain");
            EXPECT_TRUE(clip("returnmain", root())->isPlaying());
        }
        EXPECT_EQ(P::ANDROID_BACK, -1);
        EXPECT_EQ(sounds, Events{"click"});
        EXPECT_EQ(menu->fadeCover()->symbolName(), "fade_in");
        // One frame before the fade ends the select is still there; the last frame removes it and
        // builds the title in the same step, leaving no frame with neither screen.
        tick(P::FADES_TIME - 1);
        EXPECT_TRUE(menu->IS_SELECT_MENU());
        tick(1);
        EXPECT_FALSE(menu->IS_SELECT_MENU());
        EXPECT_FALSE(layer1->contains(selectClip));
        EXPECT_TRUE(menu->IS_MAIN_SCREEN);
        ASSERT_NE(menu->titleClip(), nullptr);
        EXPECT_EQ(P::ANDROID_BACK, 0);
        EXPECT_EQ(P::CURRENT_LEVEL, 0);
        EXPECT_EQ(layer1->numChildren(), 2u);  // the title under its opening cover
        EXPECT_TRUE(heard.empty());
        // There is no destroy() here: letting go of the menu must itself take the title and its
        // cover off the layer.
        menu.reset();
        EXPECT_TRUE(layer1->children().empty());
    }
}

TEST_F(MainMenuSelectTest, ALateBackKeyAfterTheSelectIsGoneDoesNothing) {
    openAndSettle(1);
    press("lev1");
    tick(P::FADES_TIME);
    menu->destroy();
    menu->destroy();
    // 10 serves as a marker. Had the late key begun a return, ANDROID_BACK would have gone to -1
    // and then, with the title built, to 0; the 20 frames give such a fade time to show.
    P::ANDROID_BACK = 10;
    auto key = backKey();
    menu->clickRetMain(key);
    tick(20);
    EXPECT_EQ(P::ANDROID_BACK, 10);
    EXPECT_TRUE(layer1->children().empty());
    EXPECT_EQ(menu->titleClip(), nullptr);
}

TEST_F(MainMenuSelectTest, EventButtonsSendBeforeTheirClickAndAnimation) {
    openAndSettle(1);
    // Notes how many sounds had started when each event arrived. sounds is cleared before every
    // press, so 0 means the event went out ahead of the click, which the two lists compared
    // afterwards could not tell.
    std::vector<std::size_t> soundsAtEvent;
    for (const char* type : {AllEvents::SUBMIT_SCORE, AllEvents::SHOW_ACHIEVEMENTS,
                             AllEvents::GOTOCOMICS, AllEvents::CLEAR})
        menu->addListener(type, engine::ListenerKey::tagged(this, 99),
                          [&](engine::Event&) { soundsAtEvent.push_back(sounds.size()); });
    struct Case {
        const char* button;
        const char* event;
        int animationFrame;
        int clicks;
    };
    // kubok and show_ach send their events without a click sound, kmruests and clear with one. 33
    // and 3 are where the first two start their animations on Android.
    for (const Case& c :
         {Case{"kubok", AllEvents::SUBMIT_SCORE, 33, 0},
          Case{"show_ach", AllEvents::SHOW_ACHIEVEMENTS, 3, 0},
          Case{"kmruests", AllEvents::GOTOCOMICS, 2, 1}, Case{"clear", AllEvents::CLEAR, 2, 1}}) {
        SCOPED_TRACE(c.button);
        heard.clear();
        sounds.clear();
        soundsAtEvent.clear();
        press(c.button);
        EXPECT_EQ(heard, Events{c.event});
        EXPECT_EQ(soundsAtEvent, std::vector<std::size_t>{0});
        EXPECT_EQ(started("click"), c.clicks);
        EXPECT_EQ(frame(c.button), c.animationFrame);
        EXPECT_TRUE(clip(c.button, root())->isPlaying());
    }
    // None of the four buttons leaves the screen, so ANDROID_BACK still has the value of a settled
    // select.
    EXPECT_EQ(P::ANDROID_BACK, 1);
}

TEST_F(MainMenuSelectTest, TheAchievementsButtonAnswersOnceUntilItIsArmedAgain) {
    openAndSettle(1);
    press("show_ach");
    EXPECT_FALSE(menu->achievementsArmed());
    tick(30);  // its animation is over
    // Remembered once the animation has stopped, so a refused press that moved the button would
    // show as a different frame.
    const int idle = frame("show_ach");
    press("show_ach");
    EXPECT_EQ(heard, Events{AllEvents::SHOW_ACHIEVEMENTS});
    EXPECT_EQ(frame("show_ach"), idle);
    EXPECT_FALSE(clip("show_ach", root())->isPlaying());

    menu->CHANGE_ACH_CAN();
    press("show_ach");
    EXPECT_EQ(heard.size(), 2u);

    // An answer within the request re-arms the button for good.
    menu->CHANGE_ACH_CAN();
    // The press disarms the button before it sends the event. That order matters: disarming
    // afterwards would undo a CHANGE_ACH_CAN() called from a listener, and the next press would be
    // lost.
    menu->addListener(AllEvents::SHOW_ACHIEVEMENTS, engine::ListenerKey::tagged(this, 98),
                      [this](engine::Event&) { menu->CHANGE_ACH_CAN(); });
    press("show_ach");
    EXPECT_TRUE(menu->achievementsArmed());
    press("show_ach");
    // One event came from the first press, one after the button was armed again, and two from the
    // presses here: 1 + 1 + 2 = 4.
    EXPECT_EQ(heard.size(), 4u);

    // A new select arms it.
    menu->destroy();
    menu->SELECT_LEVEL_MENU(1);
    EXPECT_TRUE(menu->achievementsArmed());
}

TEST_F(MainMenuSelectTest, ClearingTheProgressRedrawsThePageShownWithTheResetTotals) {
    P::OPENED_LEVELS = 12;
    P::SUM_SCORES = 54321;
    openAndSettle(10);
    EXPECT_EQ(active(), "1111");
    // The total is zeroed before the call, so the redraw already has the new value to show in both
    // fields.
    P::SUM_SCORES = 0;
    // The page stays at 3 although only slot 1 is open now. None of slots 9 to 12 is open, so the
    // picture is 5 * 2 + 0 = 10 and lev1 no longer starts anything.
    menu->REAL_CLEAR_DATA(1);
    EXPECT_EQ(P::OPENED_LEVELS, 1);
    EXPECT_EQ(menu->page(), 3);
    EXPECT_EQ(frame("alllevels"), 10);
    EXPECT_EQ(active(), "0000");
    EXPECT_EQ(text("totalscore"), "0");
    EXPECT_EQ(text("totalscore2"), "0");
    press("lev1");
    EXPECT_TRUE(heard.empty());
}

TEST_F(MainMenuSelectTest, TheSoundButtonsOfBothScreensSwitchTheSoundWithoutAClick) {
    for (bool title : {true, false}) {
        SCOPED_TRACE(title);
        openAndSettle(1);
        if (title) {
            menu->MAIN_SCREEN();
            tick(P::FADES_TIME);
        }
        const engine::DisplayObjectContainer* screen =
            title ? menu->titleClip().get() : menu->selectClip().get();
        const std::string button = title ? "btn_setngs.sound1" : "sound2";
        // Remembered instead of written as a number, since the screens use different values: 1 on
        // a settled select, 0 on the title after a return to it.
        const int back = P::ANDROID_BACK;
        driver.tapOn(button, screen);
        EXPECT_FALSE(P::SOUND);
        EXPECT_EQ(frameOf(button, screen), 2);
        EXPECT_EQ(Zvuki::sharedVolume(), 0);
        EXPECT_TRUE(clip(button + ".animgg", screen)->isPlaying());
        // The second tap also puts SOUND back to true, which the next pass needs for its first tap
        // to switch it off.
        driver.tapOn(button, screen);
        EXPECT_TRUE(P::SOUND);
        EXPECT_EQ(frameOf(button, screen), 1);
        EXPECT_EQ(Zvuki::sharedVolume(), 1);
        EXPECT_TRUE(sounds.empty());
        EXPECT_EQ(P::ANDROID_BACK, back);
        menu.reset();
    }
}

TEST_F(MainMenuSelectTest, DestroyLeavesNothingThatRunsOrAnswers) {
    P::OPENED_LEVELS = 9;
    openAndSettle(5);
    // Held past destroy() so that the listeners of the removed clip can still be examined. The
    // destroy comes two frames into a page change, while the strip is moving.
    auto selectClip = menu->selectClip();
    press("nav_right");
    tick(2);
    menu->destroy();
    EXPECT_TRUE(layer1->children().empty());
    EXPECT_FALSE(menu->IS_SELECT_MENU());
    EXPECT_FALSE(selectClip->hasEventListener(engine::Event::ENTER_FRAME));
    for (const char* name : {"returnmain", "clear", "sound2", "show_ach", "level_ex", "kubok",
                             "nav_left", "nav_right", "kmruests"})
        EXPECT_FALSE(selectClip->findByPath(name)->hasEventListener(engine::MouseEvent::MOUSE_DOWN))
            << name;
    // Level buttons answer on release, so the listener to look for is MOUSE_UP; the buttons in the
    // list above answer on MOUSE_DOWN.
    EXPECT_FALSE(
        selectClip->findByPath("alllevels.lev1")->hasEventListener(engine::MouseEvent::MOUSE_UP));
    EXPECT_EQ(P::ANDROID_BACK, -1);
    // The second destroy() has no select to close and must leave this value alone, or a late call
    // would overwrite the back state set by whatever came next.
    P::ANDROID_BACK = 10;
    menu->destroy();
    EXPECT_EQ(P::ANDROID_BACK, 10);
}

class MainMenuSelectOnIosTest : public SelectFixture {
protected:
    // The body runs after the fixture's constructor and before open(), so the select is built with
    // the flag already set.
    MainMenuSelectOnIosTest() : SelectFixture(Platform::IOS) { P::IS_IOS = true; }
};

TEST_F(MainMenuSelectOnIosTest, TheScoreButtonsUseTheirIosFrames) {
    openAndSettle(1);
    EXPECT_EQ(frame("show_ach"), 2);
    EXPECT_EQ(frame("kubok"), 1);
    // The starting frames are swapped compared with Android: kubok begins at 3 and show_ach at 33.
    // They come to rest at 19 and 48, which is 16 and 15 frames further on and within the 40 that
    // are run.
    press("kubok");
    EXPECT_EQ(frame("kubok"), 3);
    press("show_ach");
    EXPECT_EQ(frame("show_ach"), 33);
    tick(40);
    EXPECT_EQ(frame("kubok"), 19);
    EXPECT_EQ(frame("show_ach"), 48);
}

}  // namespace
}  // namespace game::screens

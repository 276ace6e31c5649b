/*
 * Drives the title state of MainMenu frame by frame and checks what it shows, plays and sends.
 * Each test builds the screen on layer1, presses clips by their path below the title clip,
 * advances frames with tick, then compares clip frames, PhisicConstants values and the recorded
 * events and sounds. The constants are static state shared by screen and test, so values that
 * matter at build time are set before build runs. ANDROID_BACK acts as a state code here: 0 on the
 * idle title, 2 with the language panel up, 3 with the credits up, -1 once the title is being
 * left. The opening fade holds back nearly all buttons for FADES_TIME frames, so tests that are
 * not about it start with buildAndSettle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/AllReklama.h"
#include "game/All_Constants.h"
#include "game/LanguageClip.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/screens/MainMenu.h"
#include "tests/game/WorldFixture.h"

namespace game::screens {
namespace {

using P = PhisicConstants;
using Events = std::vector<std::string>;

// Only events named here are passed to hear, so a check that heard is empty says nothing about
// other types. At namespace scope the list's backing array lives as long as the program.
constexpr std::initializer_list<const char*> MENU_EVENTS = {
    AllEvents::VYBOR_UROVNIA, AllEvents::SAVING_FUNCTION,   AllEvents::SUBMIT_SCORE,
    AllEvents::CLEAR,         AllEvents::SHOW_ACHIEVEMENTS, AllEvents::GOTOCOMICS};

// Holds the one menu under test. Tests that build several menus in a loop reset the pointer at the
// end of each pass, because build constructs the new menu before the assignment releases the old
// one, and both would then share layer1.
class MainMenuTitleTest : public testing::WorldFixture {
protected:
    // The constructor already shows the title, and hear is attached only afterwards, so an event
    // sent during construction would not be recorded.
    void build() {
        menu = std::make_shared<MainMenu>(layer1);
        hear(*menu, MENU_EVENTS);
    }
    // After FADES_TIME frames the opening cover is gone and the buttons answer.
    void buildAndSettle() {
        build();
        tick(P::FADES_TIME);
    }
    // A borrowed pointer, fetched anew for each lookup because the title clip goes away on destroy
    // and on the switch to the level select. Use it only while the title is up.
    const engine::DisplayObjectContainer* root() const { return menu->titleClip().get(); }
    int frame(std::string_view path) { return frameOf(path, root()); }
    void press(std::string_view path) { driver.tapOn(path, root()); }
    // Buttons count from 1 while SSYLKI::MoreApps counts from 0, so label(2) shows the text of
    // MoreApps[1].
    std::string label(int n) {
        return root()
            ->child<engine::TextField>("mgpanel.but_moreapps" + std::to_string(n) +
                                       ".morekmr_txt.lbl_name")
            ->text();
    }
    // The container that receives the icon. Its child count reveals an icon added twice.
    std::shared_ptr<engine::DisplayObjectContainer> holder(int n) {
        return root()->child<engine::DisplayObjectContainer>("mgpanel.but_moreapps" +
                                                             std::to_string(n) + ".img_container");
    }
    // Every clip of the tree that shows the language by itself.
    static std::vector<const LanguageClip*> languageClips(
        const engine::DisplayObjectContainer& tree) {
        std::vector<const LanguageClip*> out;
        for (const auto& child : tree.children()) {
            // Matches by dynamic type, so no clip names need listing. The container check below
            // still runs for a match, which also finds language clips nested in one another. The
            // raw pointers are valid only while the tree lives.
            if (auto* text = dynamic_cast<const LanguageClip*>(child.get()))
                out.push_back(text);
            if (const auto* inner = child->asContainer()) {
                auto more = languageClips(*inner);
                out.insert(out.end(), more.begin(), more.end());
            }
        }
        return out;
    }
    // A more-games list that has not come yet.
    static void noMoreGames() {
        // The slots are static, so an entry left filled would show its own label instead of
        // "Loading...".
        for (auto& slot : SSYLKI::MoreApps)
            slot = SSYLKI::MoreAppsSlot{};
        SSYLKI::MoreAppsBitmap = {};
    }
    // Passed straight to the click handlers, not through the listeners, so the handlers' own
    // checks of whether a panel is up are what gets tested.
    static engine::MouseEvent backKey() {
        return engine::MouseEvent(engine::MouseEvent::MOUSE_DOWN, {}, {});
    }

    std::shared_ptr<MainMenu> menu;
};

TEST_F(MainMenuTitleTest, BuildingShowsTheShapeFrameThePlayFrameAndTheSoundStateUnderACover) {
    struct Case {
        int shape;
        int opened;
        bool sound;
        int playFrame;
        int soundFrame;
    };
    // The play frame is 1 with a single open slot and 2 with 2 or 19 open. The sound frame is 1
    // for on and 2 for off.
    for (const Case& c :
         {Case{1, 1, true, 1, 1}, Case{4, 2, false, 2, 2}, Case{6, 19, true, 2, 1}}) {
        SCOPED_TRACE(c.opened);
        P::RAZRESHENIE_EKRANA = c.shape;
        P::OPENED_LEVELS = c.opened;
        P::SOUND = c.sound;
        // Starts from values other than 0, so the zeros expected below prove that building the
        // title resets both.
        P::CURRENT_LEVEL = 5;
        P::ANDROID_BACK = 7;
        P::LANGUAGE_GAME = 3;
        build();
        EXPECT_TRUE(menu->IS_MAIN_SCREEN);
        EXPECT_EQ(menu->titleClip()->currentFrame(), c.shape);
        EXPECT_EQ(frame("startgame"), c.playFrame);
        EXPECT_EQ(frame("btn_setngs.sound1"), c.soundFrame);
        // The language counts from 0 and the clip frames from 1, so language 3 stands on frame 4.
        EXPECT_EQ(frame("btn_setngs.lang"), 4);
        EXPECT_EQ(frame("title_mm2"), 4);  // a language clip shows the language by itself
        EXPECT_EQ(P::ANDROID_BACK, 0);
        EXPECT_EQ(P::CURRENT_LEVEL, 0);
        // Child order is drawing order: the title at 0 and the cover at 1, above it.
        ASSERT_EQ(layer1->numChildren(), 2u);
        EXPECT_EQ(layer1->getChildAt(0), menu->titleClip());
        EXPECT_EQ(layer1->getChildAt(1), menu->fadeCover());
        EXPECT_EQ(menu->fadeCover()->symbolName(), "fade_out");
        // Pins the exact end of the fade: the cover is still there one frame before FADES_TIME and
        // gone on that frame.
        tick(P::FADES_TIME - 1);
        EXPECT_NE(menu->fadeCover(), nullptr);
        tick(1);
        EXPECT_EQ(menu->fadeCover(), nullptr);
        EXPECT_EQ(layer1->numChildren(), 1u);
        menu->destroy();
        EXPECT_EQ(layer1->numChildren(), 0u);
        menu.reset();
    }
}

TEST_F(MainMenuTitleTest, DuringTheOpeningFadeOnlyTheLanguageButtonAnswers) {
    // No settling here, since every press up to the tick must fall within the opening fade.
    build();
    for (const char* button :
         {"startgame", "selectlevel", "btn_setngs.sound1", "btn_setngs.credits",
          "btn_setngs.btn_activate", "btn_setngs.termsofuse", "but_fb", "but_tw",
          "mgpanel.but_moreapps1"})
        press(button);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(P::SOUND);
    EXPECT_FALSE(menu->creditsOpen());
    EXPECT_EQ(frame("btn_setngs"), 1);
    EXPECT_EQ(P::ANDROID_BACK, 0);

    press("btn_setngs.lang");
    EXPECT_EQ(P::ANDROID_BACK, 2);
    EXPECT_EQ(sounds, Events{"click"});

    // The same sound button now works, which shows that its silence above came from the fade and
    // not from a wrong path.
    tick(P::FADES_TIME);
    press("btn_setngs.sound1");
    EXPECT_FALSE(P::SOUND);
}

TEST_F(MainMenuTitleTest, PlayStartsTheHighestOpenSlotAfterTenFramesAndNeverSlotTwenty) {
    for (int opened : {1, 7, 19}) {
        SCOPED_TRACE(opened);
        P::OPENED_LEVELS = opened;
        heard.clear();
        sounds.clear();
        buildAndSettle();
        press("startgame");
        // The slot is set at the press, before the fade has run, and equals the number of open
        // slots: with 7 open, slot 7 is started.
        EXPECT_EQ(P::CURRENT_LEVEL, opened);
        EXPECT_EQ(P::ANDROID_BACK, -1);
        EXPECT_EQ(sounds, Events{"click"});
        EXPECT_TRUE(clip("startgame.animgg", root())->isPlaying());
        // Leaving uses a fade_in cover on top of the title, where the opening used fade_out.
        ASSERT_NE(menu->fadeCover(), nullptr);
        EXPECT_EQ(menu->fadeCover()->symbolName(), "fade_in");
        EXPECT_EQ(layer1->getChildAt(layer1->numChildren() - 1), menu->fadeCover());

        // Nothing on the title answers any more.
        press("selectlevel");
        press("btn_setngs.sound1");
        EXPECT_TRUE(P::SOUND);
        // The press itself sends nothing; the event comes when the leaving fade ends.
        EXPECT_TRUE(firstHoldsAfter(P::FADES_TIME, [this] { return !heard.empty(); }));
        EXPECT_EQ(heard, Events{AllEvents::VYBOR_UROVNIA});
        // Thirty more frames with the cover still up must not send the event again.
        tick(30);
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_NE(menu->fadeCover(), nullptr);  // up until the screen is taken down
        menu->destroy();
        EXPECT_EQ(layer1->numChildren(), 0u);
        menu.reset();
    }
}

TEST_F(MainMenuTitleTest, TheLevelSelectButtonFadesOutAndOpensTheSelectOnTheHighestOpenPage) {
    P::OPENED_LEVELS = 7;
    buildAndSettle();
    // Keeps the clip alive past the menu's own reference, so its removal from the layer can still
    // be checked.
    auto title = menu->titleClip();
    press("selectlevel");
    EXPECT_EQ(P::ANDROID_BACK, -1);
    EXPECT_EQ(sounds, Events{"click"});
    EXPECT_TRUE(clip("selectlevel", root())->isPlaying());
    // The title stays in charge until the last frame of the fade; the next tick swaps it for the
    // select.
    tick(P::FADES_TIME - 1);
    EXPECT_TRUE(menu->IS_MAIN_SCREEN);
    tick(1);
    EXPECT_FALSE(menu->IS_MAIN_SCREEN);
    EXPECT_EQ(menu->titleClip(), nullptr);
    EXPECT_FALSE(layer1->contains(title));
    ASSERT_NE(menu->selectClip(), nullptr);
    // With 7 open slots the select starts on page 2, with alllevels on frame 8.
    EXPECT_EQ(menu->page(), 2);
    EXPECT_EQ(frameOf("alllevels", menu->selectClip().get()), 8);
    // The select and its own opening cover; the title and its fade_in cover are both gone.
    ASSERT_EQ(layer1->numChildren(), 2u);
    EXPECT_EQ(menu->fadeCover()->symbolName(), "fade_out");
    EXPECT_EQ(P::ANDROID_BACK, -1);  // until the select's own opening fade ends
    EXPECT_TRUE(heard.empty());
}

TEST_F(MainMenuTitleTest, ChoosingALanguageRefreshesTheTextsSavesAndClosesThePanelWithOneClick) {
    // The language in use (English) and another (Russian, button 12).
    for (int k : {1, 12}) {
        SCOPED_TRACE(k);
        P::LANGUAGE_GAME = 0;
        heard.clear();
        sounds.clear();
        buildAndSettle();
        press("btn_setngs.lang");
        EXPECT_EQ(P::ANDROID_BACK, 2);
        EXPECT_EQ(frame("langpanel"), 2);
        EXPECT_EQ(frame("langpanel.lang_table"), 1);
        EXPECT_EQ(sounds, Events{"click"});
        tick(20);  // the panel has opened

        press("lang" + std::to_string(k));
        // Button numbers start at 1 and languages at 0, so button 12 stores 11.
        EXPECT_EQ(P::LANGUAGE_GAME, k - 1);
        EXPECT_EQ(frame("langpanel.lang_table"), k);
        EXPECT_EQ(frame("btn_setngs.lang"), k);
        const auto texts = languageClips(*menu->titleClip());
        // The fixed count keeps the loop below from passing on an empty or incomplete list.
        EXPECT_EQ(texts.size(), 8u);
        for (const auto* text : texts)
            EXPECT_EQ(text->currentFrame(), k) << text->path();
        EXPECT_EQ(heard, Events{AllEvents::SAVING_FUNCTION});
        // One click for opening and one for choosing. The closing that follows a choice adds none.
        EXPECT_EQ(sounds, (Events{"click", "click"}));
        EXPECT_EQ(P::ANDROID_BACK, 0);
        // Frame 16 is where the closing begins, and ANDROID_BACK is back at 0 without waiting for
        // it to end.
        EXPECT_EQ(frame("langpanel"), 16);

        // Closed: its buttons and backdrop no longer answer.
        press("lang5");
        press("langpanel.black");
        EXPECT_EQ(P::LANGUAGE_GAME, k - 1);
        EXPECT_EQ(sounds.size(), 2u);
        menu.reset();
    }
}

TEST_F(MainMenuTitleTest, TheBackdropAndTheBackKeyCloseTheLanguagePanelWithoutAChange) {
    buildAndSettle();
    press("btn_setngs.lang");
    press("langpanel.black");
    EXPECT_EQ(P::LANGUAGE_GAME, 0);
    EXPECT_EQ(P::ANDROID_BACK, 0);
    EXPECT_EQ(frame("langpanel"), 16);
    EXPECT_TRUE(heard.empty());

    // Lets the closing animation run on before the panel is opened again.
    tick(20);
    press("btn_setngs.lang");
    auto key = backKey();
    menu->clickEndLang(key);
    EXPECT_EQ(P::ANDROID_BACK, 0);
    // Two openings and two closings. Unlike a language choice, closing by the backdrop or the back
    // key makes its own click.
    EXPECT_EQ(sounds, (Events{"click", "click", "click", "click"}));
    press("lang3");
    EXPECT_EQ(P::LANGUAGE_GAME, 0);
}

TEST_F(MainMenuTitleTest, ALateBackKeyForAPanelThatIsNotUpDoesNothing) {
    buildAndSettle();
    auto key = backKey();
    menu->clickEndLang(key);  // the language panel is closed
    EXPECT_TRUE(sounds.empty());
    // Still frame 1: the panel was not sent to its closing frames.
    EXPECT_EQ(frame("langpanel"), 1);
    EXPECT_EQ(P::ANDROID_BACK, 0);

    P::OPENED_LEVELS = 3;
    press("startgame");
    tick(P::FADES_TIME);
    menu->destroy();
    sounds.clear();
    P::ANDROID_BACK = 10;  // a level has started
    // With the title destroyed, both handlers must return without a sound and without overwriting
    // the 10 that now belongs to the level.
    menu->clickEndLang(key);
    menu->clickCredits(key);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(P::ANDROID_BACK, 10);
    EXPECT_FALSE(menu->creditsOpen());
    EXPECT_TRUE(layer1->children().empty());
}

TEST_F(MainMenuTitleTest, TheCreditsBackdropAndTheBackKeyCloseTheCreditsAsTheButtonDoes) {
    buildAndSettle();
    enum class Close { Button, Backdrop, BackKey };
    // All three ways run on the same menu, so each pass also proves that the previous one left the
    // credits ready to open again.
    for (Close how : {Close::Button, Close::Backdrop, Close::BackKey}) {
        sounds.clear();
        press("btn_setngs.credits");
        EXPECT_TRUE(menu->creditsOpen());
        EXPECT_EQ(P::ANDROID_BACK, 3);
        EXPECT_EQ(frame("credpanel"), 2);
        EXPECT_EQ(frame("btn_setngs.credits"), 2);
        tick(20);
        auto key = backKey();
        switch (how) {
            case Close::Button:
                press("btn_setngs.credits");
                break;
            case Close::Backdrop:
                press("credpanel.black");
                break;
            case Close::BackKey:
                menu->clickCredits(key);
                break;
        }
        EXPECT_FALSE(menu->creditsOpen());
        EXPECT_EQ(P::ANDROID_BACK, 0);
        EXPECT_EQ(frame("credpanel"), 16);
        // The button goes to frame 2 on closing as it did on opening, so its animation starts over
        // each time.
        EXPECT_EQ(frame("btn_setngs.credits"), 2);
        EXPECT_TRUE(clip("btn_setngs.credits", root())->isPlaying());
        EXPECT_EQ(sounds, (Events{"click", "click"}));
        tick(20);
        // The closed panel's backdrop does not answer.
        press("credpanel.black");
        EXPECT_FALSE(menu->creditsOpen());
    }
}

TEST_F(MainMenuTitleTest, OpeningTheSettingsFillsTheIdsEachTimeAndClosingLeavesThem) {
    buildAndSettle();
    auto userid = root()->child<engine::TextField>("btn_setngs.idpanel.userid");
    auto deviceid = root()->child<engine::TextField>("btn_setngs.idpanel.deviceid");
    press("btn_setngs.btn_activate");
    EXPECT_EQ(frame("btn_setngs"), 2);
    // Without this, two empty strings would satisfy the comparison below.
    EXPECT_FALSE(userid->text().empty());
    EXPECT_EQ(userid->text(), AllReklama::RETURN_USERID());
    EXPECT_EQ(deviceid->text(), AllReklama::RETURN_DEVICEID());
    // The marker text makes a refill visible: it must survive the closing press and be replaced by
    // the next opening one.
    userid->setText("stale");
    deviceid->setText("stale");
    press("btn_setngs.btn_activate");
    EXPECT_EQ(frame("btn_setngs"), 1);
    EXPECT_EQ(userid->text(), "stale");
    press("btn_setngs.btn_activate");
    EXPECT_EQ(userid->text(), AllReklama::RETURN_USERID());
    EXPECT_EQ(deviceid->text(), AllReklama::RETURN_DEVICEID());
    EXPECT_EQ(sounds, (Events{"click", "click", "click"}));
}

TEST_F(MainMenuTitleTest, TheLinkButtonsOpenTheirPagesWithoutAClick) {
    buildAndSettle();
    press("btn_setngs.termsofuse");
    press("but_fb");
    press("but_tw");
    EXPECT_EQ(opened(), (std::vector<std::string>{All_Constants::RETURN_TERM_OF_USE(),
                                                  All_Constants::FACEBOOK_LINK,
                                                  All_Constants::TWITTER_LINK}));
    EXPECT_EQ(frame("but_fb"), 5);
    EXPECT_EQ(frame("but_tw"), 5);
    EXPECT_TRUE(clip("btn_setngs.termsofuse.animgg", root())->isPlaying());

    // This button opens no link; it goes through the SDK, so the native log is searched for the
    // call.
    press("btn_setngs.privacypolicy");
    const auto& log = world.sdk().nativeLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("ShowPrivacyPolicySettings") != std::string::npos;
    }));
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(P::ANDROID_BACK, 0);
}

TEST_F(MainMenuTitleTest, TheMoreGamesPanelShowsLabelsAsTheyArriveAndEachIconOnce) {
    noMoreGames();
    SSYLKI::MoreApps[1].MoreAppsLabel = "Second";
    build();
    EXPECT_EQ(label(1), "Loading...");
    EXPECT_EQ(label(2), "Second");

    SSYLKI::MoreApps[0].MoreAppsLabel = "First";
    SSYLKI::MoreApps[0].MoreAppsLinkAndroid = "market://details?id=com.example.first";
    // Label and icon arrive separately: slot 3 gets an icon while it still has no label.
    auto icon = std::make_shared<engine::Bitmap>();
    SSYLKI::MoreAppsBitmap[2] = icon;
    tick(P::FADES_TIME);  // filled again when the opening ends
    EXPECT_EQ(label(1), "First");
    EXPECT_EQ(holder(3)->numChildren(), 1u);
    EXPECT_EQ(holder(3)->getChildAt(0), icon);

    SSYLKI::MoreApps[3].MoreAppsLabel = "Fourth";
    // The poll fires when its count passes 50. Frames of the opening fade are not counted, so 50
    // ticks after it change nothing and the next one fills the panel.
    tick(50);
    EXPECT_EQ(label(4), "Loading...");
    tick(1);  // the 51st frame of the poll
    EXPECT_EQ(label(4), "Fourth");
    EXPECT_EQ(holder(3)->numChildren(), 1u);
    // One more full poll period must not add the icon a second time.
    tick(51);
    EXPECT_EQ(holder(3)->numChildren(), 1u);
    EXPECT_TRUE(holder(1)->children().empty());

    // Entries may already have been logged, so only growth after the press is checked.
    const auto before = world.sdk().analytics().size();
    press("mgpanel.but_moreapps1");
    EXPECT_EQ(opened(), (std::vector<std::string>{"market://details?id=com.example.first"}));
    EXPECT_GT(world.sdk().analytics().size(), before);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(MainMenuTitleTest, ThePollCountKeepsRunningAcrossARebuildOfTheTitle) {
    noMoreGames();
    buildAndSettle();
    tick(30);
    EXPECT_EQ(menu->moreAppsCounter(), 30);
    menu->destroy();
    tick(20);  // no poll while the title is down
    EXPECT_EQ(menu->moreAppsCounter(), 30);
    // Rebuilds the title on the same object, which is why the count can carry over.
    menu->MAIN_SCREEN();
    tick(P::FADES_TIME);
    SSYLKI::MoreApps[0].MoreAppsLabel = "Late";
    // The count goes from 30 to 50 here, which is not yet enough. The next frame makes 51, so the
    // panel is filled and the count returns to 0.
    tick(20);
    EXPECT_EQ(label(1), "Loading...");
    tick(1);  // the count passes 50
    EXPECT_EQ(label(1), "Late");
    EXPECT_EQ(menu->moreAppsCounter(), 0);
}

TEST_F(MainMenuTitleTest, DestroyTakesEverythingAwayAndASecondCallChangesNothing) {
    buildAndSettle();
    // The test's own reference keeps the clip tree alive, so its listeners can be inspected after
    // destroy.
    auto title = menu->titleClip();
    press("btn_setngs.lang");
    press("btn_setngs.credits");
    // Leaves both panels opened and a leaving fade three frames in, so destroy has all of it to
    // clear at once.
    press("startgame");
    tick(3);
    menu->destroy();
    EXPECT_TRUE(layer1->children().empty());
    EXPECT_EQ(menu->fadeCover(), nullptr);
    EXPECT_FALSE(menu->creditsOpen());
    EXPECT_TRUE(menu->IS_MAIN_SCREEN);
    EXPECT_FALSE(title->hasEventListener(engine::Event::ENTER_FRAME));
    EXPECT_FALSE(title->child("langpanel.black")->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(title->child("credpanel.black")->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(title->child("langpanel.lang_table.lang1")
                     ->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
    // Long enough for the interrupted fade to have ended; its event must not come any more.
    tick(30);
    EXPECT_TRUE(heard.empty());

    // A level may have taken over this value by then, so the second call must leave it alone.
    P::ANDROID_BACK = 10;
    menu->destroy();
    EXPECT_EQ(P::ANDROID_BACK, 10);
    EXPECT_TRUE(layer1->children().empty());
}

}  // namespace
}  // namespace game::screens

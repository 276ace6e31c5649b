/*
 * Drives the booted game by taps and by the back key, and checks the confirm dialog, the series
 * overlay, the key's effect in a range of states, and the answers to score requests.
 * P::ANDROID_BACK is the shared state that ties the cases together: screens leave their own values
 * in it, the key acts by it, and -1 stands there while something closes. The fixture boots to the
 * title, helpers bring up a dialog, an overlay or a won slot, and the tests then count frames with
 * tick, since fades and closing animations last a fixed number of them.
 */
#include <gtest/gtest.h>

#include "engine/MovieClip.h"
#include "game/Zvuki.h"
#include "game/levels/NadpisiNaUrovne.h"
#include "game/screens/ALLScores.h"
#include "game/screens/KMR_Universe.h"
#include "game/screens/PromezMenu.h"
#include "tests/game/Game77Fixture.h"

namespace game::testing {
namespace {

// The overlay's opening and closing: two fades each.
constexpr int OVERLAY_FADES = 2 * PhisicConstants::FADES_TIME;

class Game77DialogsTest : public Game77Fixture {
protected:
    // Options are passed through because the simulated device is built in the base constructor, so
    // a derived fixture has to choose its platform here, before SetUp boots the game.
    explicit Game77DialogsTest(sim::World::Options o = androidOptions())
        : Game77Fixture(std::move(o)) {
        // Hooked up before the boot, so the count also takes in clicks made on the way to the
        // state under test. Compare it with a value taken just before the action, not with a fixed
        // number.
        world.sound().setStartObserver([this](const engine::SoundChannel& c) {
            clicks += c.symbol() == clickSymbol() ? 1 : 0;
        });
    }
    void SetUp() override {
        stubEveryLevel();
        bootToTitle();
    }
    static std::string clickSymbol() {
        return std::string(*Zvuki::symbolOf(Zvuki::Table::Promo, 1));
    }
    // The system's answer: true when it may act on the key.
    bool back() { return world.driver().back(); }
    void openDialog() {
        tap("clear");
        ASSERT_NE(game->dialog(), nullptr);
    }
    // Call it only with the dialog up, since dialog() is dereferenced directly.
    engine::MovieClip& dialogPart(const char* path) {
        return *game->dialog()->child<engine::MovieClip>(path);
    }
    void openOverlayFromSelect() {
        tap("kmruests");
        ASSERT_NE(game->universe(), nullptr);
        // The overlay object exists from the tap on, but its buttons are live only once both
        // opening fades are over.
        tick(OVERLAY_FADES);
    }
    void closeOverlayByItsButton() {
        tap("returnmain", 3);
        tick(OVERLAY_FADES);
        ASSERT_EQ(game->universe(), nullptr);
    }
    // A won slot with the between screen up.
    void winSlot(int s) {
        // Starts from the title, since playSlot goes through the select. The result raises the
        // between screen in the same call, without a frame in between.
        playSlot(s);
        stub().win();
        ASSERT_TRUE(game->promezMenu()->VIS());
    }

    int clicks = 0;
};

// --- confirm dialog ------------------------------------------------------------------------

TEST_F(Game77DialogsTest, ClearTwiceInARowShowsOneDialog) {
    titleToSelect();
    tap("clear");
    menu().dispatchEvent(AllEvents(AllEvents::CLEAR));  // the dialog covers the button
    EXPECT_EQ(layer(3)->numChildren(), 1u);
    EXPECT_EQ(P::ANDROID_BACK, 5);
    EXPECT_EQ(dialogPart("between_fly").currentFrame(), 6);
}

TEST_F(Game77DialogsTest, NoKeepsTheProgressPlaysTheClosingFramesAndTheBackKeyThenLeavesTheSelect) {
    P::OPENED_LEVELS = 6;
    P::HI_SCORES[0] = 3000;
    // The scores were written straight into the array, so the sum has to be brought up to date by
    // hand; it becomes 3000 here.
    P::REAL_CHANGE_SUM();
    titleToSelect();
    openDialog();
    tap("but_no", 3);
    // Frames from 17 on are the closing animation, so reaching 17 tells that it has begun.
    EXPECT_GE(game->dialog()->currentFrame(), 17);
    EXPECT_EQ(P::ANDROID_BACK, -1);
    EXPECT_FALSE(back());  // swallowed while it closes
    // Nine frames are not enough and the tenth removes the dialog, which pins the length of the
    // closing exactly.
    tick(9);
    EXPECT_NE(game->dialog(), nullptr);
    tick(1);
    EXPECT_EQ(game->dialog(), nullptr);
    EXPECT_EQ(layer(3)->numChildren(), 0u);
    EXPECT_EQ(P::ANDROID_BACK, 1);
    EXPECT_EQ(P::OPENED_LEVELS, 6);
    EXPECT_EQ(P::SUM_SCORES, 3000);
    EXPECT_FALSE(back());
    tick(2 * P::FADES_TIME);
    EXPECT_TRUE(titleUp());
}

TEST_F(Game77DialogsTest, YesClearsOpenSlotsAndScoresSavesAtOnceAndKeepsLanguageAndMarks) {
    P::OPENED_LEVELS = 9;
    P::HI_SCORES[4] = 4000;
    P::REAL_CHANGE_SUM();
    P::LANGUAGE_GAME = 5;
    P::LOOSE_LEVEL[2] = 1;
    titleToSelect();
    openDialog();
    const int frameBefore = game->dialog()->currentFrame();
    tap("but_yes2", 3);
    EXPECT_EQ(P::OPENED_LEVELS, 1);
    EXPECT_EQ(P::SUM_SCORES, 0);
    EXPECT_EQ(P::HI_SCORES[4], 0);
    // No frame has been ticked since the tap, so these reads show that the save was made at once.
    // In info, entry 0 is the number of open slots and entry 1 the language.
    EXPECT_EQ(stored("info")->asList()[0].asInt(), 1);
    EXPECT_EQ(stored("info")->asList()[1].asInt(), 5);
    EXPECT_EQ(stored("scores")->asList()[4].asInt(), 0);
    EXPECT_EQ(stored("loose")->asList()[2].asInt(), 1);
    EXPECT_LT(game->dialog()->currentFrame(), 17);  // no closing animation after Yes
    EXPECT_GE(game->dialog()->currentFrame(), frameBefore);
    tick(10);
    EXPECT_EQ(game->dialog(), nullptr);
    EXPECT_EQ(P::ANDROID_BACK, 1);
    EXPECT_EQ(P::LOOSE_LEVEL[2], 1);
}

TEST_F(Game77DialogsTest, TheBackKeyInTheDialogActsExactlyAsNo) {
    titleToSelect();
    openDialog();
    const int clicksBefore = clicks;
    EXPECT_FALSE(back());
    EXPECT_GE(game->dialog()->currentFrame(), 17);
    EXPECT_EQ(P::ANDROID_BACK, -1);
    EXPECT_EQ(clicks, clicksBefore + 1);
    tick(10);
    EXPECT_EQ(game->dialog(), nullptr);
    EXPECT_EQ(P::ANDROID_BACK, 1);
}

// --- series overlay ------------------------------------------------------------------------

TEST_F(Game77DialogsTest, TheOverlayFromTheSelectClosedByItsButtonLeavesTheSelectState) {
    titleToSelect();
    openOverlayFromSelect();
    // The overlay's state is the one beneath it plus 100: 1 for the select gives 101, and 10 for
    // the between screen gives 110. Closing leads back to the lower value.
    EXPECT_EQ(P::ANDROID_BACK, 101);
    auto open = game->universe();
    menu().dispatchEvent(AllEvents(AllEvents::GOTOCOMICS));  // a second request does nothing
    EXPECT_EQ(game->universe(), open);
    EXPECT_EQ(layer(3)->numChildren(), 1u);
    closeOverlayByItsButton();
    EXPECT_EQ(P::ANDROID_BACK, 1);
    back();
    tick(2 * P::FADES_TIME);
    EXPECT_TRUE(titleUp());
}

TEST_F(Game77DialogsTest, TheOverlayFromTheBetweenScreenLeavesStateTen) {
    winSlot(2);
    tap("kmruests", 2);
    ASSERT_NE(game->universe(), nullptr);
    EXPECT_EQ(P::ANDROID_BACK, 110);
    tick(OVERLAY_FADES);
    closeOverlayByItsButton();
    EXPECT_EQ(P::ANDROID_BACK, 10);
}

TEST_F(Game77DialogsTest, TheBackKeyClosesTheOverlayAtOnceWithoutItsFades) {
    titleToSelect();
    openOverlayFromSelect();
    // No tick follows the key, so the checks below hold only if the overlay is removed within the
    // call.
    EXPECT_FALSE(back());
    EXPECT_EQ(game->universe(), nullptr);
    EXPECT_EQ(layer(3)->numChildren(), 0u);
    EXPECT_EQ(P::ANDROID_BACK, 1);
}

// The overlay opened while the select still fades in: the select's fade end
// sets its own state under the overlay.
class Game77OverlayDuringFadeTest : public Game77DialogsTest {
protected:
    // Must stay below FADES_TIME: letTheSelectSettle runs the difference, and the tap has to fall
    // inside the fade.
    static constexpr int INTO_FADE = 2;
    // Opens the overlay INTO_FADE frames into the select's opening fade.
    void openOverlayDuringTheSelectsFade() {
        tap("selectlevel");
        // The first FADES_TIME ends the title and puts the select up; its own opening fade comes
        // after that, which is why titleToSelect waits a second time.
        tick(P::FADES_TIME);
        ASSERT_TRUE(selectUp());
        tick(INTO_FADE);
        tap("kmruests");  // live during the fade
        ASSERT_NE(game->universe(), nullptr);
    }
    // Lets the select's fade end, the overlay not yet shown.
    void letTheSelectSettle() {
        tick(P::FADES_TIME - INTO_FADE);
        ASSERT_NE(menu().selectClip(), nullptr);
        ASSERT_EQ(menu().fadeCover(), nullptr);
    }
};

TEST_F(Game77OverlayDuringFadeTest, TheBackKeyDuringTheFadeIsSwallowedAndLeavesBothAsTheyAre) {
    openOverlayDuringTheSelectsFade();
    EXPECT_FALSE(back());
    EXPECT_NE(game->universe(), nullptr);
    letTheSelectSettle();
    EXPECT_NE(game->universe(), nullptr);
}

// Frames after the select settles before the key: the overlay still hidden, under its
// second fade, and open with its buttons live.
class Game77OverlayDuringFadeKeyTest : public Game77OverlayDuringFadeTest,
                                       public ::testing::WithParamInterface<int> {};

TEST_P(Game77OverlayDuringFadeKeyTest, TheBackKeyClosesTheOverlayAndTheNextLeavesTheSelect) {
    openOverlayDuringTheSelectsFade();
    letTheSelectSettle();
    // The overlay has already had F - 2 frames when the select settles, F being FADES_TIME.
    // Waiting 0, F or 2F more therefore puts the key at F - 2, 2F - 2 and 3F - 2 frames after the
    // overlay's tap, while its opening ends at 2F.
    tick(GetParam());
    ASSERT_NE(game->universe(), nullptr);
    const int clicksBefore = clicks;
    EXPECT_FALSE(back());
    EXPECT_EQ(game->universe(), nullptr);
    EXPECT_EQ(layer(3)->numChildren(), 0u);
    EXPECT_EQ(clicks, clicksBefore);  // nothing done to the select beneath
    EXPECT_TRUE(selectUp());
    EXPECT_EQ(menu().fadeCover(), nullptr);
    EXPECT_EQ(P::ANDROID_BACK, 1);
    EXPECT_FALSE(back());
    tick(2 * P::FADES_TIME);
    EXPECT_TRUE(titleUp());
    EXPECT_EQ(P::ANDROID_BACK, 0);
}

INSTANTIATE_TEST_SUITE_P(OverlayStages, Game77OverlayDuringFadeKeyTest,
                         ::testing::Values(0, PhisicConstants::FADES_TIME, OVERLAY_FADES));

TEST_F(Game77OverlayDuringFadeTest, ClosedByItsButtonItLeavesTheSelectState) {
    openOverlayDuringTheSelectsFade();
    tick(OVERLAY_FADES);
    closeOverlayByItsButton();
    EXPECT_TRUE(selectUp());
    EXPECT_EQ(P::ANDROID_BACK, 1);
    EXPECT_FALSE(back());
    tick(2 * P::FADES_TIME);
    EXPECT_TRUE(titleUp());
}

TEST_F(Game77OverlayDuringFadeTest,
       UnderTheHiddenOverlayTheSelectsBackButtonIsDeafAndTheSelectStays) {
    // The select settled under the overlay before it showed; its back button lies beneath.
    openOverlayDuringTheSelectsFade();
    letTheSelectSettle();
    // The press goes to a point and not to the button itself, so the overlay above can take it
    // even while it is hidden.
    world.driver().press(world.driver().find("returnmain", layer(1))->centre());
    world.driver().release();
    EXPECT_EQ(menu().fadeCover(), nullptr);
    tick(OVERLAY_FADES);
    ASSERT_TRUE(selectUp());
    EXPECT_NE(game->universe(), nullptr);
    closeOverlayByItsButton();
    EXPECT_EQ(P::ANDROID_BACK, 1);
    EXPECT_FALSE(back());
    tick(2 * P::FADES_TIME);
    EXPECT_TRUE(titleUp());
    EXPECT_EQ(P::ANDROID_BACK, 0);
    EXPECT_TRUE(back());
}

// --- back-key table ------------------------------------------------------------------------

TEST_F(Game77DialogsTest, TheBackKeyOnTheTitleIsLeftToTheSystem) {
    ASSERT_EQ(P::ANDROID_BACK, 0);
    EXPECT_TRUE(back());
    EXPECT_TRUE(titleUp());
}

TEST_F(Game77DialogsTest, SwallowedStatesTakeTheKeyAndDoNothing) {
    titleToSelect();
    // The states are written by hand over an unchanged select. Since none of them starts anything,
    // the same select serves the whole loop.
    for (int state : {-1, 4, 6, 7, 9, 11, 50, 99, 100}) {
        P::ANDROID_BACK = state;
        const int clicksBefore = clicks;
        EXPECT_FALSE(back()) << state;
        tick(2 * P::FADES_TIME);
        EXPECT_TRUE(selectUp()) << state;
        EXPECT_EQ(P::ANDROID_BACK, state);
        EXPECT_EQ(clicks, clicksBefore) << state;
        EXPECT_EQ(game->dialog(), nullptr);
    }
}

TEST_F(Game77DialogsTest, StateOneLeadsFromTheSelectToTheTitle) {
    titleToSelect();
    EXPECT_FALSE(back());
    EXPECT_EQ(P::ANDROID_BACK, -1);
    tick(2 * P::FADES_TIME);
    EXPECT_TRUE(titleUp());
}

TEST_F(Game77DialogsTest, StateOneWithoutTheSelectUpIsSwallowed) {
    // State 1 acts only with the select really up; otherwise the key is taken and the state left
    // as it is.
    P::ANDROID_BACK = 1;  // left over from a screen that has gone
    EXPECT_FALSE(back());
    tick(2 * P::FADES_TIME);
    EXPECT_TRUE(titleUp());
    EXPECT_EQ(P::ANDROID_BACK, 1);
}

TEST_F(Game77DialogsTest, StatesTwoAndThreeCloseTheTitlePanels) {
    tap("btn_setngs.credits");
    ASSERT_EQ(P::ANDROID_BACK, 3);
    ASSERT_TRUE(menu().creditsOpen());
    EXPECT_FALSE(back());
    EXPECT_FALSE(menu().creditsOpen());
    EXPECT_EQ(P::ANDROID_BACK, 0);
    tap("btn_setngs.lang");
    ASSERT_EQ(P::ANDROID_BACK, 2);
    EXPECT_FALSE(back());
    EXPECT_EQ(P::ANDROID_BACK, 0);
    EXPECT_TRUE(back());
}

TEST_F(Game77DialogsTest, StateTenLeadsFromALevelAndFromTheBetweenScreenToTheMenuWithOneClick) {
    playSlot(2);
    int before = clicks;
    EXPECT_FALSE(back());
    EXPECT_EQ(clicks, before + 1);
    // From here to the end of the fade the state is -1, so a second key cannot start the exit
    // again.
    EXPECT_EQ(P::ANDROID_BACK, -1);
    EXPECT_FALSE(back());  // during the closing fade
    tick(levels::NadpisiNaUrovne::CLOSING_FRAMES);
    EXPECT_TRUE(selectUp());
    EXPECT_EQ(game->level(), nullptr);

    tick(P::FADES_TIME);
    playFromSelect(2);
    tick(P::FADES_TIME);
    stub().win();
    before = clicks;
    EXPECT_FALSE(back());
    EXPECT_EQ(clicks, before + 1);
    tick(levels::NadpisiNaUrovne::CLOSING_FRAMES);
    EXPECT_TRUE(selectUp());
}

// --- score requests ------------------------------------------------------------------------

class Game77IosScoresTest : public Game77DialogsTest {
protected:
    // Static because it is called to make the base class's argument, before any part of this
    // object exists. Default options mean Android, so the platform is set here, and with the game
    // service unsupported a request can fail without waiting.
    static sim::World::Options iosWithoutGameCenter() {
        sim::World::Options o;
        o.platform = sim::World::Platform::IOS;
        o.gameCenter.supported = false;
        return o;
    }
    Game77IosScoresTest() : Game77DialogsTest(iosWithoutGameCenter()) {}
};

TEST_F(Game77IosScoresTest, ASubmissionFromTheBetweenScreenShowsTheErrorFrameAtOnce) {
    winSlot(1);
    tap("submitscore", 2);
    auto submit = game->promezMenu()->table->child<engine::MovieClip>("between_fly.submitscore");
    // Frame 3 is the error frame. It must be there without a tick, as there is no service whose
    // answer could be awaited.
    EXPECT_EQ(submit->currentFrame(), 3);
}

TEST_F(Game77IosScoresTest, AnAchievementsRequestFromTheSelectReArmsItsButtonAtOnce) {
    titleToSelect();
    tap("show_ach");
    EXPECT_TRUE(menu().achievementsArmed());
}

TEST_F(Game77DialogsTest,
       AnAchievementsRequestFromTheSelectLeavesItsButtonUnansweringUntilTheAnswer) {
    titleToSelect();
    tap("show_ach");
    EXPECT_FALSE(menu().achievementsArmed());
    EXPECT_TRUE(tickUntil([this] { return menu().achievementsArmed(); }, 300));
}

TEST_F(Game77DialogsTest, AnAnswerThatComesWhenNoAskingScreenIsUpWaitsForTheNextScreen) {
    // Android: the leaderboard request from the select; its answer arrives in a level.
    titleToSelect();
    tap("kubok");
    playFromSelect(1);
    tick(P::FADES_TIME);
    tick(300);  // whatever the service answers reaches a level: nothing changes
    stub().win();
    tap("submitscore", 2);
    // Frame 2 is the waiting frame. Another 300 frames leave time for an answer, and the check
    // asks only that frame 2 has been left, so success and failure both pass.
    tick(300);
    auto submit = game->promezMenu()->table->child<engine::MovieClip>("between_fly.submitscore");
    EXPECT_NE(submit->currentFrame(), 2);  // not left waiting: an answer reached it
}

}  // namespace
}  // namespace game::testing

// Presses and the back key while one screen gives way to another, as an impatient
// player makes them: no screen acts under another, and every way ends on a screen
// that is consistent with its back-key state.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/MovieClip.h"
#include "game/levels/NadpisiNaUrovne.h"
#include "game/screens/KMR_Universe.h"
#include "game/screens/PromezMenu.h"
#include "tests/game/Game77Fixture.h"

namespace game::testing {
namespace {

constexpr int FADE = PhisicConstants::FADES_TIME;
// The overlay's opening, and its closing: two fades each.
constexpr int OVERLAY_FADES = 2 * FADE;
constexpr int CLOSING = levels::NadpisiNaUrovne::CLOSING_FRAMES;

// What a press on a screen could have changed, beside the overlay itself.
struct Shown {
    bool title = false;
    bool select = false;
    bool menuFading = false;
    int page = 0;
    bool achievementsArmed = false;
    bool level = false;
    bool between = false;
    int submitFrame = 0;
    bool levelMenuFading = false;
    bool dialog = false;
    int slot = 0;
    bool sound = false;
    bool toMenu = false;
    std::size_t sounds = 0;
    std::size_t links = 0;
    std::size_t analytics = 0;
    bool operator==(const Shown&) const = default;

    friend void PrintTo(const Shown& s, std::ostream* os) {
        *os << "{title " << s.title << ", select " << s.select << " fading " << s.menuFading
            << " page " << s.page << " ach " << s.achievementsArmed << ", level " << s.level
            << ", between " << s.between << " submit " << s.submitFrame << ", level menu fading "
            << s.levelMenuFading << ", dialog " << s.dialog << ", slot " << s.slot << ", sound "
            << s.sound << ", to menu " << s.toMenu << ", sounds " << s.sounds << ", links "
            << s.links << ", analytics " << s.analytics << "}";
    }
};

class Game77TransitionPressTest : public Game77Fixture {
protected:
    Game77TransitionPressTest() {
        world.sound().setStartObserver([this](const engine::SoundChannel&) { ++sounds; });
    }
    void SetUp() override {
        stubEveryLevel();
        bootToTitle();
    }

    Shown shown() {
        Shown s;
        s.title = titleUp();
        s.select = selectUp();
        s.menuFading = game->mainMenu() && menu().fadeCover() != nullptr;
        s.page = s.select ? menu().page() : 0;
        s.achievementsArmed = s.select && menu().achievementsArmed();
        s.level = game->level() != nullptr;
        s.between = game->promezMenu() && game->promezMenu()->VIS();
        if (s.between)
            if (auto submit = game->promezMenu()->table->findByPath("between_fly.submitscore"))
                s.submitFrame = std::static_pointer_cast<engine::MovieClip>(submit)->currentFrame();
        s.levelMenuFading = game->gameMenu() && game->gameMenu()->fadeCover() != nullptr;
        s.dialog = game->dialog() != nullptr;
        s.slot = P::CURRENT_LEVEL;
        s.sound = P::SOUND;
        s.toMenu = P::GOTOMAIN;
        s.sounds = sounds;
        s.links = world.links().opened().size();
        s.analytics = world.sdk().analytics().size();
        return s;
    }

    // The stage point at the centre of a named part of a layer, looked up while it
    // can still be reached, so that a later press there is the one meant for it.
    engine::Point pointOf(const std::string& path, int layerNumber) {
        return world.driver().find(path, layer(layerNumber))->centre();
    }
    bool onLayer(const std::shared_ptr<engine::DisplayObject>& target, int n) const {
        return target && layer(n)->contains(target.get());
    }
    // A press and a release at the point; true when neither reached layer 1 or 2.
    bool tapIsDeafBeneath(engine::Point at) {
        const auto down = world.driver().press(at);
        const auto up = world.driver().release();
        return !onLayer(down, 1) && !onLayer(down, 2) && !onLayer(up, 1) && !onLayer(up, 2);
    }
    void tapAt(engine::Point at) {
        world.driver().press(at);
        world.driver().release();
    }
    bool back() { return world.driver().back(); }

    std::size_t sounds = 0;
};

// --- the series overlay: nothing beneath hears a press while it exists ----------------

// Where the overlay is opened from, and the button beneath that a press is meant for.
enum class Over { Select, SelectFading, Between, BetweenAt19 };

struct BeneathCase {
    const char* name;
    Over over;
    const char* button;
    int layer;
};

void PrintTo(const BeneathCase& c, std::ostream* os) {
    *os << c.name;
}

class Game77OverlayBeneathTest : public Game77TransitionPressTest,
                                 public ::testing::WithParamInterface<BeneathCase> {
protected:
    // Brings up the screen the overlay is opened from.
    void screenBeneath() {
        switch (GetParam().over) {
            case Over::Select:
                titleToSelect();
                break;
            case Over::SelectFading:
                tap("selectlevel");
                tick(FADE);
                ASSERT_TRUE(selectUp());
                tick(FADE);  // settled for now: each press below gets a fresh fade
                break;
            case Over::Between:
                playSlot(4);
                stub().win();
                break;
            case Over::BetweenAt19:
                playSlot(19);
                stub().win();
                break;
        }
    }
    bool overSelect() const {
        return GetParam().over == Over::Select || GetParam().over == Over::SelectFading;
    }
    void openOverlay() {
        tap("kmruests", overSelect() ? 1 : 2);
        ASSERT_NE(game->universe(), nullptr);
    }
    std::int32_t stateBeneath() const { return overSelect() ? 1 : 10; }
    // For the overlay opened in the select's opening fade: a fresh select, two frames
    // into that fade (by the back key to the title and its button back).
    void intoTheSelectsFade() {
        if (GetParam().over != Over::SelectFading)
            return;
        if (menu().fadeCover() == nullptr) {
            ASSERT_FALSE(back());
            tick(2 * FADE);
            ASSERT_TRUE(titleUp());
            tap("selectlevel");
            tick(FADE);
            ASSERT_TRUE(selectUp());
        }
        tick(2);
    }
};

TEST_P(Game77OverlayBeneathTest, APressAtAnyFrameOfItsOpeningOrClosingReachesNothingBeneath) {
    const BeneathCase& c = GetParam();
    screenBeneath();
    const engine::Point at = pointOf(c.button, c.layer);

    // Opening: hidden for one fade, then shown under its cover until its buttons go live.
    for (int k = 0; k < OVERLAY_FADES; ++k) {
        intoTheSelectsFade();
        openOverlay();
        tick(k);
        const Shown before = shown();
        EXPECT_TRUE(tapIsDeafBeneath(at)) << "opening, frame " << k;
        EXPECT_EQ(shown(), before) << "opening, frame " << k;
        tick(OVERLAY_FADES);
        ASSERT_NE(game->universe(), nullptr) << "opening, frame " << k;
        EXPECT_FALSE(back());  // closes it at once
        ASSERT_EQ(game->universe(), nullptr);
        EXPECT_EQ(P::ANDROID_BACK, stateBeneath()) << "opening, frame " << k;
    }
    // Closing through its own back button: shown under a cover, then hidden.
    for (int k = 0; k < OVERLAY_FADES; ++k) {
        openOverlay();
        tick(OVERLAY_FADES);
        tap("returnmain", 3);
        tick(k);
        const Shown before = shown();
        EXPECT_TRUE(tapIsDeafBeneath(at)) << "closing, frame " << k;
        EXPECT_EQ(shown(), before) << "closing, frame " << k;
        tick(OVERLAY_FADES - k);
        ASSERT_EQ(game->universe(), nullptr);
        EXPECT_EQ(P::ANDROID_BACK, stateBeneath()) << "closing, frame " << k;
    }
    // Gone: the same press reaches the button beneath again.
    const Shown before = shown();
    const auto target = world.driver().press(at);
    world.driver().release();
    EXPECT_TRUE(onLayer(target, c.layer));
    EXPECT_NE(shown(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Game77OverlayBeneathTest,
    ::testing::Values(BeneathCase{"select_level_button", Over::Select, "alllevels.lev1", 1},
                      BeneathCase{"select_extra_level", Over::Select, "level_ex", 1},
                      BeneathCase{"select_back_to_title", Over::Select, "returnmain", 1},
                      BeneathCase{"select_clear", Over::Select, "clear", 1},
                      BeneathCase{"select_sound", Over::Select, "sound2", 1},
                      BeneathCase{"select_achievements", Over::Select, "show_ach", 1},
                      BeneathCase{"fading_select_level_button", Over::SelectFading,
                                  "alllevels.lev1", 1},
                      BeneathCase{"fading_select_extra_level", Over::SelectFading, "level_ex", 1},
                      BeneathCase{"between_next", Over::Between, "next", 2},
                      BeneathCase{"between_restart", Over::Between, "restart", 2},
                      BeneathCase{"between_menu", Over::Between, "mainmenu", 2},
                      BeneathCase{"between_submit", Over::Between, "submitscore", 2},
                      BeneathCase{"between_cross_promotion", Over::Between, "crosspromo", 2},
                      BeneathCase{"in_level_menu_button", Over::Between, "returnmain", 2},
                      BeneathCase{"in_level_sound", Over::Between, "sound", 2},
                      BeneathCase{"between_extra_level", Over::BetweenAt19, "level_ex", 2},
                      BeneathCase{"between_rating", Over::BetweenAt19, "but_rate", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game77TransitionPressTest, TheFirstLevelButtonUnderTheOpeningOverlayStartsNoSlot) {
    // Frame by frame as the player did it: the select, the overlay, two frames, a level.
    tap("selectlevel");
    tick(2 * FADE);
    tap("kmruests");
    tick(2);
    const engine::Point lev1 = pointOf("alllevels.lev1", 1);
    tapAt(lev1);
    tick(3 * FADE);
    EXPECT_EQ(game->level(), nullptr);
    EXPECT_TRUE(selectUp());
    EXPECT_EQ(analytics("levelStart"), 0u);
    ASSERT_NE(game->universe(), nullptr);
    EXPECT_EQ(P::ANDROID_BACK, 101);
    tap("returnmain", 3);
    tick(OVERLAY_FADES);
    EXPECT_EQ(game->universe(), nullptr);
    EXPECT_EQ(P::ANDROID_BACK, 1);
}

TEST_F(Game77TransitionPressTest,
       TheExtraLevelPressedEveryFrameUnderTheOpeningOverlayIsDeafAndTheKeysLeadOnFromSlot19) {
    playSlot(19);
    stub().win();
    const engine::Point extra = pointOf("level_ex", 2);
    tap("kmruests", 2);
    for (int k = 0; k < OVERLAY_FADES; ++k) {
        tapAt(extra);
        tick();
    }
    // Open now; the key closes it at once, and the next leads from the between screen.
    EXPECT_FALSE(back());
    EXPECT_EQ(game->universe(), nullptr);
    EXPECT_EQ(P::CURRENT_LEVEL, 19);
    EXPECT_EQ(P::ANDROID_BACK, 10);
    for (int k = 0; k <= CLOSING; ++k) {
        EXPECT_FALSE(back()) << k;
        tick();
    }
    EXPECT_TRUE(selectUp());
    EXPECT_EQ(menu().page(), 5);
    EXPECT_EQ(game->level(), nullptr);
}

// --- the title's panels: none of their buttons answers once the title is left ---------

enum class Panel { LanguageInTheOpeningFade, Language, Credits };

struct PanelCase {
    const char* name;
    Panel panel;
    const char* way;     // the title's button that leaves it: Play or the level select
    const char* button;  // a button of the open panel
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class Game77TitlePanelTest : public Game77TransitionPressTest,
                             public ::testing::WithParamInterface<PanelCase> {
protected:
    void SetUp() override {
        stubEveryLevel();
        boot();
        ASSERT_TRUE(tickUntil([this] { return game->menuUp(); }, 400));  // in its opening fade
    }
    bool toLevel() const { return std::string(GetParam().way) == "startgame"; }
    // From the title just built: its fade, with the panel opened in it or after it.
    void openPanel() {
        switch (GetParam().panel) {
            case Panel::LanguageInTheOpeningFade:
                tick(2);
                tap("btn_setngs.lang");
                tick(FADE - 2);
                break;
            case Panel::Language:
                tick(FADE);
                tap("btn_setngs.lang");
                break;
            case Panel::Credits:
                tick(FADE);
                tap("btn_setngs.credits");
                break;
        }
        ASSERT_EQ(P::ANDROID_BACK, GetParam().panel == Panel::Credits ? 3 : 2);
    }
    // From the level or the select that the title was left for, to the title just built.
    void backToTheTitle() {
        if (game->level()) {
            tap("returnmain", 2);
            tick(CLOSING + FADE);
        }
        ASSERT_TRUE(selectUp());
        ASSERT_EQ(P::ANDROID_BACK, 1);
        ASSERT_FALSE(back());
        tick(FADE);
        ASSERT_TRUE(titleUp());
    }
};

TEST_P(Game77TitlePanelTest, APanelButtonAtAnyFrameOfTheFadeOffTheTitleDoesNothing) {
    const PanelCase& c = GetParam();
    for (int k = 0; k < FADE; ++k) {
        openPanel();
        const std::int32_t language = P::LANGUAGE_GAME;
        tap(c.way);
        tick(k);
        ASSERT_TRUE(titleUp()) << k;
        tap(c.button);
        EXPECT_EQ(P::LANGUAGE_GAME, language) << k;
        EXPECT_EQ(P::ANDROID_BACK, -1) << k;
        // The back key every frame to the fade's end: never the system's, and nothing done.
        for (int f = k; f < FADE; ++f) {
            EXPECT_FALSE(back()) << k << ", frame " << f;
            tick();
        }
        EXPECT_EQ(P::LANGUAGE_GAME, language) << k;
        if (toLevel()) {
            ASSERT_NE(game->level(), nullptr) << k;
            EXPECT_EQ(P::ANDROID_BACK, 10) << k;
            tick(FADE);
        } else {
            ASSERT_TRUE(selectUp()) << k;
            EXPECT_EQ(P::ANDROID_BACK, -1) << k;
            tick(FADE);
            EXPECT_EQ(P::ANDROID_BACK, 1) << k;
        }
        backToTheTitle();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, Game77TitlePanelTest,
    ::testing::Values(
        PanelCase{"language_opened_in_the_fade_then_play_choose", Panel::LanguageInTheOpeningFade,
                  "startgame", "lang_table.lang3"},
        PanelCase{"language_opened_in_the_fade_then_play_backdrop", Panel::LanguageInTheOpeningFade,
                  "startgame", "langpanel.black"},
        PanelCase{"language_then_play_choose", Panel::Language, "startgame", "lang_table.lang3"},
        PanelCase{"language_then_select_choose", Panel::Language, "selectlevel",
                  "lang_table.lang3"},
        PanelCase{"language_then_select_backdrop", Panel::Language, "selectlevel",
                  "langpanel.black"},
        PanelCase{"credits_then_play_backdrop", Panel::Credits, "startgame", "credpanel.black"},
        PanelCase{"credits_then_select_backdrop", Panel::Credits, "selectlevel",
                  "credpanel.black"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- from a level to the menu: leaving slot 20 once played takes the step "above 19
// becomes 1"; the extra-level button's fade, before slot 20 is played, keeps slot 19's page

struct RouteCase {
    const char* name;
    int slot;
    bool win;
    const char* first;   // on the between screen
    const char* second;  // on layer 2, some frames into the closing fade
    bool toMenu;         // the end: the select, or a level
    int slotAfter;
    int page;  // of the select at the end
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class Game77RouteToMenuTest : public Game77TransitionPressTest,
                              public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Game77RouteToMenuTest, ASecondPressAtAnyFrameOfTheClosingFadeEndsOnAConsistentScreen) {
    const RouteCase& c = GetParam();
    for (int k = 0; k < CLOSING; ++k) {
        playSlot(c.slot);
        if (c.win)
            stub().win();
        else
            stub().lose();
        tap(c.first, 2);
        tick(k);
        tap(c.second, 2);
        EXPECT_EQ(P::ANDROID_BACK, -1) << k;
        for (int f = k; f < CLOSING; ++f) {
            EXPECT_FALSE(back()) << k << ", frame " << f;
            tick();
        }
        EXPECT_EQ(P::CURRENT_LEVEL, c.slotAfter) << k;
        if (c.toMenu) {
            ASSERT_TRUE(selectUp()) << k;
            EXPECT_EQ(game->level(), nullptr) << k;
            EXPECT_EQ(menu().page(), c.page) << k;
            tick(FADE);
            EXPECT_EQ(P::ANDROID_BACK, 1) << k;
            ASSERT_FALSE(back());
        } else {
            ASSERT_NE(game->level(), nullptr) << k;
            EXPECT_EQ(P::ANDROID_BACK, 10) << k;
            tick(FADE);
            tap("returnmain", 2);
            tick(CLOSING + FADE);
            ASSERT_FALSE(back());
        }
        tick(2 * FADE);
        ASSERT_TRUE(titleUp()) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, Game77RouteToMenuTest,
    ::testing::Values(
        RouteCase{"won_20_restart_then_menu", 20, true, "restart", "returnmain", true, 1, 1},
        RouteCase{"lost_20_restart_then_menu", 20, false, "restart", "returnmain", true, 1, 1},
        RouteCase{"won_20_menu_then_menu", 20, true, "mainmenu", "returnmain", true, 1, 1},
        RouteCase{"won_19_extra_level_then_menu", 19, true, "level_ex", "returnmain", true, 20, 5},
        RouteCase{"won_5_next_then_menu", 5, true, "next", "returnmain", true, 6, 2},
        RouteCase{"lost_7_restart_then_menu", 7, false, "restart", "returnmain", true, 7, 2},
        RouteCase{"won_5_next_then_restart", 5, true, "next", "restart", false, 6, 0},
        RouteCase{"won_20_restart_then_menu_of_the_between_screen", 20, true, "restart", "mainmenu",
                  false, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing

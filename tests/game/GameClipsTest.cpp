/*
 * Checks the behaviours bound to the game's clips: language clips pick their frame from
 * LANGUAGE_GAME, platform clips from IS_IOS. The fixture builds a library from the shipped
 * manifests plus a small text manifest, and the tests set the static game fields before they
 * create or move a clip, because the frame scripts read those fields at that moment. The base
 * fixture puts the class-wide fields back around each test, so a language or platform set here
 * does not leak into the next one.
 */
#include "game/GameClips.h"

#include <gtest/gtest.h>

#include "engine/Library.h"
#include "engine/TextField.h"
#include "game/LanguageClip.h"
#include "game/PhisicConstants.h"
#include "game/b_privacypolicy_933.h"
#include "game/btn_main_scores_icon_796.h"
#include "game/game_lvl_txt2_851.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using P = PhisicConstants;

// The shipped clip manifests with the game core's classes bound, plus two symbols
// of another part that take the two behaviours.
class GameClipsTest : public testing::GameFixture {
protected:
    // The game's classes are registered before the extra manifest names the two behaviours, and
    // validate comes last so that it covers the symbols of both sources.
    GameClipsTest() : library(engine::Library::defaultClipsFolder()) {
        GameClips::registerAll(library);
        library.loadManifestText(R"({"symbols": {
            "test_title_caption": {"frames": 17, "behaviour": "languageClip"},
            "test_platform_icon": {"frames": 2, "behaviour": "platformClip"}}})",
                                 "test");
        library.validate();
    }

    int frameOf(const std::string& symbol) { return library.create(symbol)->currentFrame(); }
    // Plays the clip until it stops (at most 100 frames).
    static void playOut(engine::MovieClip& clip) {
        // The cap keeps a clip that never stops from hanging the run; the frame check after the
        // call then reports it.
        for (int i = 0; i < 100 && clip.isPlaying(); ++i)
            engine::MovieClip::advancePlayingClips();
    }

    engine::Library library;
};

const char* const kLanguageClips[] = {"b_privacypolicy_933", "btn_main_cred2_txt_922",
                                      "game_lvl_txt2_851", "test_title_caption"};
const char* const kPlatformClips[] = {"btn_main_scores_icon_796", "btn_main_scores_icon3_799",
                                      "btn_main_scores_icon2_968", "test_platform_icon"};

TEST_F(GameClipsTest, ALanguageClipShowsTheCurrentLanguageWhenPlaced) {
    // Languages count from 0 and frames from 1, so language 11 shows frame 12 and language 15
    // shows frame 16. Of the 17 frames of the test symbol, the last belongs to no language.
    for (int language : {0, 1, 11, 15}) {
        P::LANGUAGE_GAME = language;
        for (const char* symbol : kLanguageClips) {
            auto clip = library.create(symbol);
            EXPECT_EQ(clip->currentFrame(), language + 1) << symbol;
            EXPECT_FALSE(clip->isPlaying()) << symbol;
            EXPECT_NE(dynamic_cast<LanguageClip*>(clip.get()), nullptr) << symbol;
        }
    }
}

TEST_F(GameClipsTest, ALanguageClipIsRefreshedThroughItsSpareFrameOnly) {
    P::LANGUAGE_GAME = 0;
    auto clip = library.create("btn_main_cred2_txt_922");
    ASSERT_EQ(clip->currentFrame(), 1);
    P::LANGUAGE_GAME = 4;
    clip->gotoAndStop(1);  // already on frame 1: no script runs
    EXPECT_EQ(clip->currentFrame(), 1);
    // Frame 17 stands for no language, so going there makes the return to frame 1 a real frame
    // change. The script of frame 1 then reads language 4 and moves the clip to frame 5.
    clip->gotoAndStop(17);
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(GameClipsTest, PlatformClipsShowTheirAndroidFrameOnAndroidOnly) {
    for (bool ios : {true, false}) {
        P::IS_IOS = ios;
        for (const char* symbol : kPlatformClips) {
            auto clip = library.create(symbol);
            EXPECT_EQ(clip->currentFrame(), ios ? 1 : 2) << symbol;
            EXPECT_FALSE(clip->isPlaying()) << symbol;
        }
    }
}

TEST_F(GameClipsTest, TheScoreBadgeShowsItsScoreFrameOnIOSAndFallsBackOnAndroid) {
    struct Case {
        bool ios;
        int sentTo;
        int shown;
    };
    // Frame 3 holds on iOS but falls back to frame 2 on Android; frame 4 holds on both.
    for (const Case& c :
         {Case{true, 3, 3}, Case{false, 3, 2}, Case{false, 4, 4}, Case{true, 4, 4}}) {
        P::IS_IOS = c.ios;
        auto badge = library.createAs<btn_main_scores_icon_796>("btn_main_scores_icon_796");
        badge->gotoAndStop(c.sentTo);
        EXPECT_EQ(badge->currentFrame(), c.shown) << c.ios << " " << c.sentTo;
        ASSERT_NE(badge->levelscore(), nullptr);
    }
}

TEST_F(GameClipsTest, TheLeaderboardButtonsPressAnimationStopsAtItsPlatformsLastFrame) {
    // The iOS run covers 16 steps, from 3 to 19, and the Android run 15, from 33 to 48, both well
    // inside the cap of playOut.
    for (auto [ios, from, to] : {std::tuple{true, 3, 19}, std::tuple{false, 33, 48}}) {
        P::IS_IOS = ios;
        auto button = library.create("btn_main_scores_icon2_968");
        P::goTOOOO(*button, from);
        // A clip that was already stopped here would make playOut return at once, so this check
        // shows that the final frame is reached by playing.
        EXPECT_TRUE(button->isPlaying());
        playOut(*button);
        EXPECT_EQ(button->currentFrame(), to) << ios;
    }
}

TEST_F(GameClipsTest, TheClipsCarryTheirNamedChildren) {
    auto privacy = library.createAs<b_privacypolicy_933>("b_privacypolicy_933");
    EXPECT_NE(privacy->animgg(), nullptr);
    auto level = library.createAs<game_lvl_txt2_851>("game_lvl_txt2_851");
    ASSERT_NE(level->level(), nullptr);
    level->level()->setText("12");
    EXPECT_EQ(level->level()->text(), "12");
}

}  // namespace
}  // namespace game

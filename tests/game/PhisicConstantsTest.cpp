/*
 * Checks the static game state of PhisicConstants: level scores and their sum, screen shape class,
 * first language, loss marks, play target and leaderboard ids. The methods take much of their
 * input from static fields and leave results there, so the tests set the fields, call, and read
 * the fields back. The base fixture resets that state around each test, and several expectations
 * rely on those start values. Within a test the steps build on each other, so their order matters.
 */
#include "game/PhisicConstants.h"

#include <gtest/gtest.h>

#include <string>

#include "game/All_Constants.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using P = PhisicConstants;

class PhisicConstantsTest : public testing::GameFixture {};

// One row of the score table: the random draw r, the level time in frames, the number of presses
// and the resulting score.
struct ScoreCase {
    double r;
    std::int32_t frames;
    std::int32_t presses;
    std::int32_t expected;
};

TEST_F(PhisicConstantsTest, TheLevelScoreAddsTheBaseTheTimeTermAndThePressTerm) {
    // The three terms are 1000 plus r times 300 cut to a whole number, 6200 minus the frames, and
    // 3200 minus 200 per press, the last two not below 0. For r 0.5, 6000 frames and 16 presses
    // that gives 1150 + 200 + 0 = 1350.
    const ScoreCase cases[] = {
        {0.0, 1, 0, 1000 + 6199 + 3200},     // quickest win
        {0.9999, 1, 0, 1299 + 6199 + 3200},  // the base tops out at 1299
        {0.5, 6000, 16, 1150 + 200 + 0},     // clock cap, press term gone
        {0.0, 6000, 40, 1000 + 200},         // press term never below 0
        {0.0, 6300, 0, 1000 + 0 + 3200},     // time term never below 0
        {0.0, 100, 15, 1000 + 6100 + 200},   // one press short of no press term
    };
    for (const auto& c : cases) {
        // The draw is scripted before the calculation so that the random part of the base is
        // known.
        scriptRandom({c.r});
        P::LEVEL_TIME = c.frames;
        P::LEVEL_CLICKS = c.presses;
        P::CALCULATE_LEVEL_SCORE();
        EXPECT_EQ(P::LEVEL_SCORE, c.expected)
            << "r=" << c.r << " frames=" << c.frames << " presses=" << c.presses;
    }
}

TEST_F(PhisicConstantsTest, ABetterScoreBecomesTheSlotsBestAndTheSumFollows) {
    P::CHANGE_ALL_LEVEL_SCORES({100, 200, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                               0);
    ASSERT_EQ(P::SUM_SCORES, 600);

    // Levels count from 1 and HI_SCORES from 0, so level 2 uses entry 1. Its best goes from 200 to
    // 250 and the sum grows by the difference, 600 to 650, not by the full score.
    P::CURRENT_LEVEL = 2;
    P::LEVEL_SCORE = 250;
    P::CHANGE_SUM_AFTER_LEVEL();
    EXPECT_EQ(P::HI_SCORES[1], 250);
    EXPECT_EQ(P::SUM_SCORES, 650);

    P::LEVEL_SCORE = 250;  // equal: nothing changes
    P::CHANGE_SUM_AFTER_LEVEL();
    P::LEVEL_SCORE = 10;  // lower: nothing changes
    P::CHANGE_SUM_AFTER_LEVEL();
    EXPECT_EQ(P::HI_SCORES[1], 250);
    EXPECT_EQ(P::SUM_SCORES, 650);

    // The last slot had no score yet, so its whole 5000 goes into the sum: 650 + 5000 = 5650.
    P::CURRENT_LEVEL = 20;
    P::LEVEL_SCORE = 5000;
    P::CHANGE_SUM_AFTER_LEVEL();
    EXPECT_EQ(P::HI_SCORES[19], 5000);
    EXPECT_EQ(P::SUM_SCORES, 5650);

    P::RESET_HI_SCORES();
    EXPECT_EQ(P::SUM_SCORES, 0);
    for (auto s : P::HI_SCORES)
        EXPECT_EQ(s, 0);
}

TEST_F(PhisicConstantsTest,
       SavedScoresAreReadFromTheOffsetAndAShortListCountsMissingEntriesAsZero) {
    // The list holds 1 to 22. With offset 2 the first two entries are skipped, so slot 1 gets 3
    // and slot 20 gets 22, which add up to 250.
    std::vector<std::int32_t> saved(22);
    for (int i = 0; i < 22; ++i)
        saved[static_cast<std::size_t>(i)] = i + 1;
    P::CHANGE_ALL_LEVEL_SCORES(saved, 2);
    EXPECT_EQ(P::HI_SCORES[0], 3);
    EXPECT_EQ(P::HI_SCORES[19], 22);
    EXPECT_EQ(P::SUM_SCORES, (3 + 22) * 20 / 2);

    // The short list replaces all slots: entry 2 held 5 from the call before and must drop to 0,
    // or the sum would not be 15.
    P::CHANGE_ALL_LEVEL_SCORES({7, 8}, 0);
    EXPECT_EQ(P::HI_SCORES[0], 7);
    EXPECT_EQ(P::HI_SCORES[1], 8);
    EXPECT_EQ(P::HI_SCORES[2], 0);
    EXPECT_EQ(P::SUM_SCORES, 15);
}

TEST_F(PhisicConstantsTest, EveryRatioBoundGivesItsScreenShapeClass) {
    // The ratio is the longer side over the shorter, times 100. The rows sit on both sides of each
    // bound; 142 is a class of its own between two stretches of class 1, and from 218 on the class
    // is 1 again.
    const std::pair<double, std::int32_t> cases[] = {
        {100, 1}, {141, 1}, {142, 6}, {143, 1}, {147, 1}, {148, 2}, {158, 2}, {159, 3},
        {164, 3}, {165, 4}, {174, 4}, {175, 5}, {217, 5}, {218, 1}, {400, 1},
    };
    for (auto [r, cls] : cases)
        EXPECT_EQ(P::shapeClassOfRatio(r), cls) << "r=" << r;
}

TEST_F(PhisicConstantsTest, TheScreenShapeComesFromTheFullScreenSizeInEitherOrientation) {
    struct Size {
        double w, h;
        std::int32_t cls;
    };
    // Worked ratios: 960 by 640 gives 150 and class 2, 710 by 500 gives exactly 142 and class 6,
    // and 800 by 360 gives about 222, past the last bound, so class 1.
    const Size cases[] = {
        {400, 300, 1}, {960, 640, 2}, {800, 500, 3}, {800, 480, 4},   {640, 360, 5},
        {812, 375, 5}, {800, 360, 1}, {710, 500, 6}, {1000, 1000, 1},
    };
    for (const auto& c : cases) {
        // No size maps to 0, so a call that failed to write the class would show up, in the second
        // orientation too.
        P::RAZRESHENIE_EKRANA = 0;
        P::CHANGE_DIMENSIONS_IN_GAME(c.w, c.h);
        EXPECT_EQ(P::RAZRESHENIE_EKRANA, c.cls) << c.w << "x" << c.h;
        P::RAZRESHENIE_EKRANA = 0;
        P::CHANGE_DIMENSIONS_IN_GAME(c.h, c.w);
        EXPECT_EQ(P::RAZRESHENIE_EKRANA, c.cls) << c.h << "x" << c.w;
    }
}

TEST_F(PhisicConstantsTest, AZeroSideLeavesTheScreenShapeAsItWas) {
    // The class is still at its start value 1 here; the later pair repeats the check with class 2,
    // so that keeping the old value can be told from falling back to 1.
    P::CHANGE_DIMENSIONS_IN_GAME(0, 640);
    EXPECT_EQ(P::RAZRESHENIE_EKRANA, 1);
    P::CHANGE_DIMENSIONS_IN_GAME(960, 640);
    P::CHANGE_DIMENSIONS_IN_GAME(960, 0);
    EXPECT_EQ(P::RAZRESHENIE_EKRANA, 2);
}

TEST_F(PhisicConstantsTest, TheFirstStartLanguageIsAnExactMatchOrChineseOrEnglish) {
    // Matching is case-sensitive, so "EN" and "Ru" end at 0. Plain "zh" shares index 14 with
    // "zh-CN", while the unlisted "zh-HK" gets 0.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"en", 0},  {"nl", 1},  {"fr", 2},     {"de", 3},     {"es", 4},  {"pt", 5},
        {"it", 6},  {"sv", 7},  {"id", 8},     {"pl", 9},     {"tr", 10}, {"ru", 11},
        {"ja", 12}, {"ko", 13}, {"zh-CN", 14}, {"zh-TW", 15}, {"zh", 14}, {"zh-HK", 0},
        {"EN", 0},  {"Ru", 0},  {"", 0},       {"xx", 0},
    };
    for (auto [code, index] : cases) {
        // Starting from 7 shows that an unknown code writes 0 rather than leaving the field alone.
        P::LANGUAGE_GAME = 7;
        P::LANG_PRESTART(code);
        EXPECT_EQ(P::LANGUAGE_GAME, index) << code;
    }
}

TEST_F(PhisicConstantsTest, AllNineteenLossMarksTurnTheFlagOnAndEighteenDoNot) {
    for (int s = 0; s < 18; ++s)
        P::LOOSE_LEVEL[static_cast<std::size_t>(s)] = 1;
    P::TEST_LOOSE_EVERYTHING();
    EXPECT_FALSE(P::LOOSE_EVERY_LEVEL);
    P::TEST_LOOSE_PRESTART();
    EXPECT_FALSE(P::LOOSE_EVERY_LEVEL);

    // Index 18 is the nineteenth mark, the one still missing above.
    P::LOOSE_LEVEL[18] = 1;
    P::TEST_LOOSE_PRESTART();
    EXPECT_TRUE(P::LOOSE_EVERY_LEVEL);
}

TEST_F(PhisicConstantsTest, ThePlayTargetNeverReachesTheExtraSlot) {
    // Up to 19 the opened level itself is the target; 20 and 25 both give 19.
    for (std::int32_t opened : {1, 7, 19, 20, 25}) {
        P::OPENED_LEVELS = opened;
        EXPECT_EQ(P::PRESTART_TEST_IN_MAIN(), std::min(opened, 19));
    }
}

TEST_F(PhisicConstantsTest, TheReleaseConfigurationTakesTheLeaderboardIdsOfTheConstants) {
    P::TEST_OR_FINAL(false);
    EXPECT_EQ(P::GOOGLE_HI, All_Constants::FOR_INIT_GOOGLE_GAMES);
    EXPECT_EQ(P::APPLE_HI, All_Constants::FOR_INIT_GAME_CENTER);
    P::TEST_OR_FINAL(true);
    EXPECT_NE(P::GOOGLE_HI, All_Constants::FOR_INIT_GOOGLE_GAMES);
}

TEST_F(PhisicConstantsTest, TheSlotTableMapsEverySlotToADistinctLevelClass) {
    // Indexed directly by class number, 1 to 20, so entry 0 stays unused. The range checks must
    // come first, since they keep the index inside the array.
    std::array<bool, 21> seen{};
    for (auto n : P::LEVEL_ARRAY) {
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 20);
        EXPECT_FALSE(seen[static_cast<std::size_t>(n)]) << n;
        seen[static_cast<std::size_t>(n)] = true;
    }
    EXPECT_EQ(P::LEVEL_ARRAY[1], 11);   // slot 2 plays Level661
    EXPECT_EQ(P::LEVEL_ARRAY[19], 12);  // slot 20 plays Level662
}

}  // namespace
}  // namespace game

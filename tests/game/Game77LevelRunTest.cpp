/*
 * Plays slots through the game's own flow and checks what a run leaves behind: clock, presses,
 * score, opened slots, saves, analytics, milestones and achievements, and where the ways out lead.
 * Game77LevelRunTest and the fixtures derived from it use stub levels, so a test can call win,
 * lose or ach at a chosen frame; the last two fixtures boot without stubbing. A run goes from the
 * title through the select into a level, a result raises the between screen on layer 2, and its
 * buttons take effect after the closing fade, which closingFade waits out.
 */
#include <gtest/gtest.h>

#include "engine/MovieClip.h"
#include "game/Zvuki.h"
#include "game/levels/Level651.h"
#include "game/levels/NadpisiNaUrovne.h"
#include "game/screens/PromezMenu.h"
#include "tests/game/Game77Fixture.h"

namespace game::testing {
namespace {

class Game77LevelRunTest : public Game77Fixture {
protected:
    void SetUp() override {
        stubEveryLevel();
        bootToTitle();
    }
    // The closing fade's frames, then the clean-up.
    void closingFade() { tick(levels::NadpisiNaUrovne::CLOSING_FRAMES); }
    screens::PromezMenu& between() const { return *game->promezMenu(); }
};

TEST_F(Game77LevelRunTest, ALevelStartsOnLayerOneWithTheInLevelMenuOnLayerTwoAndTheClockRunning) {
    playSlot(3);
    ASSERT_NE(game->level(), nullptr);
    EXPECT_EQ(game->level()->picture()->parent(), layer(1));
    EXPECT_EQ(game->gameMenu()->menuClip()->parent(), layer(2));
    EXPECT_FALSE(game->menuUp());
    EXPECT_FALSE(selectUp());
    EXPECT_EQ(P::ANDROID_BACK, 10);
    EXPECT_EQ(levelsOf("levelStart"), std::vector<std::string>{"3"});
    // Compares against a value taken here because playSlot has already run the level through its
    // opening fade.
    const int t = P::LEVEL_TIME;
    tick(7);
    EXPECT_EQ(P::LEVEL_TIME, t + 7);
}

TEST_F(Game77LevelRunTest, PressesOnThePictureCountAndPressesOnTheInLevelMenuDoNot) {
    playSlot(1);
    // A point on the picture, clear of the in-level menu. The game's count and the level's own
    // handler must agree on both presses.
    world.driver().press({300, 400});
    world.driver().release();
    world.driver().press({300, 400});
    world.driver().release();
    EXPECT_EQ(P::LEVEL_CLICKS, 2);
    EXPECT_EQ(stub().presses, 2);
    tap("sound", 2);  // the in-level menu's sound switch
    EXPECT_EQ(P::LEVEL_CLICKS, 2);
}

TEST_F(Game77LevelRunTest, AHintRequestWritesTheSlotBeforeTheLevelShowsIt) {
    playSlot(1);
    int writes = 0;
    // Set after the level has started, so that writes made on the way there are not counted. The
    // count is read with no tick after the tap, which shows that the write does not wait for a
    // later frame.
    world.storageBackend().setObserver([&](const std::string&, std::string_view) { ++writes; });
    tap("hint", 2);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(P::HINTS_BOO);
}

TEST_F(Game77LevelRunTest, TheClockStopsAtSixThousandFrames) {
    playSlot(2);
    tick(6100);
    EXPECT_EQ(P::LEVEL_TIME, 6000);
}

TEST_F(Game77LevelRunTest,
       AWinScoresWithTheRandomValueKeepsTheBestScoreAndSavesAfterOpeningTheNextSlot) {
    playSlot(2);
    world.driver().press({300, 400});
    world.driver().release();
    const int time = P::LEVEL_TIME;
    // Must be set before the win, which draws the number while it works out the score.
    fixRandom(0.5);
    stub().win();
    // The parts are 1000, then 300 times the random value (0.5 gives 150), then 6200 less the
    // frames, then 3200 less 200 for each press. With 100 frames and this one press it would be
    // 1000 + 150 + 6100 + 3000 = 10250.
    EXPECT_EQ(P::LEVEL_SCORE, 1000 + 150 + (6200 - time) + (3200 - 200));
    EXPECT_EQ(P::HI_SCORES[1], P::LEVEL_SCORE);
    EXPECT_EQ(P::SUM_SCORES, P::LEVEL_SCORE);
    EXPECT_EQ(P::OPENED_LEVELS, 3);
    // Reads 3 and not 2 because the save follows the opening of the next slot.
    EXPECT_EQ(stored("info")->asList()[0].asInt(), 3);
    EXPECT_EQ(stored("scores")->asList()[1].asInt(), P::LEVEL_SCORE);
    EXPECT_TRUE(between().VIS());
    EXPECT_EQ(between().table->parent(), layer(2));
    EXPECT_EQ(P::LEVEL_TIME, time);  // the clock stopped at the result
    tick(5);
    EXPECT_EQ(P::LEVEL_TIME, time);
    EXPECT_EQ(P::ANDROID_BACK, 10);
    EXPECT_EQ(levelsOf("levelComplete"), std::vector<std::string>{"2"});
    EXPECT_EQ(analytics("levelFailed"), 0u);
    stub().lose();  // a second result cannot follow the first
    EXPECT_EQ(analytics("levelFailed"), 0u);
}

TEST_F(Game77LevelRunTest, ALossSavesAfterTheBetweenScreenIsUp) {
    playSlot(4);
    bool betweenUpAtSave = false;
    // Runs inside the write itself, so it catches whether the screen was up at that moment.
    world.storageBackend().setObserver([&](const std::string&, std::string_view) {
        betweenUpAtSave = game->promezMenu() && game->promezMenu()->VIS();
    });
    stub().lose();
    EXPECT_TRUE(betweenUpAtSave);
    EXPECT_EQ(levelsOf("levelFailed"), std::vector<std::string>{"4"});
    EXPECT_EQ(analytics("levelComplete"), 0u);
    EXPECT_EQ(P::LOOSE_LEVEL[3], 1);
    EXPECT_EQ(stored("loose")->asList()[3].asInt(), 1);
}

struct OpenCase {
    int slot;
    int openedBefore;
    int openedAfter;
};

class Game77OpenTest : public Game77LevelRunTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(Game77OpenTest, AWinOpensTheNextSlotUpToNineteen) {
    const auto c = GetParam();
    playSlot(c.slot);
    // Has to follow playSlot, which may raise this number itself to reach the slot.
    P::OPENED_LEVELS = c.openedBefore;
    stub().win();
    EXPECT_EQ(P::OPENED_LEVELS, c.openedAfter);
    EXPECT_EQ(stored("info")->asList()[0].asInt(), c.openedAfter);
}

// A win on the highest open slot opens the next, so 1 becomes 2 and 18 becomes 19. Slot 1 won with
// five open leaves five, and slots 19 and 20 open nothing more.
INSTANTIATE_TEST_SUITE_P(Wins, Game77OpenTest,
                         ::testing::Values(OpenCase{1, 1, 2}, OpenCase{1, 5, 5},
                                           OpenCase{18, 18, 19}, OpenCase{19, 19, 19},
                                           OpenCase{20, 19, 19}));

TEST_F(Game77LevelRunTest, NextLevelStartsTheFollowingSlotAfterTheFifteenFrameFade) {
    playSlot(5);
    auto kept = game->level();  // kept alive to look at it after its clean-up
    // The raw pointer is good for as long as kept owns the level.
    auto* first = &stub();
    stub().win();
    tap("next", 2);
    EXPECT_EQ(P::CURRENT_LEVEL, 6);
    EXPECT_EQ(P::ANDROID_BACK, -1);
    // Stops one frame short, at 14 of 15: the old level and the between screen must both still be
    // there.
    tick(levels::NadpisiNaUrovne::CLOSING_FRAMES - 1);
    EXPECT_EQ(first->destroys, 0);
    EXPECT_TRUE(between().VIS());
    tick(1);
    // Two are alive because kept still holds the first; the new one is the last in the list, which
    // is what stub() returns.
    ASSERT_EQ(StubLevel::made().size(), 2u);
    EXPECT_EQ(first->destroys, 1);
    EXPECT_FALSE(between().VIS());
    EXPECT_EQ(P::ANDROID_BACK, 10);
    EXPECT_EQ(P::LEVEL_TIME, 0);
    EXPECT_EQ(levelsOf("levelStart"), (std::vector<std::string>{"5", "6"}));
    // The old level's picture is gone and none of its handlers runs again.
    EXPECT_EQ(layer(1)->numChildren(), 1u);
    tick(P::FADES_TIME);
    world.driver().press({300, 400});
    world.driver().release();
    tick(3);
    EXPECT_FALSE(first->ranAfterDestroy);
    EXPECT_EQ(stub().presses, 1);
}

TEST_F(Game77LevelRunTest,
       RestartReplaysTheSameSlotWithTheClockAndPressesAtZeroAndKeepsTheHigherScore) {
    playSlot(2);
    fixRandom(0.9);
    stub().win();
    const int best = P::HI_SCORES[1];
    tap("restart", 2);
    closingFade();
    EXPECT_EQ(P::CURRENT_LEVEL, 2);
    EXPECT_EQ(P::LEVEL_TIME, 0);
    EXPECT_EQ(P::LEVEL_CLICKS, 0);
    tick(500);
    // Sixteen presses bring the press part to 3200 - 16 * 200 = 0, and with the random value 0 and
    // 500 more frames on the clock the second score must fall below the first.
    for (int i = 0; i < 16; ++i) {
        world.driver().press({300, 400});
        world.driver().release();
    }
    fixRandom(0);
    stub().win();
    EXPECT_LT(P::LEVEL_SCORE, best);
    EXPECT_EQ(P::HI_SCORES[1], best);
    EXPECT_EQ(P::SUM_SCORES, best);
}

TEST_F(Game77LevelRunTest, TheMenuFromTheBetweenScreenShowsTheSelectOnThePageOfTheSlot) {
    playSlot(7);
    stub().lose();
    tap("mainmenu", 2);
    closingFade();
    EXPECT_EQ(game->level(), nullptr);
    EXPECT_TRUE(game->menuUp());
    ASSERT_TRUE(selectUp());
    // Four slots go to a page, so slot 7 gives (7 - 1) / 4 + 1 = 2.
    EXPECT_EQ(menu().page(), 2);
    EXPECT_EQ(Zvuki::nomer(), 0);
    EXPECT_EQ(P::GOTOMAIN, false);
    EXPECT_EQ(layer(2)->numChildren(), 0u);
}

TEST_F(Game77LevelRunTest, TheMenuFromSlotTwentyShowsThePageOfSlotOne) {
    playSlot(20);
    tap("returnmain", 2);  // the in-level menu's button while playing
    closingFade();
    // Slot 20 is set back to 1 on the way to the menu, and the page shown follows from that.
    EXPECT_EQ(P::CURRENT_LEVEL, 1);
    ASSERT_TRUE(selectUp());
    EXPECT_EQ(menu().page(), 1);
}

TEST_F(Game77LevelRunTest, TheInLevelMenuButtonStillLeadsToTheMenuWhileTheBetweenScreenIsUp) {
    playSlot(1);
    stub().win();
    // This button belongs to the in-level menu, which stays on layer 2 beneath the between screen.
    tap("returnmain", 2);
    closingFade();
    EXPECT_TRUE(selectUp());
}

TEST_F(Game77LevelRunTest, AfterSlotNineteenNextStartsSlotTwentyAndAfterTwentyItStaysAtTwenty) {
    playSlot(19);
    stub().win();
    tap("level_ex", 2);
    closingFade();
    EXPECT_EQ(P::CURRENT_LEVEL, 20);
    ASSERT_NE(game->level(), nullptr);
}

// Slot 20 reached from slot 19's between screen and played: every way to the menu
// from it shows slot 1's page.
struct ExtraLevelWay {
    const char* name;
    bool result;  // won or lost first, the between screen up
    bool win;
    const char* button;  // on layer 2
};

// gtest finds this by argument-dependent lookup, so it has to stay in the type's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ExtraLevelWay& w, std::ostream* os) {
    *os << w.name;
}

class Game77ExtraLevelWayTest : public Game77LevelRunTest,
                                public ::testing::WithParamInterface<ExtraLevelWay> {};

TEST_P(Game77ExtraLevelWayTest, TheExtraLevelPlayedAfterSlotNineteenLeadsToThePageOfSlotOne) {
    const ExtraLevelWay& w = GetParam();
    playSlot(19);
    stub().win();
    tap("level_ex", 2);
    closingFade();
    ASSERT_NE(game->level(), nullptr);
    ASSERT_EQ(P::CURRENT_LEVEL, 20);
    tick(P::FADES_TIME);
    if (w.result) {
        if (w.win)
            stub().win();
        else
            stub().lose();
    }
    tap(w.button, 2);
    closingFade();
    EXPECT_EQ(game->level(), nullptr);
    ASSERT_TRUE(selectUp());
    EXPECT_EQ(P::CURRENT_LEVEL, 1);
    EXPECT_EQ(menu().page(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Game77ExtraLevelWayTest,
    ::testing::Values(ExtraLevelWay{"menu_while_playing", false, false, "returnmain"},
                      ExtraLevelWay{"won_then_the_between_screens_menu", true, true, "mainmenu"},
                      ExtraLevelWay{"lost_then_the_between_screens_menu", true, false, "mainmenu"},
                      ExtraLevelWay{"won_then_the_menu_under_it", true, true, "returnmain"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game77LevelRunTest, TheTwoMilestonesAreSentOnEveryWinThatMeetsThem) {
    playSlot(3);
    P::HI_SCORES.fill(9000);
    // Slot 3 is the one gap, so it is the coming win that completes the set. The sum is renewed by
    // hand after these direct writes.
    P::HI_SCORES[2] = 0;
    P::REAL_CHANGE_SUM();
    stub().win();
    EXPECT_EQ(milestones("BestScoreUnlock"), 1u);
    EXPECT_EQ(milestones("AllLevelsCompleted"), 1u);
    tap("restart", 2);
    closingFade();
    // Slot 3 already has its score by now, and both milestones are still sent again, as are their
    // achievements 6 and 7.
    stub().win();
    EXPECT_EQ(milestones("BestScoreUnlock"), 2u);
    EXPECT_EQ(milestones("AllLevelsCompleted"), 2u);
    EXPECT_EQ(unlocks(6), 2);
    EXPECT_EQ(unlocks(7), 2);
}

TEST_F(Game77LevelRunTest, BelowTheTwoMilestonesAWinSendsNeither) {
    playSlot(19);
    stub().win();
    EXPECT_EQ(milestones("BestScoreUnlock"), 0u);
    EXPECT_EQ(milestones("AllLevelsCompleted"), 0u);  // slot 20 has no score yet
    EXPECT_EQ(unlocks(6), 0);
    EXPECT_EQ(unlocks(7), 0);
}

struct AchCase {
    int slot;
    int achievement;  // -1: none
};

class Game77AchInLevelTest : public Game77LevelRunTest,
                             public ::testing::WithParamInterface<AchCase> {};

TEST_P(Game77AchInLevelTest, AnInLevelAchievementUnlocksByClassNumberEveryTimeItIsSent) {
    const auto c = GetParam();
    playSlot(c.slot);
    stub().ach();
    stub().ach();
    // Checks the whole range, so an unlock under a wrong number fails as well. With -1 no n
    // matches and all five counts must be 0.
    for (int n = 8; n <= 12; ++n)
        EXPECT_EQ(unlocks(n), n == c.achievement ? 2 : 0) << n;
}

// Slots 12, 14, 4, 7 and 1 hold classes 16, 14, 10, 6 and 1; slot 2 holds class 11.
INSTANTIATE_TEST_SUITE_P(Classes, Game77AchInLevelTest,
                         ::testing::Values(AchCase{12, 8}, AchCase{14, 9}, AchCase{4, 10},
                                           AchCase{7, 11}, AchCase{1, 12}, AchCase{2, -1}));

TEST_F(Game77LevelRunTest, ASlotWhoseLevelIsNotInTheBuildIsNotStartedAndTheSelectComesBack) {
    // LEVEL_ARRAY maps a slot to its class number, so entry 2 is slot 3. A null maker takes that
    // class out of the factory, and this has to come after SetUp, which fills every class.
    levels::LevelFactory::set(P::LEVEL_ARRAY[2], nullptr);  // slot 3
    P::OPENED_LEVELS = 3;
    titleToSelect();
    // The steps are spelled out because playSlot would fail while waiting for a level that does
    // not come.
    release("alllevels.lev3");
    tick(2 * P::FADES_TIME);
    EXPECT_EQ(game->level(), nullptr);
    EXPECT_TRUE(game->menuUp());
    EXPECT_TRUE(selectUp());
    EXPECT_EQ(menu().page(), 1);
    tick(P::FADES_TIME);
    EXPECT_EQ(P::ANDROID_BACK, 1);
    release("alllevels.lev2");  // the other slots still play
    tick(2 * P::FADES_TIME);
    EXPECT_NE(game->level(), nullptr);
    EXPECT_FALSE(traces.empty());
}

TEST_F(Game77LevelRunTest, NextIntoASlotWhoseLevelIsNotInTheBuildGoesToTheMenu) {
    levels::LevelFactory::set(P::LEVEL_ARRAY[3], nullptr);  // slot 4
    playSlot(3);
    stub().win();
    tap("next", 2);
    closingFade();
    EXPECT_EQ(game->level(), nullptr);
    ASSERT_TRUE(selectUp());
    EXPECT_EQ(menu().page(), 1);
}

// Slot 1's own level, played through real input.
class Game77FirstLevelTest : public Game77Fixture {
protected:
    // No stubs are set here: slot 1 is meant to run its own class, and the cast in the test makes
    // sure of it.
    void SetUp() override { bootToTitle(); }
};

TEST_F(Game77FirstLevelTest,
       SlotOneWonByADragAndATapScoresItsTimeAndPressesAndUnlocksItsAchievement) {
    tap("startgame");
    ASSERT_TRUE(tickUntil([this] { return game->level() != nullptr; }, 30));
    ASSERT_NE(std::dynamic_pointer_cast<levels::Level651>(game->level()), nullptr);
    tick(20);
    world.driver().press({100, 100});
    world.driver().move({100, 202});
    world.driver().release();
    tick(30);
    world.driver().press({100, 100});
    world.driver().release();
    fixRandom(0.25);
    ASSERT_TRUE(tickUntil([this] { return game->promezMenu() != nullptr; }, 100));
    EXPECT_EQ(P::LEVEL_CLICKS, 2);
    // With 129 frames and two presses this is 1000 + 75 + 6071 + 2800 = 9946.
    EXPECT_EQ(P::LEVEL_SCORE, 1000 + 75 + (6200 - P::LEVEL_TIME) + (3200 - 400));
    EXPECT_EQ(P::LEVEL_TIME, 129);  // the frame of the win itself is not counted
    EXPECT_EQ(P::HI_SCORES[0], P::LEVEL_SCORE);
    EXPECT_EQ(P::OPENED_LEVELS, 2);
    EXPECT_EQ(analytics("levelStart"), 1u);
    EXPECT_EQ(analytics("levelComplete"), 1u);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Every level of the build, started from the select and left by the back key.
class Game77ShippedLevelTest : public Game77Fixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { bootToTitle(); }
};

TEST_P(Game77ShippedLevelTest, EachSlotOfTheBuildStartsRunsAndIsLeftForTheSelect) {
    const int s = GetParam();
    playSlot(s);
    ASSERT_NE(game->level(), nullptr);
    tick(100);
    // The state in a level is 10, so the key starts the closing fade and is not passed on to the
    // system.
    EXPECT_FALSE(world.driver().back());
    tick(levels::NadpisiNaUrovne::CLOSING_FRAMES);
    EXPECT_EQ(game->level(), nullptr);
    tick(P::FADES_TIME);
    EXPECT_EQ(layer(1)->numChildren(), 1u);  // the select alone, its fade done
    EXPECT_TRUE(selectUp());
}

// gtest calls this when it registers the tests, before a test body has run, so stubs or removals
// made by tests do not change the list. Slots count from 1 and the array from 0, hence s - 1.
std::vector<int> slotsOfTheBuild() {
    std::vector<int> slots;
    for (int s = 1; s <= PhisicConstants::SLOTS; ++s)
        if (levels::LevelFactory::has(
                PhisicConstants::LEVEL_ARRAY[static_cast<std::size_t>(s - 1)]))
            slots.push_back(s);
    return slots;
}

INSTANTIATE_TEST_SUITE_P(Slots, Game77ShippedLevelTest, ::testing::ValuesIn(slotsOfTheBuild()));

}  // namespace
}  // namespace game::testing

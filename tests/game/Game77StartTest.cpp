/*
 * Starts the whole game in a simulated world and checks two stretches of its life: the frames from
 * boot to the title, and the reading and writing of the save slot. The tests share one pattern:
 * world options are fixed in the constructor, boot() starts the game, tick(n) moves it n frames
 * on, and the checks read the game, its static state and the stored lists. Slot data must be
 * stored before boot(), because the progress is checked straight after it. Frame 100 is the hinge
 * of most tests, since the splash then gives way to the title and that menu step saves.
 */
#include <gtest/gtest.h>

#include "engine/Keyboard.h"
#include "engine/KeyboardEvent.h"
#include "engine/Runtime.h"
#include "engine/SoundMixer.h"
#include "engine/Stage.h"
#include "game/Zvuki.h"
#include "game/screens/ALLScores.h"
#include "tests/game/Game77Fixture.h"

namespace game::testing {
namespace {

using engine::StorageValue;
using List = StorageValue::List;

// The default argument keeps the constructor callable without arguments, which TEST_F needs, while
// a derived fixture could still pass other options.
class Game77StartTest : public Game77Fixture {
protected:
    explicit Game77StartTest(sim::World::Options o = androidOptions())
        : Game77Fixture(std::move(o)) {}
};

TEST_F(Game77StartTest, TheGameStandsOnTheStageWithItsThreeLayersFirstAndTheSplashOnLayerOne) {
    boot();
    auto& stage = world.stage();
    ASSERT_EQ(stage.getChildAt(stage.numChildren() - 1), game);
    ASSERT_EQ(game->numChildren(), 3u);
    // Layer numbers start at 1 and child indices at 0, so layer 3 has to be child 2.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(game->getChildAt(static_cast<std::size_t>(n - 1)), game->layer(n));
    EXPECT_EQ(stage.frameRate(), 50);
    EXPECT_EQ(stage.quality(), engine::Stage::QUALITY_HIGH);
    EXPECT_FALSE(stage.showDefaultContextMenu());
    ASSERT_NE(game->splash(), nullptr);
    EXPECT_EQ(game->splash()->parent(), layer(1));
    EXPECT_EQ(game->splash()->symbolName(), "splash_android");
}

TEST_F(Game77StartTest,
       ConsentWithinTheFirstHundredFramesShowsTheTitleWhenTheSplashCounterReachesZero) {
    boot();
    // The splash counter loses one per frame from 100, so 99 frames leave it at 1 and the splash
    // stays for one frame more.
    tick(99);
    EXPECT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_NE(game->allScores(), nullptr);  // made in the first frame with consent
    EXPECT_NE(game->splash(), nullptr);
    EXPECT_FALSE(game->menuUp());
    tick(1);
    EXPECT_EQ(game->splash(), nullptr);
    EXPECT_TRUE(game->menuUp());
    EXPECT_TRUE(titleUp());
    EXPECT_EQ(Zvuki::nomer(), 0);  // the menu music
}

TEST_F(Game77StartTest, ConsentAfterFiveSecondsShowsTheTitleInTheFirstFrameAfterIt) {
    world.sdk().settings().ageGate.reset();  // the age gate never answers by itself
    boot();
    // At 50 frames per second this is five seconds, and 100 - 250 gives the -150 checked below.
    tick(250);
    EXPECT_EQ(game->splashCounter(), -150);  // it runs on below 0 while it waits
    EXPECT_NE(game->splash(), nullptr);
    EXPECT_EQ(game->allScores(), nullptr);
    // Stands in for the answer of the age gate. The counter is long past 0 by now, so a single
    // frame must be enough for the title.
    AllReklama::STATUS_FOR_ALL_LIBRARIES = true;
    tick(1);
    EXPECT_NE(game->allScores(), nullptr);
    EXPECT_EQ(game->splash(), nullptr);
    EXPECT_TRUE(titleUp());
}

TEST_F(Game77StartTest, DeactivationFreezesTheSplashAndActivationResumesIt) {
    boot();
    tick(30);
    ASSERT_EQ(game->splashCounter(), 70);
    world.driver().deactivate();
    EXPECT_EQ(world.stage().frameRate(), 0);
    EXPECT_EQ(world.sound().volume(), 0);
    EXPECT_EQ(Zvuki::sharedVolume(), 0);
    EXPECT_EQ(world.stage().quality(), engine::Stage::QUALITY_LOW);
    // With the frame rate at 0 these 50 frames must not reach the counter, which stays at 70.
    tick(50);
    // If the second event saved the current state again, activation would bring back rate 0 and
    // low quality instead of 50 and high.
    world.driver().deactivate();  // a repeated event changes nothing
    EXPECT_EQ(game->splashCounter(), 70);
    world.driver().activate();
    EXPECT_EQ(world.stage().frameRate(), 50);
    EXPECT_EQ(world.sound().volume(), 1);
    EXPECT_EQ(Zvuki::sharedVolume(), 1);
    EXPECT_EQ(world.stage().quality(), engine::Stage::QUALITY_HIGH);
    // Counting goes on from 70 to 60; the frames passed while inactive are not caught up.
    tick(10);
    EXPECT_EQ(game->splashCounter(), 60);
}

// The game removes its stage and key listeners from the device it started on,
// even when another runtime is current as it goes.
TEST_F(Game77StartTest, AGameDestroyedUnderAnotherRuntimeLeavesNoListenerOnItsOwnDevice) {
    boot();
    tick(30);
    {
        // Both the stage's reference and the fixture's are dropped inside this block, so that the
        // game goes while this runtime still exists.
        engine::Runtime other;
        world.stage().removeChild(game);
        game.reset();
    }
    EXPECT_TRUE(world.driver().back());  // nobody takes the key: it is the system's
    // Nothing is asserted from here on: these events and frames would call a listener left behind
    // on a game that is gone.
    world.driver().deactivate();
    world.driver().activate();
    tick(5);
}

// The flag is the expected IS_IOS, and also the expected result of back().
struct PlatformCase {
    sim::World::Platform platform;
    bool ios;
};

class Game77PlatformTest : public Game77Fixture,
                           public ::testing::WithParamInterface<PlatformCase> {
protected:
    // Static because it runs in the constructor's initializer list, before the base fixture
    // exists.
    static sim::World::Options optionsFor(sim::World::Platform p) {
        sim::World::Options o;
        o.platform = p;
        return o;
    }
    // GetParam() is static too, so it can be called before the WithParamInterface base is
    // constructed.
    Game77PlatformTest() : Game77Fixture(optionsFor(GetParam().platform)) {}
};

TEST_P(Game77PlatformTest, OnlyAVersionBeginningAndIsAndroidAndOnlyAndroidListensToTheBackKey) {
    boot();
    EXPECT_EQ(P::IS_IOS, GetParam().ios);
    EXPECT_EQ(game->isIOS(), GetParam().ios);
    P::ANDROID_BACK = 5;  // a state the game takes the key in
    // back() returns true when the key is left to the system, so the expected value equals the
    // flag: false on Android, where the game takes the key, and true on the other two.
    EXPECT_EQ(world.driver().back(), GetParam().ios);
}

INSTANTIATE_TEST_SUITE_P(Platforms, Game77PlatformTest,
                         ::testing::Values(PlatformCase{sim::World::Platform::Android, false},
                                           PlatformCase{sim::World::Platform::IOS, true},
                                           PlatformCase{sim::World::Platform::Desktop, true}));

// --- save slot ---------------------------------------------------------------------------

List ints(std::initializer_list<int> values) {
    List l;
    for (int v : values)
        l.emplace_back(std::int32_t{v});
    return l;
}
List repeat(std::size_t n, int v) {
    return List(n, StorageValue(std::int32_t{v}));
}
// Position 0 holds the opened levels, 1 the language, 4 the every-level flag and 5
// GOOGLE_START_GAME_POKAZ. Positions 2, 3 and 7 hold true, 42 and true where a first save writes
// false, 0 and false, so a save that reset them would be noticed.
List savedInfo(int opened, int lang) {
    return List{StorageValue(std::int32_t{opened}),
                StorageValue(std::int32_t{lang}),
                StorageValue(true),
                StorageValue(std::int32_t{42}),
                StorageValue(false),
                StorageValue(false),
                StorageValue(std::int32_t{0}),
                StorageValue(true)};
}

class Game77SlotTest : public Game77Fixture {
protected:
    static sim::World::Options german() {
        sim::World::Options o;
        o.language = "de";
        return o;
    }
    // German gives a first start language 3, which cannot be mistaken for the initial 0.
    explicit Game77SlotTest(sim::World::Options o = german()) : Game77Fixture(std::move(o)) {}

    void store(const char* key, StorageValue v) {
        auto slot = world.storage().open(game77::SLOT_NAME);
        slot->set(key, std::move(v));
        slot->flush();
    }
    void storeWhole(List info, List scores, List loose) {
        store("info", std::move(info));
        store("scores", std::move(scores));
        store("loose", std::move(loose));
    }
    int slotWrites = 0;
    // Counting begins with this call, so saves made earlier are left out; call it after the frames
    // whose writes don't matter. Writes under another name add 0.
    void countWrites() {
        world.storageBackend().setObserver([this](const std::string& name, std::string_view) {
            slotWrites += name == game77::SLOT_NAME ? 1 : 0;
        });
    }
};

TEST_F(Game77SlotTest, AFirstStartCreatesTheSlotAtTheFirstMenuStepWithTheSystemLanguage) {
    boot();
    EXPECT_TRUE(game->firstTime());
    EXPECT_EQ(P::LANGUAGE_GAME, 3);  // "de"
    tick(99);
    EXPECT_EQ(stored("info"), nullptr);
    tick(1);
    ASSERT_NE(stored("info"), nullptr);
    EXPECT_EQ(
        *stored("info"),
        StorageValue(List{StorageValue(std::int32_t{1}), StorageValue(std::int32_t{3}),
                          StorageValue(false), StorageValue(std::int32_t{0}), StorageValue(false),
                          StorageValue(true), StorageValue(std::int32_t{0}), StorageValue(false)}));
    EXPECT_EQ(*stored("scores"), StorageValue(repeat(20, 0)));
    EXPECT_EQ(*stored("loose"), StorageValue(repeat(19, 0)));
}

TEST_F(Game77SlotTest, ALaterStartRestoresTheProgressAndKeepsTheReservedPositions) {
    List scores = repeat(20, 0);
    // The first and the last entry are filled to show that the whole list is read. The slot holds
    // no total, so SUM_SCORES has to be added up on loading: 5000 + 7000 = 12000.
    scores[0] = StorageValue(std::int32_t{5000});
    scores[19] = StorageValue(std::int32_t{7000});
    List loose = repeat(19, 0);
    loose[3] = StorageValue(std::int32_t{1});
    storeWhole(savedInfo(7, 11), scores, loose);
    boot();
    EXPECT_FALSE(game->firstTime());
    EXPECT_EQ(P::OPENED_LEVELS, 7);
    EXPECT_EQ(P::LANGUAGE_GAME, 11);
    EXPECT_FALSE(P::GOOGLE_START_GAME_POKAZ);
    EXPECT_EQ(P::HI_SCORES[0], 5000);
    EXPECT_EQ(P::HI_SCORES[19], 7000);
    EXPECT_EQ(P::SUM_SCORES, 12000);
    EXPECT_EQ(P::LOOSE_LEVEL[3], 1);
    EXPECT_FALSE(P::LOOSE_EVERY_LEVEL);
    // Changed after loading so that the stored 8 proves a save took place; the other values would
    // match even without one.
    P::OPENED_LEVELS = 8;
    tick(100);  // the menu step saves
    List expected = savedInfo(8, 11);
    EXPECT_EQ(*stored("info"), StorageValue(expected));
    EXPECT_EQ(*stored("scores"), StorageValue(scores));
    EXPECT_EQ(*stored("loose"), StorageValue(loose));
}

TEST_F(Game77SlotTest, NineteenLossMarksTurnTheEveryLevelFlagOnAndTheNextSaveWritesIt) {
    // The stored every-level flag is false here, so the true seen after boot can only come from
    // the 19 marks.
    storeWhole(savedInfo(3, 0), repeat(20, 0), repeat(19, 1));
    boot();
    EXPECT_TRUE(P::LOOSE_EVERY_LEVEL);
    tick(100);
    EXPECT_EQ(stored("info")->asList()[4], StorageValue(true));
}

TEST_F(Game77SlotTest, ALaterStartNeverSignsInBeforePlayWhateverTheFlagSays) {
    List info = savedInfo(3, 0);
    info[5] = StorageValue(true);
    storeWhole(info, repeat(20, 0), repeat(19, 0));
    boot();
    tick(150);
    ASSERT_NE(world.playGames(), nullptr);
    // The search text leaves out the first letter so that it matches both "signIn" and "SignIn".
    for (const auto& call : world.playGames()->calls())
        EXPECT_EQ(call.name.find("ignIn"), std::string::npos) << call.name;
}

TEST_F(Game77SlotTest, AFirstStartOnAndroidSignsInAfterTheTitleAndSavesWhenItAnswers) {
    boot();
    tick(100);
    ASSERT_TRUE(titleUp());
    // Installed after the save of frame 100, so the write counted below belongs to the sign-in.
    countWrites();
    tick(5);
    ASSERT_NE(world.playGames(), nullptr);
    bool signIn = false;
    for (const auto& call : world.playGames()->calls())
        signIn = signIn || call.name.find("ignIn") != std::string::npos;
    EXPECT_TRUE(signIn);
    EXPECT_GE(slotWrites, 1);
    EXPECT_TRUE(stored("info")->asList()[5].asBool());
}

TEST_F(Game77SlotTest, ASignInOrSignOutReportAndALanguageChoiceEachWriteTheSlot) {
    boot();
    tick(100);
    ASSERT_TRUE(titleUp());
    tick(5);  // the pre-game sign-in has answered
    countWrites();
    P::GOOGLE_START_GAME_POKAZ = false;
    // The write is expected before dispatchEvent returns, as no frame passes between the event and
    // the check.
    game->allScores()->dispatchEvent(AllEvents(AllEvents::SIGN_OUT_GOOGLE_STATS));
    EXPECT_EQ(slotWrites, 1);
    EXPECT_FALSE(stored("info")->asList()[5].asBool());
    P::LANGUAGE_GAME = 9;
    menu().dispatchEvent(AllEvents(AllEvents::SAVING_FUNCTION));
    EXPECT_EQ(slotWrites, 2);
    EXPECT_EQ(stored("info")->asList()[1].asInt(), 9);
}

// Stored data is outside input: every bad field reads as its initial value.
struct BadSlotCase {
    // Becomes part of the generated test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    List info;
    // An empty optional, written {} in the cases, leaves its key out of the slot, so loading also
    // meets absent lists.
    std::optional<List> scores;
    std::optional<List> loose;
    int opened;
    int language;
    int score0;
    int mark0;
};

class Game77BadSlotTest : public Game77SlotTest, public ::testing::WithParamInterface<BadSlotCase> {
protected:
    Game77BadSlotTest() : Game77SlotTest(androidOptions()) {}
};

TEST_P(Game77BadSlotTest,
       AFieldOutOfRangeOrOfAnotherShapeReadsAsItsInitialValueAndTheNextSaveIsWhole) {
    const auto& c = GetParam();
    store("info", c.info);
    if (c.scores)
        store("scores", *c.scores);
    if (c.loose)
        store("loose", *c.loose);
    boot();
    // A damaged slot still counts as an earlier start.
    EXPECT_FALSE(game->firstTime());
    EXPECT_EQ(P::OPENED_LEVELS, c.opened);
    EXPECT_EQ(P::LANGUAGE_GAME, c.language);
    EXPECT_EQ(P::HI_SCORES[0], c.score0);
    // The other scores are zero or rejected, so the sum equals the first score.
    EXPECT_EQ(P::SUM_SCORES, c.score0);
    EXPECT_EQ(P::LOOSE_LEVEL[0], c.mark0);
    tick(100);
    ASSERT_TRUE(game->menuUp());
    EXPECT_EQ(stored("info")->asList().size(), 8u);
    EXPECT_EQ(stored("scores")->asList().size(), 20u);
    EXPECT_EQ(stored("loose")->asList().size(), 19u);
}

// Fills only the first score, for the edges of the accepted range: 1200 and 10699 are kept, while
// 1199 and 10700 read as 0.
List withScore0(int v) {
    List l = repeat(20, 0);
    l[0] = StorageValue(std::int32_t{v});
    return l;
}
// A mark can be 0 or 1; a 2 reads as 0.
List withMark0(int v) {
    List l = repeat(19, 0);
    l[0] = StorageValue(std::int32_t{v});
    return l;
}

// A bad value costs only its own field: opened 0 or 20 reads as 1, yet language 2 and score 5000
// beside it survive. A list of the wrong length is dropped whole: the short info {5, 2} gives 1
// and 0 although both numbers are in range, and 20 marks of 1 give 0. Text is not converted, so
// "9" reads as 1 opened level.
INSTANTIATE_TEST_SUITE_P(
    Cases, Game77BadSlotTest,
    ::testing::Values(
        BadSlotCase{"good", savedInfo(4, 2), withScore0(1200), withMark0(1), 4, 2, 1200, 1},
        BadSlotCase{"openedZero", savedInfo(0, 2), withScore0(5000), withMark0(0), 1, 2, 5000, 0},
        BadSlotCase{"openedTwenty", savedInfo(20, 2), {}, {}, 1, 2, 0, 0},
        BadSlotCase{"languageSixteen", savedInfo(4, 16), {}, {}, 4, 0, 0, 0},
        BadSlotCase{"languageNegative", savedInfo(4, -1), {}, {}, 4, 0, 0, 0},
        BadSlotCase{"shortInfo", ints({5, 2}), {}, {}, 1, 0, 0, 0},
        BadSlotCase{"textInOpened",
                    List{StorageValue("9"), StorageValue(std::int32_t{2}), StorageValue(true),
                         StorageValue(std::int32_t{0}), StorageValue(false), StorageValue(true),
                         StorageValue(std::int32_t{0}), StorageValue(false)},
                    {},
                    {},
                    1,
                    2,
                    0,
                    0},
        BadSlotCase{"scoreBelowRange", savedInfo(4, 2), withScore0(1199), {}, 4, 2, 0, 0},
        BadSlotCase{"scoreAboveRange", savedInfo(4, 2), withScore0(10700), {}, 4, 2, 0, 0},
        BadSlotCase{"negativeScore", savedInfo(4, 2), withScore0(-5), {}, 4, 2, 0, 0},
        BadSlotCase{"topScore", savedInfo(4, 2), withScore0(10699), {}, 4, 2, 10699, 0},
        BadSlotCase{"scoresOfAnotherLength", savedInfo(4, 2), ints({5000, 5000}), {}, 4, 2, 0, 0},
        BadSlotCase{"markTwo", savedInfo(4, 2), {}, withMark0(2), 4, 2, 0, 0},
        BadSlotCase{"marksOfAnotherLength", savedInfo(4, 2), {}, repeat(20, 1), 4, 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing

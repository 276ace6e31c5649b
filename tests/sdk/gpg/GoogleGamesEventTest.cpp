/*
 * Checks how a GoogleGamesEvent starts out, clones and prints, and how a status raised by the
 * simulated service becomes one. Decoding runs from a table: for a DecodeCase the test starts the
 * wrapper, listens for the expected type, raises the code with its level, lets the loop deliver
 * and passes the event heard to the case's check. Members that are missing or of the wrong type
 * are expected to fall back to defaults, while a level that is not JSON drops its status alone.
 * The score tells two origins apart: NaN in a fresh event, 0 in a decoded one without a usable
 * score.
 */
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/sdk/gpg/GpgFixture.h"

namespace nativeextensions::gpg::testing {
namespace {

using events::GoogleGamesEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(GoogleGamesEventTest, ANewEventHasScoreNaNAndNoPayload) {
    GoogleGamesEvent e(GoogleGamesEvent::LOAD_SCORES_SUCCEEDED);
    // NaN is unequal to everything, itself included, so the check needs isnan rather than
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(e.score));
    EXPECT_FALSE(e.achievements || e.leaderboards || e.scores);
    EXPECT_FALSE(e.achievementId || e.failureReason || e.leaderboardId || e.token);
    EXPECT_EQ(e.errorId, 0);
    EXPECT_EQ(e.numSteps, 0);
}

TEST(GoogleGamesEventTest, ACloneKeepsTypeAndFlagsButNotThePayload) {
    GoogleGamesEvent e("X", true, true);
    // One list, one text and one number, so the checks on the copy cover three kinds of payload
    // member.
    e.readPayload(engine::json::parse(R"({"scores":[{"rank":1}],"token":"t","score":3})"));
    // Without this the checks on the copy would also pass if readPayload had read nothing.
    ASSERT_TRUE(e.scores);
    auto copy = e.clone();
    auto* typed = dynamic_cast<GoogleGamesEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "X");
    EXPECT_TRUE(typed->bubbles());
    EXPECT_TRUE(typed->cancelable());
    EXPECT_FALSE(typed->scores);
    EXPECT_FALSE(typed->token);
    EXPECT_TRUE(std::isnan(typed->score));
}

TEST(GoogleGamesEventTest, ItsTextFormIsLabelledGPGEvent) {
    GoogleGamesEvent e(GoogleGamesEvent::SIGNED_OUT);
    // The label differs from the class name, and the payload members, such as errorId and score,
    // are not in the text.
    EXPECT_EQ(e.toString(),
              R"([GPGEvent type="SIGNED_OUT" bubbles=false cancelable=false eventPhase=0])");
}

// --- decoding of the service's statuses -------------------------------------

struct DecodeCase {
    // Becomes the test's name suffix, so it must be unique in the table and made of letters and
    // digits.
    std::string name;
    // The code as the service raises it. It differs from type in one case:
    // ALL_LEADERBOARDS_VIEW_DISMISSED is dispatched as LEADERBOARD_VIEW_DISMISSED.
    std::string code;
    // nullopt is a null level, which is not the same input as an empty text; both are in the table
    // and both give defaults.
    std::optional<std::string> level;
    std::string type;  // the type dispatched
    std::function<void(const GoogleGamesEvent&)> check;
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class StatusDecodingTest : public GpgFixture, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(StatusDecodingTest, DecodesTheStatusIntoOneEvent) {
    const DecodeCase& c = GetParam();
    auto games = start();
    // Listens for the expected type alone. An event dispatched under another type leaves heard
    // empty, and the ASSERT below stops before heard[0] is read.
    listen(*games, {c.type.c_str()});
    service().raise(c.code, c.level);
    deliver();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type(), c.type);
    EXPECT_FALSE(heard[0].bubbles());
    EXPECT_FALSE(heard[0].cancelable());
    c.check(heard[0]);
}

// The expected state after decoding a level with nothing usable in it: absent, empty, an array, or
// an object whose members have the wrong types.
void allDefaults(const GoogleGamesEvent& e) {
    EXPECT_EQ(e.failureReason, std::nullopt);
    EXPECT_EQ(e.errorId, 0);
    EXPECT_EQ(e.achievementId, std::nullopt);
    EXPECT_EQ(e.numSteps, 0);
    EXPECT_EQ(e.score, 0);  // decoded: 0, not NaN
    EXPECT_EQ(e.leaderboardId, std::nullopt);
    EXPECT_EQ(e.token, std::nullopt);
    EXPECT_FALSE(e.achievements || e.leaderboards || e.scores);
}

std::vector<DecodeCase> decodeCases() {
    using E = const GoogleGamesEvent&;
    const std::string failed = GoogleGamesEvent::SIGN_IN_FAILED;
    // Pastes json in raw, so 4.5 gives {"errorId":4.5}, which decodes to 0 and not to 4.
    // 2147483648 is one above the 32-bit range and gives 0, while -2147483648 just fits and is
    // kept. The inner lambda copies id because the check runs after this function has returned.
    auto errorIdOf = [failed](std::string name, std::string json, std::int32_t id) {
        return DecodeCase{std::move(name), failed, "{\"errorId\":" + json + "}", failed,
                          [id](E e) { EXPECT_EQ(e.errorId, id); }};
    };
    return {
        {"FailureWithMessageAndErrorId", failed, R"({"message":"No network","errorId":4})", failed,
         [](E e) {
             EXPECT_EQ(e.failureReason, "No network");
             EXPECT_EQ(e.errorId, 4);
             EXPECT_EQ(e.score, 0);
             EXPECT_FALSE(e.achievements || e.leaderboards || e.scores);
         }},
        errorIdOf("ErrorIdWithAFraction", "4.5", 0),
        errorIdOf("ErrorIdBeyond32Bits", "2147483648", 0),
        errorIdOf("ErrorIdAtTheLowestInteger", "-2147483648", -2147483647 - 1),
        errorIdOf("ErrorIdAsText", "\"4\"", 0),
        errorIdOf("ErrorIdAsBoolean", "true", 0),
        errorIdOf("ErrorIdNull", "null", 0),
        {"NullLevel", "SIGNED_OUT", std::nullopt, "SIGNED_OUT", allDefaults},
        {"EmptyLevel", "SIGNED_OUT", "", "SIGNED_OUT", allDefaults},
        {"LevelThatIsNotAnObject", "SIGNED_OUT", "[1,2]", "SIGNED_OUT", allDefaults},
        {"MembersOfTheWrongType", "SUBMIT_SCORE_SUCCEEDED",
         R"({"message":5,"achievementId":1,"numSteps":"3","score":"12","leaderboardId":{},"token":[],"scores":"x","achievements":{},"leaderboards":7})",
         "SUBMIT_SCORE_SUCCEEDED", allDefaults},
        {"EveryScalarField", "INCREMENT_ACHIEVEMENT_SUCCEEDED",
         R"({"achievementId":"a1","numSteps":7,"score":12.5,"leaderboardId":"lb","token":"t"})",
         "INCREMENT_ACHIEVEMENT_SUCCEEDED",
         [](E e) {
             EXPECT_EQ(e.achievementId, "a1");
             EXPECT_EQ(e.numSteps, 7);
             EXPECT_EQ(e.score, 12.5);
             EXPECT_EQ(e.leaderboardId, "lb");
             EXPECT_EQ(e.token, "t");
         }},
        {"AllLeaderboardsViewIsRenamed", "ALL_LEADERBOARDS_VIEW_DISMISSED", std::nullopt,
         GoogleGamesEvent::LEADERBOARD_VIEW_DISMISSED, allDefaults},
        {"LeaderboardViewKeepsItsName", "LEADERBOARD_VIEW_DISMISSED", std::nullopt,
         GoogleGamesEvent::LEADERBOARD_VIEW_DISMISSED, allDefaults},
        {"UnknownCodeKeepsItsOwnText", "SOMETHING_NEW", R"({"errorId":1})", "SOMETHING_NEW",
         [](E e) { EXPECT_EQ(e.errorId, 1); }},
        {"EmptyScoresStayNull", GoogleGamesEvent::LOAD_SCORES_SUCCEEDED, R"({"scores":[]})",
         GoogleGamesEvent::LOAD_SCORES_SUCCEEDED, [](E e) { EXPECT_FALSE(e.scores); }},
        {"OneScore", GoogleGamesEvent::LOAD_SCORES_SUCCEEDED,
         R"({"scores":[{"displayRank":"1st","displayScore":"7,000","hiResImageUrl":"h","iconImageUrl":"i","playerId":"p","playerName":"Ann","rank":1,"score":7000,"scoreTag":"tag","timestamp":1.7e12}]})",
         GoogleGamesEvent::LOAD_SCORES_SUCCEEDED,
         [](E e) {
             // ASSERT leaves the lambda, not the whole test, which is enough to keep the lines
             // below from reading an absent list.
             ASSERT_TRUE(e.scores);
             ASSERT_EQ(e.scores->size(), 1u);
             const GPGScore& s = e.scores->front();
             EXPECT_EQ(s.displayRank, "1st");
             EXPECT_EQ(s.displayScore, "7,000");
             EXPECT_EQ(s.hiResImageUrl, "h");
             EXPECT_EQ(s.iconImageUrl, "i");
             EXPECT_EQ(s.playerId, "p");
             EXPECT_EQ(s.playerName, "Ann");
             EXPECT_EQ(s.rank, 1);
             EXPECT_EQ(s.score, 7000);
             EXPECT_EQ(s.scoreTag, "tag");
             // Far above the 32-bit range and still kept whole, unlike an achievement's
             // lastUpdated, which wraps.
             EXPECT_EQ(s.timestamp, 1.7e12);
         }},
        {"ElementsThatAreNotObjectsGiveDefaultRecords", GoogleGamesEvent::LOAD_SCORES_SUCCEEDED,
         R"({"scores":[5,null,{"rank":2.5,"score":"9"}]})", GoogleGamesEvent::LOAD_SCORES_SUCCEEDED,
         [](E e) {
             ASSERT_TRUE(e.scores);
             // Bad elements are not skipped, so positions in the list match the JSON array. The 5
             // and the null become default records; the object is read, but its 2.5 and "9" are
             // refused member by member.
             ASSERT_EQ(e.scores->size(), 3u);
             for (const auto& s : *e.scores) {
                 EXPECT_EQ(s.rank, 0);
                 EXPECT_EQ(s.score, 0);
                 EXPECT_EQ(s.playerId, std::nullopt);
             }
         }},
        {"AchievementsInArrayOrder", GoogleGamesEvent::LOAD_ACHIEVEMENTS_SUCCEEDED,
         R"({"achievements":[{"achievementId":"a","currentSteps":3,"description":"d","lastUpdated":4294967301,"name":"n","state":1,"totalSteps":10,"type":1},{"achievementId":"b","lastUpdated":-1.9},{"achievementId":"c","lastUpdated":"7"}]})",
         GoogleGamesEvent::LOAD_ACHIEVEMENTS_SUCCEEDED,
         [](E e) {
             ASSERT_TRUE(e.achievements);
             ASSERT_EQ(e.achievements->size(), 3u);
             const GPGAchievement& a = (*e.achievements)[0];
             EXPECT_EQ(a.achievementId, "a");
             EXPECT_EQ(a.currentSteps, 3);
             EXPECT_EQ(a.description, "d");
             EXPECT_EQ(a.lastUpdated, 5);  // 2^32 + 5, wrapped
             EXPECT_EQ(a.name, "n");
             EXPECT_EQ(a.state, 1);
             EXPECT_EQ(a.totalSteps, 10);
             EXPECT_EQ(a.type, 1);
             EXPECT_EQ((*e.achievements)[1].achievementId, "b");
             // Cut toward zero: -1.9 gives -1, where rounding down would give -2. This member
             // treats a fraction differently from errorId and rank, where 4.5 and 2.5 give 0.
             EXPECT_EQ((*e.achievements)[1].lastUpdated, -1);
             EXPECT_EQ((*e.achievements)[2].lastUpdated, 0);
             EXPECT_EQ((*e.achievements)[1].description, std::nullopt);
         }},
        {"Leaderboards", GoogleGamesEvent::LOAD_LEADERBOARD_METADATA_SUCCEEDED,
         R"({"leaderboards":[{"leaderboardId":"lb","name":"Total","scoreOrder":1},{}]})",
         GoogleGamesEvent::LOAD_LEADERBOARD_METADATA_SUCCEEDED,
         [](E e) {
             ASSERT_TRUE(e.leaderboards);
             ASSERT_EQ(e.leaderboards->size(), 2u);
             EXPECT_EQ((*e.leaderboards)[0].leaderboardId, "lb");
             EXPECT_EQ((*e.leaderboards)[0].name, "Total");
             EXPECT_EQ((*e.leaderboards)[0].scoreOrder, 1);
             // The empty object still gives a record, with its name absent.
             EXPECT_EQ((*e.leaderboards)[1].name, std::nullopt);
             EXPECT_FALSE(e.scores || e.achievements);
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(Statuses, StatusDecodingTest, ::testing::ValuesIn(decodeCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(GpgFixture, AStatusWhoseLevelIsNotJsonIsDroppedAloneWithItsLogLines) {
    auto games = start();
    listen(*games, {GoogleGamesEvent::SUBMIT_SCORE_FAILED, GoogleGamesEvent::SIGNED_OUT});
    // Not parseable, unlike the empty text in the table, which counts as a level without members.
    service().raise("SUBMIT_SCORE_FAILED", std::string("{bad"));
    service().raise("SIGNED_OUT", std::nullopt);
    deliver();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type(), "SIGNED_OUT");
    // The status line comes first and the reason for the drop follows, so the bad status leaves
    // two lines. An absent level is printed as null.
    EXPECT_THAT(traces,
                ElementsAre("[NuvolaneVRTGPG] statusevent:SUBMIT_SCORE_FAILED/{bad",
                            "[NuvolaneVRTGPG] statusevent:SUBMIT_SCORE_FAILED dropped: its level "
                            "is not valid JSON",
                            "[NuvolaneVRTGPG] statusevent:SIGNED_OUT/null"));
}

}  // namespace
}  // namespace nativeextensions::gpg::testing

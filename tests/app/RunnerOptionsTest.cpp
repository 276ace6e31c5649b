#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/All_Constants.h"

namespace app {
namespace {

std::optional<RunnerOptions> parse(std::vector<std::string> args, int& code) {
    args.insert(args.begin(), "game77");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    return parseRunnerOptions(static_cast<int>(argv.size()), argv.data(), code);
}

TEST(RunnerOptionsTest, DefaultsAreAnAndroidDeviceThatGivesConsent) {
    int code = -1;
    auto o = parse({}, code);
    ASSERT_TRUE(o);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(o->world.platform, sim::World::Platform::Android);
    EXPECT_EQ(o->world.fullScreenWidth, 1280);
    EXPECT_EQ(o->world.sdk.privacyPolicyAccepted, true);
    ASSERT_TRUE(o->world.sdk.ageGate);
    EXPECT_TRUE(o->world.sdk.ageGate->passed);
    EXPECT_FALSE(o->script);
    EXPECT_FALSE(o->world.saveFolder);
}

TEST(RunnerOptionsTest, ThePlayGamesServiceKnowsTheGamesLeaderboardAndEveryAchievement) {
    int code = -1;
    auto o = parse({}, code);
    ASSERT_TRUE(o);
    const auto& pg = o->world.playGames;
    ASSERT_EQ(pg.leaderboards.size(), 1u);
    EXPECT_EQ(pg.leaderboards[0].id, game::All_Constants::FOR_INIT_GOOGLE_GAMES);
    std::vector<std::string> ids;
    for (const auto& a : pg.achievements)
        ids.push_back(a.id);
    EXPECT_EQ(ids, std::vector<std::string>(game::All_Constants::ACH_STRING_AND.begin(),
                                            game::All_Constants::ACH_STRING_AND.end()));
}

TEST(RunnerOptionsTest, TheDeviceAndTheConsentAnswersAreSet) {
    int code = -1;
    auto o = parse({"--platform", "ios", "--language", "ru", "--screen", "2048x1536", "--consent",
                    "never", "--age-gate", "failed", "--consent-delay", "250", "--seed", "5",
                    "--save-folder", "/tmp/g77", "play.txt"},
                   code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->world.platform, sim::World::Platform::IOS);
    EXPECT_EQ(o->world.language, "ru");
    EXPECT_EQ(o->world.fullScreenWidth, 2048);
    EXPECT_EQ(o->world.fullScreenHeight, 1536);
    EXPECT_FALSE(o->world.sdk.privacyPolicyAccepted);
    ASSERT_TRUE(o->world.sdk.ageGate);
    EXPECT_FALSE(o->world.sdk.ageGate->passed);
    EXPECT_EQ(o->world.sdk.consentDelayFrames, 250);
    EXPECT_EQ(o->world.seed, 5u);
    EXPECT_EQ(*o->world.saveFolder, "/tmp/g77");
    EXPECT_EQ(*o->script, "play.txt");
}

TEST(RunnerOptionsTest, BadArgumentsEndWithStatusTwo) {
    for (std::vector<std::string> bad : {std::vector<std::string>{"--platform", "windows"},
                                         {"--screen", "wide"},
                                         {"--screen", "0x720"},
                                         {"--consent", "maybe"},
                                         {"--consent-delay", "-3"},
                                         {"--no-such-option"}}) {
        int code = -1;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(parse(bad, code)) << bad[0];
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << bad[0];
    }
}

}  // namespace
}  // namespace app

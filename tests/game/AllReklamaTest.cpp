#include "game/AllReklama.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "game/GameSettings.h"
#include "tests/game/SdkFixture.h"

namespace game {
namespace {

using Gate = sim::SdkNativeSide::AgeGateAnswer;

class AllReklamaTest : public testing::SdkFixture {};

TEST_F(AllReklamaTest, AFallbackIdIsFourGroupsOfTwoDigitsAndTwoLetters) {
    const std::regex shape("[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}");
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(std::regex_match(AllReklama::CREATE_SYMBOLS(), shape));
}

TEST_F(AllReklamaTest, TheExtremeDrawsGiveTheFirstAndLastCharacters) {
    scriptRandom({0.0});
    EXPECT_EQ(AllReklama::CREATE_SYMBOLS(), "11aa-11aa-11aa-11aa");
    scriptRandom({0.99999999});
    EXPECT_EQ(AllReklama::CREATE_SYMBOLS(), "99zz-99zz-99zz-99zz");
}

TEST_F(AllReklamaTest, WithoutTheSdkEachFallbackIdIsMadeOnceAndTheTwoAreDrawnApart) {
    setMaker("Linux");
    const std::string user = AllReklama::RETURN_USERID();
    EXPECT_EQ(AllReklama::RETURN_USERID(), user);
    const std::string device = AllReklama::RETURN_DEVICEID();
    EXPECT_NE(device, user);
    EXPECT_EQ(AllReklama::RETURN_DEVICEID(), device);
    EXPECT_EQ(user.size(), 19u);
}

struct ConsentCase {
    const char* maker;
    std::optional<Gate> gate;
    std::optional<bool> privacyAccepted;
    bool consentAfterGate;  // right after the age-gate answer
    bool consentAtEnd;
};

TEST_F(AllReklamaTest, ConsentFollowsTheAgeGateAndPrivacyAnswersOnBothPlatforms) {
    const ConsentCase cases[] = {
        // iOS: a gate above the privacy age waits for the privacy answer.
        {"iOS", Gate{true, "16+", true}, true, false, true},
        {"iOS", Gate{true, "16+", true}, false, false, false},
        // iOS: a passed gate of any other age is consent, whatever follows.
        {"iOS", Gate{true, "13", true}, false, true, true},
        {"iOS", Gate{true, std::nullopt, true}, std::nullopt, true, true},
        // iOS: a gate that skips the privacy check is consent even when not passed.
        {"iOS", Gate{false, "16+", false}, std::nullopt, true, true},
        // iOS: a failed gate that wants the privacy check never gives consent.
        {"iOS", Gate{false, "13", true}, true, false, false},
        // Android: only an accepted privacy policy gives consent.
        {"Android", Gate{true, "13", false}, true, false, false},
        {"Android", Gate{false, "13", false}, true, false, false},
        {"Android", Gate{true, "16+", true}, true, false, true},
        {"Android", Gate{true, "13", true}, false, false, false},
        // No answer at all.
        {"Android", std::nullopt, true, false, false},
    };
    for (const auto& c : cases) {
        resetClassWideState();
        setMaker(c.maker);
        sdk.settings().ageGate = c.gate;
        sdk.settings().privacyPolicyAccepted = c.privacyAccepted;
        AllReklama::INITIALISATION();
        EXPECT_FALSE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
        loop.deliverNotices();  // the age gate answers
        EXPECT_EQ(AllReklama::STATUS_FOR_ALL_LIBRARIES, c.consentAfterGate) << c.maker;
        settle();
        EXPECT_EQ(AllReklama::STATUS_FOR_ALL_LIBRARIES, c.consentAtEnd) << c.maker;
    }
}

TEST_F(AllReklamaTest, ConsentOnceGivenStaysThroughALaterRefusal) {
    AllReklama::INITIALISATION();
    settle();
    ASSERT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    sdk.postStatus("PRIVACY_POLICY_STATUS", R"({"accepted":false})");
    settle();
    EXPECT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
}

TEST_F(AllReklamaTest, StartUpAsksForTheAgeGateWithTheGamesArguments) {
    sdk.settings().ageGate = std::nullopt;
    AllReklama::INITIALISATION();
    ASSERT_GE(sdk.calls().size(), 3u);
    const auto& last = sdk.calls().back();
    EXPECT_EQ(last.name, "ffiCheckAgeGate");
    EXPECT_EQ(last.args, (engine::NativeArgs{true, 1.0}));
    EXPECT_EQ(sdk.calls().front().name, "ffiAttachBridge");
}

// The first call named `name`, or null.
const sim::SdkNativeCall* findCall(const sim::SdkNativeSide& sdk, const std::string& name) {
    for (const auto& c : sdk.calls())
        if (c.name == name)
            return &c;
    return nullptr;
}

TEST_F(AllReklamaTest, TheExternalIdsComeFromTheGamesSettings) {
    sdk.settings().ageGate = Gate{true, "13", false};  // straight to the SDK's own start
    AllReklama::INITIALISATION();
    settle();
    const auto* init = findCall(sdk, "ffiInit");
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->args[2], engine::NativeValue(R"({"MyExternalPartner":"MyExternalId"})"));

    const std::string path = ::testing::TempDir() + "game-settings-test.json";
    std::ofstream(path) << R"({"externalIds":{"OtherPartner":"OtherId"}})";
    resetClassWideState();
    setMaker("Android");
    GameSettings::setPath(path);
    sdk.clearRecords();
    AllReklama::INITIALISATION();
    settle();
    init = findCall(sdk, "ffiInit");
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->args[2], engine::NativeValue(R"({"OtherPartner":"OtherId"})"));
    std::remove(path.c_str());
}

TEST_F(AllReklamaTest, UnreadableSettingsStartTheSdkWithoutExternalIds) {
    GameSettings::setPath(::testing::TempDir() + "no-such-settings.json");
    sdk.settings().ageGate = Gate{true, "13", false};
    AllReklama::INITIALISATION();
    settle();
    const auto* init = findCall(sdk, "ffiInit");
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->args[2], engine::NativeValue());
    EXPECT_NE(std::find_if(traces.begin(), traces.end(),
                           [](const std::string& t) {
                               return t.find("no-such-settings.json") != std::string::npos;
                           }),
              traces.end());
}

TEST_F(AllReklamaTest, ABrokenBridgeIsTracedAndTheGameGoesOnWithoutConsent) {
    sdk.failOn("ffiAttachBridge");
    EXPECT_NO_THROW(AllReklama::INITIALISATION());
    settle();
    for (int i = 0; i < 5; ++i)
        loop.tick();
    EXPECT_FALSE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_NE(std::find_if(traces.begin(), traces.end(),
                           [](const std::string& t) {
                               return t.find("AllReklama.INITIALISATION failed") !=
                                      std::string::npos;
                           }),
              traces.end());
}

TEST_F(AllReklamaTest, AnUnsupportedDeviceStartsNothingAndNeverConsents) {
    setMaker("Windows");
    AllReklama::INITIALISATION();
    settle();
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_FALSE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
}

}  // namespace
}  // namespace game

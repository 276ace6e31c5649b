/*
 * Drives AllReklama against a simulated native side of the SDK, from the age-gate and privacy
 * answers through consent to analytics, external ids and the list of more games. A typical test
 * sets the simulated answers, calls INITIALISATION and then settle(), and reads the recorded calls
 * or the class-wide state. That state outlives a start-up, so tests that start up more than once
 * within their body reset it in between.
 */
#include "game/AllReklama.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "game/GameSettings.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "tests/game/SdkFixture.h"

namespace game {
namespace {

using Gate = sim::SdkNativeSide::AgeGateAnswer;

class AllReklamaTest : public testing::SdkFixture {};

TEST_F(AllReklamaTest, AFallbackIdIsFourGroupsOfTwoDigitsAndTwoLetters) {
    // There is no 0 among the digits. regex_match has to cover the whole text, so nothing may
    // stand before or after the four groups.
    const std::regex shape("[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}");
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(std::regex_match(AllReklama::CREATE_SYMBOLS(), shape));
}

TEST_F(AllReklamaTest, TheExtremeDrawsGiveTheFirstAndLastCharacters) {
    // The one scripted value serves every character drawn. 0.0 must give the first of each range,
    // and a draw just under 1 the last, not one past it.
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
    // Four groups of 4 characters and three hyphens: 4 * 4 + 3 = 19.
    EXPECT_EQ(user.size(), 19u);
}

// One start-up: the device, the two answers it will get (an empty optional where none is given)
// and the consent expected at two moments.
struct ConsentCase {
    const char* maker;
    std::optional<Gate> gate;
    std::optional<bool> privacyAccepted;
    bool consentAfterGate;  // right after the age-gate answer
    bool consentAtEnd;
};

// In a Gate the first value tells whether it was passed, the second is the age text, if there is
// one, and the third tells whether the privacy check is wanted.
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
        // Consent stays once given, so without the reset the first row that ends with consent
        // would carry it into the rows after it.
        resetClassWideState();
        setMaker(c.maker);
        sdk.settings().ageGate = c.gate;
        sdk.settings().privacyPolicyAccepted = c.privacyAccepted;
        AllReklama::INITIALISATION();
        // Start-up only asks; the answers come later as notices, so there can be no consent yet.
        EXPECT_FALSE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
        loop.deliverNotices();  // the age gate answers
        EXPECT_EQ(AllReklama::STATUS_FOR_ALL_LIBRARIES, c.consentAfterGate) << c.maker;
        // Lets the steps after the gate run, such as the privacy answer. In the first row the
        // "16+" gate leaves consent off at the check above, and the accepted policy has turned it
        // on by the check below.
        settle();
        EXPECT_EQ(AllReklama::STATUS_FOR_ALL_LIBRARIES, c.consentAtEnd) << c.maker;
    }
}

TEST_F(AllReklamaTest, ConsentOnceGivenStaysThroughALaterRefusal) {
    AllReklama::INITIALISATION();
    settle();
    ASSERT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    // A refusal posted by hand after start-up has already ended with consent.
    sdk.postStatus("PRIVACY_POLICY_STATUS", R"({"accepted":false})");
    settle();
    EXPECT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
}

TEST_F(AllReklamaTest, StartUpAsksForTheAgeGateWithTheGamesArguments) {
    using Names = std::vector<std::string>;
    const Names android = {"ffiAttachBridge", "ffiSetPluginInformation", "ffiCheckAgeGate"};
    Names ios = android;
    // iOS makes one more call, ahead of the three that both platforms share.
    ios.insert(ios.begin(), "ffiDisableAutomaticRegisterForPushNotifications");
    for (const auto& [maker, expected] : {std::pair{"Android", android}, std::pair{"iOS", ios}}) {
        resetClassWideState();
        setMaker(maker);
        sdk.clearRecords();
        // With no answer to the gate, start-up gets no further than asking, so the record ends
        // with ffiCheckAgeGate and its arguments can be read from the last call.
        sdk.settings().ageGate = std::nullopt;
        AllReklama::INITIALISATION();
        settle();
        EXPECT_EQ(sdk.callNames(), expected) << maker;
        EXPECT_EQ(sdk.calls().back().args, (engine::NativeArgs{true, 1.0})) << maker;
    }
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
    // The ids travel as the third argument in the form of JSON text. They are compared as text, so
    // spacing counts too.
    EXPECT_EQ(init->args[2], engine::NativeValue(R"({"MyExternalPartner":"MyExternalId"})"));

    const std::string path = ::testing::TempDir() + "game-settings-test.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before start-up reads it.
    std::ofstream(path) << R"({"externalIds":{"OtherPartner":"OtherId"}})";
    resetClassWideState();
    setMaker("Android");
    GameSettings::setPath(path);
    // findCall returns the first match, so the ffiInit of the first start-up has to go, or it
    // would be found again below.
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
    // An absent value, not an empty JSON object: the SDK is still started, just without this
    // argument.
    EXPECT_EQ(init->args[2], engine::NativeValue());
    // The failure is not silent either: a trace names the file that could not be read.
    EXPECT_NE(std::find_if(traces.begin(), traces.end(),
                           [](const std::string& t) {
                               return t.find("no-such-settings.json") != std::string::npos;
                           }),
              traces.end());
}

TEST_F(AllReklamaTest, ABrokenBridgeIsTracedAndTheGameGoesOnWithoutConsent) {
    // This call comes before the request for the age gate, so the failure cuts start-up short
    // before anything could lead to consent.
    sdk.failOn("ffiAttachBridge");
    EXPECT_NO_THROW(AllReklama::INITIALISATION());
    settle();
    // Further ticks show that the loop still runs and that consent does not turn up late.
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

// The analytics entries as "eventName paramsText".
std::vector<std::string> analyticsLines(sim::SdkNativeSide& sdk) {
    std::vector<std::string> out;
    for (const auto& e : sdk.analytics().entries())
        out.push_back(e.line());
    return out;
}

TEST_F(AllReklamaTest, LevelEventsAndMilestonesCarryOnlyTheirOneKeyWithoutWaitingForConsent) {
    sdk.settings().ageGate = std::nullopt;  // consent never comes
    AllReklama::INITIALISATION();
    AllReklama::LEVEL_START("3");
    AllReklama::LEVEL_COMPLETE("3");
    AllReklama::LEVEL_FAILED("20");
    AllReklama::OTHER_EVENTS("BestScoreUnlock");
    settle();
    // Whole lines are compared in order, so an additional parameter, a fifth entry or a changed
    // order would fail.
    EXPECT_EQ(analyticsLines(sdk), (std::vector<std::string>{
                                       R"(levelStart {"level":"3"})",
                                       R"(levelComplete {"level":"3"})",
                                       R"(levelFailed {"level":"20"})",
                                       R"(milestoneAchieved {"name":"BestScoreUnlock"})",
                                   }));
}

TEST_F(AllReklamaTest, OnAnUnsupportedDeviceTrackingAndThePrivacyButtonDoNothing) {
    setMaker("Linux");
    AllReklama::LEVEL_START("1");
    AllReklama::OTHER_EVENTS("AllLevelsCompleted");
    AllReklama::Privacy_Main_Menu_Function();
    settle();
    EXPECT_TRUE(sdk.analytics().entries().empty());
    EXPECT_TRUE(sdk.calls().empty());
}

TEST_F(AllReklamaTest, ThePrivacyButtonOpensTheSdksPrivacySettings) {
    AllReklama::INITIALISATION();
    settle();
    // Drops the calls made by start-up, so that what is found below comes from the button.
    sdk.clearRecords();
    AllReklama::Privacy_Main_Menu_Function();
    // Has to stop the test when nothing was recorded, because the failure message of the next
    // check takes front() of the call names, which is undefined for an empty list.
    ASSERT_FALSE(sdk.calls().empty());
    EXPECT_NE(findCall(sdk, "ffiShowPrivacyPolicySettings"), nullptr) << sdk.callNames().front();
}

TEST_F(AllReklamaTest, TheLossMilestoneIsSentOnceByTheLossThatCompletesTheMarks) {
    using P = PhisicConstants;
    // The score service sets a new mark, then tests them, while the flag is off.
    auto lose = [](int slot) {
        if (P::LOOSE_EVERY_LEVEL || slot > P::LOSS_SLOTS)
            return;
        // Slots count from 1 and marks from 0, so slot 19 is mark 18. A mark already set returns
        // before the test of the whole set, so a repeated loss cannot trigger it.
        auto& mark = P::LOOSE_LEVEL[static_cast<std::size_t>(slot - 1)];
        if (mark == 1)
            return;
        mark = 1;
        P::TEST_LOOSE_EVERYTHING();
    };
    for (int slot = 1; slot <= 18; ++slot)
        lose(slot);
    // Slot 19 is still open, so neither a loss at 20 nor a second one at 5 can complete the marks.
    lose(20);
    lose(5);
    settle();
    EXPECT_TRUE(sdk.analytics().entries().empty());
    lose(19);
    // The loss before this one turned the flag on, so this and the next return at the first
    // condition and the milestone stays single.
    lose(19);
    lose(2);
    settle();
    EXPECT_TRUE(P::LOOSE_EVERY_LEVEL);
    EXPECT_EQ(analyticsLines(sdk),
              (std::vector<std::string>{R"(milestoneAchieved {"name":"LoseEveryLevel"})"}));
}

TEST_F(AllReklamaTest, ACompleteSetOfSavedMarksTurnsTheFlagOnAtStartAndSendsNothing) {
    PhisicConstants::LOOSE_LEVEL.fill(1);
    // The start-up form of the test: it raises the flag for marks that are already complete, but
    // unlike TEST_LOOSE_EVERYTHING it sends no milestone.
    PhisicConstants::TEST_LOOSE_PRESTART();
    settle();
    EXPECT_TRUE(PhisicConstants::LOOSE_EVERY_LEVEL);
    EXPECT_TRUE(sdk.analytics().entries().empty());
}

TEST_F(AllReklamaTest, TheSdksIdsAreShownOnceItHasThemAndTheFallbackUntilThen) {
    sdk.settings().userId = std::nullopt;
    sdk.settings().deviceId = std::nullopt;
    const std::string fallbackUser = AllReklama::RETURN_USERID();
    const std::string fallbackDevice = AllReklama::RETURN_DEVICEID();
    EXPECT_EQ(fallbackUser.size(), 19u);
    EXPECT_NE(fallbackUser, fallbackDevice);
    EXPECT_EQ(AllReklama::RETURN_USERID(), fallbackUser);

    // A fallback already handed out does not stick: as soon as the SDK has an id, the next call
    // returns that one.
    sdk.settings().userId = "user-42";
    sdk.settings().deviceId = "";  // an empty answer is still the SDK's answer
    EXPECT_EQ(AllReklama::RETURN_USERID(), "user-42");
    EXPECT_EQ(AllReklama::RETURN_DEVICEID(), "");
}

TEST_F(AllReklamaTest, EveryConfigurationUpdateHandsTheMoreGamesListOn) {
    AllReklama::INITIALISATION();
    settle();  // consent, the SDK's own start, and its first configuration update
    ASSERT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_EQ(SSYLKI::MoreApps[0].MoreAppsLabel, "Game 1");  // the shipped default list

    // The value has to be in place before the status is posted, since the update is what makes the
    // game take the list over.
    sdk.setConfigValue("MoreAppsData",
                       R"([{"Label":"A"},{"Label":"B"},{"Label":"C"},{"Label":"D"}])");
    sdk.postStatus("CONFIG_UPDATED", "{}");
    settle();
    // Four entries fill the indexes 0 to 3, so "D" at index 3 is the last of the new list.
    EXPECT_EQ(SSYLKI::MoreApps[3].MoreAppsLabel, "D");

    sdk.setConfigValue("MoreAppsData", std::nullopt);  // no such key: nothing changes
    sdk.postStatus("CONFIG_UPDATED", "{}");
    settle();
    // The list from the previous update stays; it does not go back to the shipped default.
    EXPECT_EQ(SSYLKI::MoreApps[3].MoreAppsLabel, "D");
}

}  // namespace
}  // namespace game

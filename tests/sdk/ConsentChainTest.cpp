/*
 * Drives the SDK's start-up from Init through the age-gate and privacy answers to device
 * registration, and checks the native calls, log lines and heard events of each step. Most tests
 * first empty the simulated side's settings so that it does not answer by itself, then post one
 * status by hand and deliver it alone. The records in native, traces and heard are shared by the
 * helpers and the tests, so what is cleared, and when, decides what an expectation sees. Other
 * tests call Init with the checks switched off, make a native call fail, or let the simulated side
 * run the whole chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sdk/SdkWorld.h"

namespace sdktest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Call = sim::SdkNativeCall;
using engine::NativeArgs;
using engine::NativeValue;

// The ffiInit expectations compare against the text form of this value, so a change here must be
// made in those strings too.
engine::json::Value partnerIds() {
    return engine::json::parse(R"({"MyExternalPartner":"MyExternalId"})");
}

// Steps the chain by hand: initAsTheGameDoes stops at the age-gate question, and each answer
// helper clears the log and the native calls before it posts, so that afterwards they hold that
// one step. The helpers leave heard alone, so its events add up over a test unless the test
// empties it.
class ConsentChainTest : public SdkWorld {
protected:
    // The game's own call of Init, with the native side's answers held back.
    Nuvolane& initAsTheGameDoes() {
        // With these two left set, the simulated side answers the checks itself and the chain runs
        // on, as the last test here shows.
        native.settings().ageGate.reset();
        native.settings().privacyPolicyAccepted.reset();
        auto& sdk = listen();
        sdk.Init(true, true, true, 1, false, partnerIds());
        return sdk;
    }
    void answerAgeGate(const char* payload) {
        traces.clear();
        native.clearRecords();
        native.postStatus("AGE_GATE_STATUS", std::string(payload));
        loop.deliverNotices();  // this status only, not what it makes the native side post
    }
    void answerPrivacy(const char* payload) {
        traces.clear();
        native.clearRecords();
        native.postStatus("PRIVACY_POLICY_STATUS", std::string(payload));
        loop.deliverNotices();
    }
    // The log lines without the decoder's own two.
    std::vector<std::string> stepLines() const {
        std::vector<std::string> lines;
        for (const auto& l : logLines()) {
            // rfind with position 0 matches only at the start of the line. It also drops the
            // "onExtStatus ... failed" line, which is why the test of a failing status reads
            // logLines() instead.
            if (l.rfind("onExtStatus", 0) != 0)
                lines.push_back(l);
        }
        return lines;
    }
};

// Nothing past the question may happen: ffiInit and ffiRegisterDevice are absent from the exact
// list even after settle(). The 1 given to Init is expected as the number 1.0.
TEST_F(ConsentChainTest, TheGamesInitAsksForTheAgeGateAndWaits) {
    initAsTheGameDoes();
    settle();
    EXPECT_THAT(logLines(), ElementsAre("Init", "SetPluginInformation", "CheckAgeGate"));
    EXPECT_THAT(native.calls(), ElementsAre(Call{"ffiAttachBridge", {}},
                                            Call{"ffiSetPluginInformation",
                                                 {std::string("HST"), std::string("4.1.0")}},
                                            Call{"ffiCheckAgeGate", {true, 1.0}}));
    EXPECT_THAT(heard, IsEmpty());
}

// One row of the chain: the age-gate answer and what follows it, on each platform.
struct AgeGateCase {
    const char* payload;
    std::vector<std::string> lines;
    // Names alone, because the arguments depend on the platform; the loop below checks those
    // separately.
    std::vector<std::string> calls;
    // Whether the SDK's helpers existed by the time the listener heard the event. It is true just
    // for the row that starts the SDK, so it also selects the full ffiInit and ffiRegisterDevice
    // check.
    bool helpersAtListener;
};

TEST_F(ConsentChainTest, TheAgeGateAnswerChoosesTheNextStepOnBothPlatforms) {
    // A failed gate ends the chain even when checkPrivacyPolicy is true, as the third row shows.
    // An empty object counts as not passed, and its missing age is logged as "undefined".
    const AgeGateCase cases[] = {
        {R"({"passed":true,"age":"16+","checkPrivacyPolicy":true})",
         {"User's age is: 16+", "CheckPrivacyPolicy"},
         {"ffiCheckPrivacyPolicy"},
         false},
        {R"({"passed":true,"age":"16+","checkPrivacyPolicy":false})",
         {"User's age is: 16+", "RegisterDevice"},
         {"ffiInit", "ffiRegisterDevice"},
         true},
        {R"({"passed":false,"age":"13-15","checkPrivacyPolicy":true})",
         {"User's age is: 13-15"},
         {},
         false},
        {R"({})", {"User's age is: undefined"}, {}, false},
    };
    for (const char* maker : {"Android", "iOS"}) {
        for (const auto& c : cases) {
            // Two makers times four rows give eight rounds in one test body. The SDK's state is
            // class-wide and heard belongs to the fixture, so both are put back by hand before
            // each round.
            nativeextensions::resetClassWideState();
            heard.clear();
            Nuvolane::setDeviceMaker(maker);
            auto& sdk = initAsTheGameDoes();
            answerAgeGate(c.payload);
            SCOPED_TRACE(std::string(maker) + " " + c.payload);
            EXPECT_EQ(stepLines(), c.lines);
            EXPECT_EQ(native.callNames(), c.calls);
            // Fatal on purpose of the next lines: heard[0] must not be read from an empty list.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].type, "AGE_GATE_STATUS");
            EXPECT_EQ(heard[0].helpersAtListener, c.helpersAtListener);
            if (c.helpersAtListener) {
                const std::string store = std::string(maker) == "iOS" ? "Apple" : "GooglePlay";
                EXPECT_THAT(
                    native.calls(),
                    ElementsAre(
                        Call{"ffiInit",
                             {true, false, std::string(R"({"MyExternalPartner":"MyExternalId"})")}},
                        Call{"ffiRegisterDevice", {store}}));
            } else if (!c.calls.empty()) {
                // The false matches Init's fifth argument;
                // WithoutAgeGateInitAsksForThePrivacyPolicy passes true there and expects true.
                EXPECT_THAT(native.calls(), ElementsAre(Call{"ffiCheckPrivacyPolicy", {false}}));
            }
            EXPECT_EQ(sdk.GameData != nullptr, c.helpersAtListener);
        }
    }
}

// A cached link that names a token goes to the native side whole; its log line
// keeps its words and shows no secret.
TEST_F(ConsentChainTest, ACachedLinkThatNamesATokenIsSentWholeAndLoggedWithheld) {
    Nuvolane::setDeviceMaker("iOS");
    auto& sdk = initAsTheGameDoes();
    const std::string link = "nuvo://promo?idToken=S3CRET";
    sdk.OnInvokeEvent("openUrl", std::vector<std::string>{link});
    answerPrivacy(R"({"accepted":true})");
    EXPECT_THAT(
        stepLines(),
        Contains(HasSubstr("Cached deeplink found, sending to iOS NuvolaneSDK: <withheld: ")));
    for (const auto& l : stepLines())
        EXPECT_THAT(l, Not(HasSubstr("S3CRET")));
    EXPECT_THAT(native.calls(), Contains(Call{"ffiDeeplinkReceivedHST", {link}}));
}

// The privacy status acts without an age-gate answer before it. The link is sent last, after
// ffiInit, registration and the server time request, and is then dropped from the cache. The
// server time request belongs to this path: the age-gate answer that skips the privacy check
// registers the device without it.
TEST_F(ConsentChainTest, AnAcceptedPrivacyPolicyStartsTheSdkAndSendsTheCachedLink) {
    Nuvolane::setDeviceMaker("iOS");
    auto& sdk = initAsTheGameDoes();
    sdk.OnInvokeEvent("openUrl", std::vector<std::string>{"nuvo://promo?id=7"});
    answerPrivacy(R"({"accepted":true})");
    EXPECT_EQ(stepLines(),
              (std::vector<std::string>{
                  "RegisterDevice", "RequestServerTime",
                  "Cached deeplink found, sending to iOS NuvolaneSDK: nuvo://promo?id=7"}));
    EXPECT_THAT(
        native.calls(),
        ElementsAre(
            Call{"ffiInit", {true, false, std::string(R"({"MyExternalPartner":"MyExternalId"})")}},
            Call{"ffiRegisterDevice", {std::string("Apple")}}, Call{"ffiRequestServerTime", {}},
            Call{"ffiDeeplinkReceivedHST", {std::string("nuvo://promo?id=7")}}));
    EXPECT_EQ(sdk.cachedDeeplink(), std::nullopt);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].type, "PRIVACY_POLICY_STATUS");
    // The event is dispatched after the second stage has built the helpers, so a listener can use
    // them at once.
    EXPECT_TRUE(heard[0].helpersAtListener);
}

TEST_F(ConsentChainTest, ARefusedPrivacyPolicyOnlyDispatchesTheEvent) {
    auto& sdk = initAsTheGameDoes();
    answerPrivacy(R"({"accepted":false})");
    EXPECT_THAT(stepLines(), IsEmpty());
    EXPECT_THAT(native.calls(), IsEmpty());
    EXPECT_THAT(heardTypes(), ElementsAre("PRIVACY_POLICY_STATUS"));
    EXPECT_EQ(sdk.GameData, nullptr);
}

// The link is given here just as in the iOS test, so its absence from the calls comes from the
// platform and not from an empty cache.
TEST_F(ConsentChainTest, OnAndroidAnAcceptedPrivacyPolicyStartsTheSdkWithoutALink) {
    auto& sdk = initAsTheGameDoes();
    sdk.OnInvokeEvent("openUrl", std::vector<std::string>{"nuvo://promo?id=7"});
    answerPrivacy(R"({"accepted":true})");
    EXPECT_EQ(stepLines(), (std::vector<std::string>{"RegisterDevice", "RequestServerTime"}));
    EXPECT_THAT(
        native.calls(),
        ElementsAre(
            Call{"ffiInit", {true, false, std::string(R"({"MyExternalPartner":"MyExternalId"})")}},
            Call{"ffiRegisterDevice", {std::string("GooglePlay")}},
            Call{"ffiRequestServerTime", {}}));
}

TEST_F(ConsentChainTest, ALinkThatArrivesAfterConsentWaitsForTheNextAcceptedStatus) {
    Nuvolane::setDeviceMaker("iOS");
    auto& sdk = initAsTheGameDoes();
    answerPrivacy(R"({"accepted":true})");
    sdk.OnInvokeEvent("openUrl", std::vector<std::string>{"nuvo://late"});
    // Cleared before the delivery, so that the check below sees just the calls caused by the
    // statuses still waiting.
    native.clearRecords();
    loop.deliverNotices();  // what the first acceptance made the native side post
    EXPECT_THAT(native.callNames(), Not(Contains("ffiDeeplinkReceivedHST")));
    EXPECT_EQ(sdk.cachedDeeplink(), "nuvo://late");
    answerPrivacy(R"({"accepted":true})");
    EXPECT_EQ(native.calls().back(),
              (Call{"ffiDeeplinkReceivedHST", {std::string("nuvo://late")}}));
    EXPECT_EQ(sdk.cachedDeeplink(), std::nullopt);
}

// The second stage has no run-once guard. Code that kept GameData or PlayerData from before a
// repeated acceptance holds different objects from the SDK's current ones.
TEST_F(ConsentChainTest, EachAcceptedPrivacyStatusRunsTheSecondStageAgain) {
    auto& sdk = initAsTheGameDoes();
    answerPrivacy(R"({"accepted":true})");
    auto firstGameData = sdk.GameData;
    auto firstPlayerData = sdk.PlayerData;
    answerPrivacy(R"({"accepted":true})");
    EXPECT_THAT(native.callNames(),
                ElementsAre("ffiInit", "ffiRegisterDevice", "ffiRequestServerTime"));
    EXPECT_NE(sdk.GameData, firstGameData);
    EXPECT_NE(sdk.PlayerData, firstPlayerData);
}

TEST_F(ConsentChainTest, AStoreGivenToInitIsTheOneRegistered) {
    for (const char* maker : {"Android", "iOS"}) {
        nativeextensions::resetClassWideState();
        Nuvolane::setDeviceMaker(maker);
        native.clearRecords();
        // The last argument replaces the store otherwise taken from the maker, GooglePlay or
        // Apple. Empty partner ids reach ffiInit as an empty NativeValue, not as JSON text.
        Nuvolane::GetInstance().Init(false, false, false, 0, true, {}, "Amazon");
        EXPECT_THAT(native.calls(), ElementsAre(Call{"ffiAttachBridge", {}},
                                                Call{"ffiSetPluginInformation",
                                                     {std::string("HST"), std::string("4.1.0")}},
                                                Call{"ffiInit", {false, true, NativeValue{}}},
                                                Call{"ffiRegisterDevice", {std::string("Amazon")}}))
            << maker;
    }
}

// There is no settle() here: the helpers must be in place as soon as Init returns.
TEST_F(ConsentChainTest, WithoutGateOrPrivacyCheckInitStartsTheSdkAtOnce) {
    auto& sdk = listen();
    sdk.Init(false, false, false, 0, false);
    EXPECT_THAT(logLines(), ElementsAre("Init", "SetPluginInformation", "RegisterDevice"));
    EXPECT_NE(sdk.GameData, nullptr);
    EXPECT_NE(sdk.Promotions, nullptr);
    EXPECT_FALSE(sdk.privacyPolicyCheckEnabled());
}

TEST_F(ConsentChainTest, WithoutAgeGateInitAsksForThePrivacyPolicy) {
    auto& sdk = listen();
    native.settings().privacyPolicyAccepted.reset();
    sdk.Init(true, false, false, 0, true);
    EXPECT_THAT(native.calls(), ElementsAre(Call{"ffiAttachBridge", {}},
                                            Call{"ffiSetPluginInformation",
                                                 {std::string("HST"), std::string("4.1.0")}},
                                            Call{"ffiCheckPrivacyPolicy", {true}}));
}

// The exact lists show that nothing runs after the failed first call. The caller gets the fixed
// text, which is also logged.
TEST_F(ConsentChainTest, AFailingAttachBridgeStopsInitWithTheFixedError) {
    native.failOn("ffiAttachBridge");
    auto& sdk = listen();
    try {
        sdk.Init(true, true, true, 1, false);
        FAIL() << "Init must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error initializing Nuvolane protocol.");
    }
    EXPECT_THAT(logLines(), ElementsAre("Init", "Error initializing Nuvolane protocol."));
    EXPECT_THAT(native.callNames(), ElementsAre("ffiAttachBridge"));
}

TEST_F(ConsentChainTest, AFailingNativeInitInsideInitLeavesTheDeviceUnregistered) {
    native.failOn("ffiInit");
    auto& sdk = listen();
    EXPECT_THROW(sdk.Init(false, false, false, 0, false), std::runtime_error);
    EXPECT_THAT(native.callNames(),
                ElementsAre("ffiAttachBridge", "ffiSetPluginInformation", "ffiInit"));
    // The helpers are built before ffiInit is called, so a non-null GameData does not prove that
    // the native side started.
    EXPECT_NE(sdk.GameData, nullptr);
    EXPECT_EQ(logLines().back(), "Error initializing Nuvolane protocol.");
}

// Unlike a failure inside Init, this one does not reach the caller: it is logged with the status
// name, and the event is not dispatched to the listener.
TEST_F(ConsentChainTest, AFailingNativeInitInAStatusStepEndsOnlyThatStatus) {
    auto& sdk = initAsTheGameDoes();
    sdk.OnInvokeEvent("openUrl", std::vector<std::string>{"nuvo://kept"});
    native.failOn("ffiInit", "native init refused");
    answerPrivacy(R"({"accepted":true})");
    EXPECT_THAT(native.callNames(), ElementsAre("ffiInit"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(
        logLines().back(),
        HasSubstr(
            "onExtStatus PRIVACY_POLICY_STATUS failed: Error initializing Nuvolane protocol."));
    // The app goes on: the next status is handled as usual.
    native.clearFailures();
    native.postStatus("CONFIG_UPDATED", std::nullopt);
    settle();
    EXPECT_THAT(heardTypes(), ElementsAre("CONFIG_UPDATED"));
}

// No answer is held back, so a single settle() carries the chain to its end, each delivered answer
// leading to the next native call.
TEST_F(ConsentChainTest, TheSimulatedSideCarriesTheGamesStartUpThroughToItsData) {
    auto& sdk = listen();
    sdk.Init(true, true, true, 1, false, partnerIds());
    settle();
    EXPECT_THAT(heardTypes(), ElementsAre("AGE_GATE_STATUS", "PRIVACY_POLICY_STATUS",
                                          "CONFIG_UPDATED", "GAME_DATA_AVAILABLE",
                                          "USER_DATA_AVAILABLE", "SERVER_TIME_REQUEST_SUCCESS"));
    EXPECT_THAT(native.callNames(),
                ElementsAre("ffiAttachBridge", "ffiSetPluginInformation", "ffiCheckAgeGate",
                            "ffiCheckPrivacyPolicy", "ffiInit", "ffiRegisterDevice",
                            "ffiRequestServerTime"));
}

}  // namespace
}  // namespace sdktest

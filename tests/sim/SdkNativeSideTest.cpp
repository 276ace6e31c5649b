/*
 * Drives the simulated native side through calls by function name and checks what they return,
 * what is recorded about them and which statuses come back. A status reaches the fixture's list
 * only when the loop delivers its notices, so a test makes its calls, delivers, and then looks.
 * The settings can be changed at any point between calls, and the next call follows the new
 * values. Further tests build those settings from JSON text, where a member left out keeps its
 * earlier value.
 */
#include "sim/SdkNativeSide.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/EventLoop.h"
#include "engine/Json.h"

namespace sim {
namespace {

using engine::NativeValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A context on the simulated side, without the façade: what it posts is
// collected from the context's status events.
class SdkNativeSideTest : public ::testing::Test {
protected:
    struct Status {
        std::string code;
        std::optional<std::string> level;
    };

    std::shared_ptr<engine::ExtensionContext> open() {
        auto ctx = engine::ExtensionContext::createExtensionContext(
            "com.nuvolane.sdk.NuvolaneExtension", "");
        // The listener writes into the fixture through this, so the context is meant to be held by
        // the test body, whose locals are gone before the fixture is destroyed.
        ctx->addListener(engine::StatusEvent::STATUS, engine::ListenerKey::tagged(this, 1),
                         [this](engine::Event& e) {
                             auto& s = static_cast<engine::StatusEvent&>(e);
                             statuses.push_back({s.code(), s.level()});
                         });
        return ctx;
    }
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const auto& s : statuses)
            out.push_back(s.code);
        return out;
    }

    // Declared before the native side, so the loop is built first and destroyed last, and is there
    // for as long as the native side can post to it.
    engine::EventLoop loop;
    SdkNativeSide native;
    std::vector<Status> statuses;
};

TEST_F(SdkNativeSideTest, AMisspeltFunctionFailsInStrictModeOnly) {
    auto ctx = open();
    EXPECT_THROW(ctx->call("ffiInitt"), engine::NativeCallError);
    EXPECT_THROW(ctx->call("ffiOnBackKey"), engine::NativeCallError);
    // The context is already open, which shows that strictness is looked up at each call and not
    // fixed when the context is made. An unknown name then answers nothing instead of throwing.
    native.settings().strict = false;
    EXPECT_EQ(ctx->call("ffiInitt"), NativeValue{});
    // Every attempt is recorded, the failed ones too.
    EXPECT_THAT(native.callNames(), ElementsAre("ffiInitt", "ffiOnBackKey", "ffiInitt"));
}

TEST_F(SdkNativeSideTest, ANamedFunctionFailsUntilCleared) {
    auto ctx = open();
    // The second argument becomes the text of the exception that the caller catches.
    native.failOn("ffiGetDeviceId", "no device id today");
    try {
        ctx->call("ffiGetDeviceId");
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without checking the message.
        FAIL();
    } catch (const engine::NativeCallError& e) {
        EXPECT_STREQ(e.what(), "no device id today");
    }
    native.clearFailures();
    EXPECT_EQ(ctx->call("ffiGetDeviceId"), NativeValue(std::string("sim-device-0001")));
}

TEST_F(SdkNativeSideTest, NativeLogLinesAreKeptApartFromCalls) {
    auto ctx = open();
    // A log line goes to nativeLog() and leaves no entry in callNames(), so tests that compare
    // call lists are not disturbed by logging.
    ctx->call("ffiLogNative", std::string("[NuvolaneVRTSDK] Init"));
    ctx->call("ffiAttachBridge");
    ctx->call("ffiLogNative", std::string("bare"));
    EXPECT_THAT(native.nativeLog(), ElementsAre("[NuvolaneVRTSDK] Init", "bare"));
    EXPECT_THAT(native.callNames(), ElementsAre("ffiAttachBridge"));
}

TEST_F(SdkNativeSideTest, AnswersArePostedOnTheLoopNeverInsideTheCall) {
    auto ctx = open();
    ctx->call("ffiCheckAgeGate", true, 1.0);
    EXPECT_THAT(statuses, IsEmpty());
    // The answer exists already, but as a notice waiting on the loop; the listener hears it only
    // after deliverNotices().
    EXPECT_EQ(loop.pendingNotices(), 1u);
    loop.deliverNotices();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].code, "AGE_GATE_STATUS");
    EXPECT_EQ(statuses[0].level, R"({"passed":true,"age":"16+","checkPrivacyPolicy":true})");
}

TEST_F(SdkNativeSideTest, ADialogThatNeverAnswersPostsNothing) {
    // An empty optional stands for a dialog left open. It differs from a refusal, which does post
    // a status with "passed" or "accepted" set to false.
    native.settings().ageGate.reset();
    native.settings().privacyPolicyAccepted.reset();
    auto ctx = open();
    ctx->call("ffiCheckAgeGate", true, 1.0);
    ctx->call("ffiCheckPrivacyPolicy", false);
    loop.deliverNotices();
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(SdkNativeSideTest, TheConfiguredAnswersShapeTheConsentStatuses) {
    // The fields are passed, age and checkPrivacyPolicy, in that order. An age of nullopt is
    // written as a JSON null, not left out.
    native.settings().ageGate = SdkNativeSide::AgeGateAnswer{false, std::nullopt, false};
    native.settings().privacyPolicyAccepted = false;
    auto ctx = open();
    ctx->call("ffiCheckAgeGate", false, 0.0);
    ctx->call("ffiCheckPrivacyPolicy", false);
    loop.deliverNotices();
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].level, R"({"passed":false,"age":null,"checkPrivacyPolicy":false})");
    EXPECT_EQ(statuses[1].level, R"({"accepted":false})");
}

TEST_F(SdkNativeSideTest, NativeInitPostsConfigurationGameDataAndUserDataFromTheDefaultFiles) {
    auto ctx = open();
    ctx->call("ffiInit", true, false, NativeValue{});
    loop.deliverNotices();
    EXPECT_THAT(codes(),
                ElementsAre("CONFIG_UPDATED", "GAME_DATA_AVAILABLE", "USER_DATA_AVAILABLE"));
    EXPECT_EQ(statuses[0].level, std::nullopt);
    // Both sides are parsed before they are compared, so spacing in the posted text does not
    // matter.
    EXPECT_EQ(engine::json::parse(*statuses[1].level),
              engine::json::parse(
                  R"({"bundles":[],"currencies":[],"items":[],"packages":[],"shop":[]})"));
    const auto user = engine::json::parse(*statuses[2].level);
    // The wallet is JSON text held in a string member, so it has to be parsed a second time. The
    // check comes first because the next step reads the member as a string.
    ASSERT_TRUE(user.get("wallet") && user.get("wallet")->isString());
    EXPECT_EQ(engine::json::parse(user.get("wallet")->asString()),
              engine::json::parse(R"({"currencies":[],"logic":"CLIENT","offset":0})"));
    ASSERT_TRUE(user.get("inventory") && user.get("inventory")->isString());
}

TEST_F(SdkNativeSideTest, TheServerTimeIsAnsweredOrRefused) {
    native.settings().serverTime = 1234.5;
    auto ctx = open();
    ctx->call("ffiRequestServerTime");
    // Reset while the first answer is still waiting on the loop. That answer must still carry
    // 1234.5, so the time is taken when the call is made and not when the notice is delivered.
    native.settings().serverTime.reset();
    ctx->call("ffiRequestServerTime");
    loop.deliverNotices();
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].level, R"({"serverTime":1234.5})");
    EXPECT_EQ(statuses[1].code, "SERVER_TIME_REQUEST_FAILED");
}

TEST_F(SdkNativeSideTest, TheDefaultFilesCarryNoRealRegistration) {
    const auto config = engine::json::parse(native.defaultFile("defaultGameConfig.json").value());
    const auto& members = config.asObject()->members();
    ASSERT_FALSE(members.empty());
    // The parser keeps members in file order, so this also pins MoreAppsData as the first entry of
    // the file.
    EXPECT_EQ(members.front().first, "MoreAppsData");
    EXPECT_EQ(config.get("MoreAppsData")->asArray()->size(), 4u);
    const auto* android = config.get("androidSdkConfig");
    ASSERT_TRUE(android);
    const auto& services = *android->get("googleServices");
    EXPECT_EQ(services.get("googleProjectNumber")->asString(), std::string(12, '0'));
    const auto& firebase = *android->get("firebase");
    EXPECT_EQ(firebase.get("gcmSenderId")->asString(), std::string(12, '0'));
    EXPECT_EQ(firebase.get("apiKey")->asString().size(), 39u);
    EXPECT_NE(firebase.get("apiKey")->asString().find("PLACEHOLDER"), std::string::npos);
    // An exact text comparison, including the newline at the end of the file.
    EXPECT_EQ(native.defaultFile("defaultMissionConfig.json").value(),
              "{\"missions\":[],\"containers\":[]}\n");
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

TEST(SdkNativeSideSettingsTest, AJsonTextOverridesOnlyTheMembersItNames) {
    // JSON null clears an optional setting, while a member that is not named keeps its default.
    // This holds inside ageGate too: checkPrivacyPolicy is not mentioned there and stays true.
    const auto s = SdkNativeSide::settingsFromJson(
        R"({"ageGate":{"passed":false,"age":"13-15"},"privacyPolicyAccepted":null,"serverTime":null,"fail":["ffiInit"]})");
    ASSERT_TRUE(s.ageGate);
    EXPECT_FALSE(s.ageGate->passed);
    EXPECT_EQ(s.ageGate->age, "13-15");
    EXPECT_TRUE(s.ageGate->checkPrivacyPolicy);
    EXPECT_EQ(s.privacyPolicyAccepted, std::nullopt);
    EXPECT_EQ(s.serverTime, std::nullopt);
    EXPECT_EQ(s.failures.count("ffiInit"), 1u);
    EXPECT_TRUE(s.postGameData);
    EXPECT_EQ(s.userId, SdkNativeSide::Settings{}.userId);
}

TEST(SdkNativeSideSettingsTest, ASettingsTextOfTheWrongShapeIsRefused) {
    // Empty text is not JSON and "[]" is not an object; the others use known names with values of
    // the wrong type. Each must end in the same exception type, so a caller needs one handler.
    for (const char* text : {"", "[]", R"({"strict":"yes"})", R"({"fail":"ffiInit"})",
                             R"({"ageGate":true})", R"({"serverTime":"soon"})"}) {
        EXPECT_THROW(SdkNativeSide::settingsFromJson(text), std::invalid_argument) << text;
    }
}

TEST_F(SdkNativeSideTest, FailuresGivenInTheSettingsMakeTheirFunctionsThrow) {
    // The current settings go in as the base, so only the list of failing functions changes.
    native.settings() =
        SdkNativeSide::settingsFromJson(R"({"fail":["ffiAttachBridge"]})", native.settings());
    auto ctx = open();
    EXPECT_THROW(ctx->call("ffiAttachBridge"), engine::NativeCallError);
}

}  // namespace
}  // namespace sim

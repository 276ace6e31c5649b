/*
 * Checks the façade one operation at a time against a table: which native function it calls, with
 * which arguments, what it logs, and what it answers on a device that is neither Android nor iOS.
 * Each row wraps one call and returns the answer as text, so one loop can run operations of
 * different signatures; the sweep tests clear the records before each row. Further tests set the
 * simulated side's answers and pin how they convert to booleans, reals and texts. The last ones
 * cover optional arguments, log wording and the effect of Init on the privacy screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/helpers/NativeCall.h"
#include "tests/sdk/NuvolaneCallsFixture.h"

namespace nativeextensions::sdk::testing {
namespace {

using engine::NativeArgs;
using engine::NativeValue;
using helpers::NativeCall;
using Text = Nuvolane::Text;

// Going through std::string leaves no doubt which constructor is meant: a bare const char*
// converts to bool by a built-in rule that ranks above the conversion to std::string.
NativeValue T(const char* s) {
    return NativeValue(std::string(s));
}
// The default-constructed value is the native null. It is not the same as T("null"), which is a
// text of four letters; the table uses both, the first for ShowMergeConflictDialog and the second
// for UserLogin.
const NativeValue N{};
// The parameter type fixes the number as a 32-bit integer. A real such as 60.5 must be given to
// NativeValue directly, because passing it through here would cut it to 60.
NativeValue I(std::int32_t i) {
    return NativeValue(i);
}

// The three overloads bring text, boolean and real answers to one string type, so a single column
// can hold the expected answer. An absent text is shown as the word null.
std::string shown(const Text& t) {
    return NativeCall::join(t);
}
// Needed beside the double overload: without it a boolean would convert to double and be shown as
// a number instead of true or false.
std::string shown(bool b) {
    return b ? "true" : "false";
}
// The engine's number format shows zero as 0, which is what the neutral column expects;
// std::to_string would give 0.000000.
std::string shown(double d) {
    return engine::numberToString(d);
}

// Tells on which platform an operation reaches its native function; the log lines are expected on
// either one. The value Both equals neither platform passed to sweep(), so such rows are not
// exempted from the call check.
enum class Only { Both, Android, IOS };

// One line of the table, filled by position, so the order of the members must match the braces in
// rows(). The same row serves all three sweeps: supported devices use the function, arguments and
// lines, the unsupported one only the neutral answer.
struct Row {
    // Only labels failure messages; the call itself is made by the lambda in the next member.
    const char* operation;
    // Calls the operation and shows its answer ("none" for an operation without one).
    std::function<std::string(Nuvolane&)> call;
    // Empty: the operation calls no native function.
    std::string function;
    // Compared as a whole list, so the number and order of the arguments count as well as their
    // values.
    NativeArgs args;
    Only only;
    std::vector<std::string> lines;
    // The answer on an unsupported device.
    const char* neutral;
};

// The call is pasted after "n.", so it is written without an object. Commas between its arguments
// do not split the macro argument, because they stand inside the call's own parentheses. The fixed
// text gives operations without an answer the same signature as the others.
#define NONE(expr)                  \
    [](Nuvolane& n) {               \
        n.expr;                     \
        return std::string("none"); \
    }
// The operation's return type picks the overload of shown(): a false from IsLoggedIn becomes the
// text false, and an absent device id becomes null.
#define ANSWER(expr) [](Nuvolane& n) { return shown(n.expr); }

// Builds the table anew at each call. As an example, SetUserId("google", "u1") must call
// ffiSetUserId with those two texts and log both in one line. Some rows expect more than a plain
// hand-over: RequestRewardVideo sends two nulls and logs a different name, IsAdAvailable logs a
// second line with the answer, and UserLogin adds a fourth argument for the validation data left
// out. LoadImage has an empty function name because it must log without calling the native side.
std::vector<Row> rows() {
    const std::string png = "https://cdn.example/icons/a.png";
    return {
        // Consent, ids, device, push, permissions, dialogs.
        {"ShowPrivacyPolicySettings",
         NONE(ShowPrivacyPolicySettings()),
         "ffiShowPrivacyPolicySettings",
         {},
         Only::Both,
         {"ShowPrivacyPolicySettings"},
         "none"},
        {"SavePrivValue",
         NONE(SavePrivValue(7)),
         "ffiSavePrivValue",
         {I(7)},
         Only::Both,
         {"SavePrivValue"},
         "none"},
        {"GetPrivValue",
         ANSWER(GetPrivValue()),
         "ffiGetPrivValue",
         {},
         Only::Both,
         {"GetPrivValue"},
         "null"},
        {"ClosedParentalGate",
         NONE(ClosedParentalGate(true)),
         "ffiClosedParentalGate",
         {NativeValue(true)},
         Only::IOS,
         {"ClosedParentalGate"},
         "none"},
        {"addExternalId",
         NONE(addExternalId("partner", "ext-1")),
         "ffiAddExternalId",
         {T("partner"), T("ext-1")},
         Only::Both,
         {"addExternalId"},
         "none"},
        {"removeExternalId",
         NONE(removeExternalId("partner")),
         "ffiRemoveExternalId",
         {T("partner")},
         Only::Both,
         {"removeExternalId"},
         "none"},
        {"GetDeviceId",
         ANSWER(GetDeviceId()),
         "ffiGetDeviceId",
         {},
         Only::Both,
         {"GetDeviceId"},
         "null"},
        {"DisableAutomaticRegisterForPushNotificationsiOS",
         NONE(DisableAutomaticRegisterForPushNotificationsiOS()),
         "ffiDisableAutomaticRegisterForPushNotifications",
         {},
         Only::IOS,
         {"DisableAutomaticRegisterForPushNotificationsiOS"},
         "none"},
        {"RegisterForPushNotificationsiOS",
         NONE(RegisterForPushNotificationsiOS()),
         "ffiRegisterForPushNotifications",
         {},
         Only::IOS,
         {"RegisterForPushNotificationsiOS"},
         "none"},
        {"EnablePushNotifications",
         NONE(EnablePushNotifications()),
         "ffiEnablePushNotifications",
         {},
         Only::Android,
         {"EnablePushNotifications"},
         "none"},
        {"DisablePushNotifications",
         NONE(DisablePushNotifications()),
         "ffiDisablePushNotifications",
         {},
         Only::Android,
         {"DisablePushNotifications"},
         "none"},
        {"RequestAllDangerousPermissions",
         NONE(RequestAllDangerousPermissions()),
         "ffiRequestAllDangerousPermissions",
         {},
         Only::Android,
         {"RequestAllDangerousPermissions"},
         "none"},
        {"RequestDangerousPermission",
         NONE(RequestDangerousPermission("camera", "why", "denied")),
         "ffiRequestDangerousPermission",
         {T("camera"), T("why"), T("denied")},
         Only::Android,
         {"RequestDangerousPermission"},
         "none"},
        {"setApplicationPackageName",
         NONE(setApplicationPackageName("com.example.game")),
         "ffiSetApplicationPackageName",
         {T("com.example.game")},
         Only::Android,
         {"setApplicationPackageName"},
         "none"},
        {"ShowNativeDialog",
         NONE(ShowNativeDialog("title", "message", "ok")),
         "ffiShowNativeDialog",
         {T("title"), T("message"), T("ok")},
         Only::Android,
         {"ShowNativeDialog"},
         "none"},
        {"showAppRatePopup",
         NONE(showAppRatePopup("no", "later", "rate?", "https://fb", 3, 5)),
         "ffiShowAppRatePopup",
         {T("no"), T("later"), T("rate?"), T("https://fb"), I(3), I(5)},
         Only::Both,
         {"showAppRatePopup"},
         "none"},
        {"showAppSettings",
         NONE(showAppSettings()),
         "ffiShowAppSettings",
         {},
         Only::Both,
         {"showAppSettings"},
         "none"},
        {"ShowHelpCenterWebview",
         NONE(ShowHelpCenterWebview("https://help", std::vector<std::string>{"a", "b"})),
         "ffiShowHelpCenterWebview",
         {T("https://help"), T(R"(["a","b"])")},
         Only::Both,
         {"ShowHelpCenterWebview"},
         "none"},
        {"getFeatureVersionId",
         ANSWER(getFeatureVersionId("shop")),
         "ffiGetFeatureVersionId",
         {T("shop")},
         Only::Both,
         {"getFeatureVersionId"},
         "null"},
        // Ads, remote configuration, localization.
        {"RequestRewardVideo",
         NONE(RequestRewardVideo()),
         "ffiRequestRewardVideo",
         {N, N},
         Only::Both,
         {"SendRequestRewardVideoEvent"},
         "none"},
        {"PlayVideo",
         NONE(PlayVideo("shop", "coins")),
         "ffiPlayVideo",
         {T("shop"), T("coins")},
         Only::Both,
         {"PlayVideo"},
         "none"},
        {"RequestInterstitial",
         NONE(RequestInterstitial()),
         "ffiRequestInterstitial",
         {},
         Only::Both,
         {"RequestInterstitial"},
         "none"},
        {"ShowInterstitial",
         NONE(ShowInterstitial()),
         "ffiShowInterstitial",
         {T("admob")},
         Only::Both,
         {"ShowInterstitial admob"},
         "none"},
        {"RequestMoreApps",
         NONE(RequestMoreApps()),
         "ffiRequestMoreApps",
         {},
         Only::Both,
         {"RequestMoreApps"},
         "none"},
        {"PlayMoreApps",
         NONE(PlayMoreApps()),
         "ffiPlayMoreApps",
         {},
         Only::Both,
         {"PlayMoreApps"},
         "none"},
        {"TestRequestAd",
         NONE(TestRequestAd("net", "banner", true)),
         "ffiRequestAd",
         {T("net"), T("banner"), NativeValue(true)},
         Only::Both,
         {"TestRequestAd: net, banner, true"},
         "none"},
        {"RequestBannerAd",
         NONE(RequestBannerAd("top", "small")),
         "ffiRequestBannerAd",
         {T("top"), T("small")},
         Only::Both,
         {"requestBannerAd"},
         "none"},
        {"ShowBannerAd",
         NONE(ShowBannerAd()),
         "ffiShowBannerAd",
         {},
         Only::Both,
         {"showBannerAd"},
         "none"},
        {"HideBannerAd",
         NONE(HideBannerAd()),
         "ffiHideBannerAd",
         {},
         Only::Both,
         {"HideBannerAd"},
         "none"},
        {"IsAdAvailable",
         ANSWER(IsAdAvailable("rewardVideo")),
         "ffiIsAdAvailable",
         {T("rewardVideo")},
         Only::Both,
         {"IsAdAvailable", "IsAdAvailable: false"},
         "false"},
        {"setAdTestDevice",
         NONE(setAdTestDevice("dev-1")),
         "ffiSetAdTestDevice",
         {T("dev-1")},
         Only::Both,
         {"setAdTestDevice"},
         "none"},
        {"RequestGameConfig",
         NONE(RequestGameConfig()),
         "ffiRequestGameConfig",
         {},
         Only::Both,
         {"RequestGameConfig"},
         "none"},
        {"GetConfigAll",
         ANSWER(GetConfigAll(true)),
         "ffiGetConfigAll",
         {NativeValue(true)},
         Only::Both,
         {"GetConfigAll"},
         "null"},
        {"GetConfigValue",
         ANSWER(GetConfigValue("NoSuchKey")),
         "ffiGetConfigValue",
         {T("NoSuchKey")},
         Only::Both,
         {"GetConfigValue"},
         "null"},
        {"getFirebaseInstanceId",
         ANSWER(getFirebaseInstanceId()),
         "ffiGetFirebaseInstanceId",
         {},
         Only::Both,
         {"getFirebaseInstanceId"},
         "null"},
        {"requestFirebaseRemoteConfig",
         NONE(requestFirebaseRemoteConfig(60.5)),
         "ffiRequestFirebaseRemoteConfig",
         {NativeValue(60.5)},
         Only::Both,
         {"requestFirebaseRemoteConfig"},
         "none"},
        {"setFirebaseRemoteConfigDefaults",
         NONE(setFirebaseRemoteConfigDefaults("{}")),
         "ffiSetFirebaseRemoteConfigDefaults",
         {T("{}")},
         Only::Both,
         {"setFirebaseRemoteConfigDefaults"},
         "none"},
        {"getBooleanFirebaseRemoteConfig",
         ANSWER(getBooleanFirebaseRemoteConfig("k", "ns")),
         "ffiGetBooleanFirebaseRemoteConfig",
         {T("k"), T("ns")},
         Only::Both,
         {"getBooleanFirebaseRemoteConfig", "getBooleanFirebaseRemoteConfig: null"},
         "false"},
        {"getDoubleFirebaseRemoteConfig",
         ANSWER(getDoubleFirebaseRemoteConfig("k", "ns")),
         "ffiGetDoubleFirebaseRemoteConfig",
         {T("k"), T("ns")},
         Only::Both,
         {"getDoubleFirebaseRemoteConfig"},
         "0"},
        {"getLongFirebaseRemoteConfig",
         ANSWER(getLongFirebaseRemoteConfig("k", "ns")),
         "ffiGetLongFirebaseRemoteConfig",
         {T("k"), T("ns")},
         Only::Both,
         {"getLongFirebaseRemoteConfig"},
         "0"},
        {"getStringFirebaseRemoteConfig",
         ANSWER(getStringFirebaseRemoteConfig("k", "ns")),
         "ffiGetStringFirebaseRemoteConfig",
         {T("k"), T("ns")},
         Only::Both,
         {"getStringFirebaseRemoteConfig"},
         "null"},
        {"requestLocalization",
         NONE(requestLocalization("de", true)),
         "ffiRequestLocalization",
         {T("de"), NativeValue(true)},
         Only::Both,
         {"requestLocalization"},
         "none"},
        {"getLocalization",
         ANSWER(getLocalization("k", "dflt")),
         "ffiGetLocalization",
         {T("k"), T("dflt")},
         Only::Both,
         {"getLocalization"},
         "null"},
        {"getLocalizationArgs",
         ANSWER(getLocalizationArgs("k", "dflt", "a")),
         "ffiGetLocalizationArgs",
         {T("k"), T("dflt"), T("a")},
         Only::Both,
         {"getLocalizationArgs"},
         "null"},
        {"getLocalizationMap",
         ANSWER(getLocalizationMap("k", "dflt", "a")),
         "ffiGetLocalizationMap",
         {T("k"), T("dflt"), T("a")},
         Only::Both,
         {"getLocalizationMap"},
         "null"},
        // Identity, login, game state, user-data merge.
        {"GetNuvolaneUserId",
         ANSWER(GetNuvolaneUserId()),
         "ffiGetNuvolaneUserId",
         {},
         Only::Both,
         {"GetNuvolaneUserId"},
         "null"},
        {"GetUserId", ANSWER(GetUserId()), "ffiGetUserId", {}, Only::Both, {"GetUserId"}, "null"},
        {"GetUserProvider",
         ANSWER(GetUserProvider()),
         "ffiGetUserProvider",
         {},
         Only::Both,
         {"GetUserProvider"},
         "null"},
        {"SetUserId",
         NONE(SetUserId("google", "u1")),
         "ffiSetUserId",
         {T("google"), T("u1")},
         Only::Both,
         {"SetUserId provider: google userId: u1"},
         "none"},
        {"ConfirmUserIdChange",
         NONE(ConfirmUserIdChange()),
         "ffiConfirmUserIdChange",
         {},
         Only::Both,
         {"ConfirmUserIdChange"},
         "none"},
        {"SetPrivateGameState",
         NONE(SetPrivateGameState("mine")),
         "ffiSetPrivateGameState",
         {T("mine")},
         Only::Both,
         {"SetPrivateGameState"},
         "none"},
        {"GetPrivateGameState",
         ANSWER(GetPrivateGameState()),
         "ffiGetPrivateGameState",
         {},
         Only::Both,
         {"GetPrivateGameState"},
         "null"},
        {"SetPublicGameState",
         NONE(SetPublicGameState("ours")),
         "ffiSetPublicGameState",
         {T("ours")},
         Only::Both,
         {"SetPublicGameState ours"},
         "none"},
        {"GetPublicGameState",
         ANSWER(GetPublicGameState()),
         "ffiGetPublicGameState",
         {},
         Only::Both,
         {"GetPublicGameState"},
         "null"},
        {"GetOtherUsersGameState",
         NONE(GetOtherUsersGameState("google", "[\"a\",\"b\"]")),
         "ffiGetOtherUsersGameState",
         {T("google"), T("[\"a\",\"b\"]")},
         Only::Both,
         {"GetOtherUsersGameState provider: google userIdsList: [\"a\",\"b\"]"},
         "none"},
        {"UserLogin",
         NONE(UserLogin("sid", "google", "social-secret")),
         "ffiUserLogin",
         {T("sid"), T("google"), T("social-secret"), T("null")},
         Only::Both,
         {"UserLogin"},
         "none"},
        {"UserLogout",
         NONE(UserLogout(true)),
         "ffiUserLogout",
         {NativeValue(true)},
         Only::Both,
         {"UserLogout"},
         "none"},
        {"UserPlayAsGuest",
         NONE(UserPlayAsGuest()),
         "ffiUserPlayAsGuest",
         {},
         Only::Both,
         {"UserPlayAsGuest"},
         "none"},
        {"ShowUnauthorizedDialog",
         NONE(ShowUnauthorizedDialog("t", "m", "login", "guest")),
         "ffiShowUnauthorizedDialog",
         {T("t"), T("m"), T("login"), T("guest")},
         Only::Both,
         {"ShowUnauthorizedDialog"},
         "none"},
        {"IsLoggedIn",
         ANSWER(IsLoggedIn()),
         "ffiIsLoggedIn",
         {},
         Only::Both,
         {"IsLoggedIn", "IsLoggedIn1: false"},
         "false"},
        {"RequestUserData",
         NONE(RequestUserData()),
         "ffiRequestUserData",
         {},
         Only::Both,
         {"RequestUserData"},
         "none"},
        {"MergeUserData",
         NONE(MergeUserData("{}", "local")),
         "ffiMergeUserData",
         {T("{}"), T("local")},
         Only::Both,
         {"MergeUserData"},
         "none"},
        {"ShowMergeConflictDialog",
         NONE(ShowMergeConflictDialog("t", "m", "local", "remote")),
         "ffiShowMergeConflictDialog",
         {T("t"), T("m"), T("local"), T("remote"), N},
         Only::Both,
         {"ShowMergeConflictDialog"},
         "none"},
        {"ShowSyncErrorDialog",
         NONE(ShowSyncErrorDialog("t", "m", "merge")),
         "ffiShowSyncErrorDialog",
         {T("t"), T("m"), T("merge")},
         Only::Both,
         {"ShowSyncErrorDialog"},
         "none"},
        {"ShowMergeFailedDialog",
         NONE(ShowMergeFailedDialog("t", "m", "retry", "{}", "remote")),
         "ffiShowMergeFailedDialog",
         {T("t"), T("m"), T("retry"), T("{}"), T("remote")},
         Only::Both,
         {"ShowMergeFailedDialog"},
         "none"},
        {"ResetData", NONE(ResetData()), "ffiResetData", {}, Only::Both, {"ResetData"}, "none"},
        // Pictures.
        {"GetImagePath",
         ANSWER(GetImagePath("https://cdn.example/icons/a.png")),
         "ffiGetImagePath",
         {T("https://cdn.example/icons/a.png")},
         Only::Both,
         {"GetImagePath"},
         "null"},
        {"RequestImage",
         NONE(RequestImage("https://cdn.example/icons/a.png", 2, "Custom")),
         "ffiRequestImage",
         {T("https://cdn.example/icons/a.png"), I(2), T("Custom")},
         Only::Both,
         {"RequestImage"},
         "none"},
        {"ClearDiskCache",
         NONE(ClearDiskCache()),
         "ffiClearDiskCache",
         {},
         Only::Both,
         {"ClearDiskCache"},
         "none"},
        {"PreloadItemAndBundleImages",
         NONE(PreloadItemAndBundleImages()),
         "ffiPreloadItemAndBundleImages",
         {},
         Only::Both,
         {"PreloadItemAndBundleImages"},
         "none"},
        {"LoadImage", NONE(LoadImage("/data/a.png")), "", {}, Only::Both, {"LoadImage"}, "none"},
        // Analytics: the general way in (every Track operation has its own table).
        {"SendCustomEvent",
         NONE(SendCustomEvent("custom")),
         "ffiTrackEvent",
         {T("custom"), T("null")},
         Only::Both,
         {"Sending Custom Event: custom, null"},
         "none"},
    };
}

#undef NONE
#undef ANSWER

// Runs the table from rows() against one kind of device per test; the maker string given to
// facade() makes the difference.
class NuvolaneCallsSweepTest : public NuvolaneCallsFixture {
protected:
    // Calls every operation on a supported device: each writes its log lines and
    // calls its one function with its arguments, except those for the other platform.
    void sweep(const std::string& maker, Only otherPlatform) {
        Nuvolane& n = facade(maker);
        // The loop keeps the returned vector alive until it ends, so the references to its rows
        // stay valid.
        for (const auto& row : rows()) {
            // Drops the records of the previous row. The checks below expect exactly the listed
            // lines and at most one call, so anything left over would fail the wrong operation.
            forget();
            // An assertion, so a throw ends the sweep here: the records of a call cut short would
            // only add misleading failures below.
            ASSERT_NO_THROW(row.call(n)) << row.operation;
            // Checked before the platform is considered, because the lines are due on both:
            // ClosedParentalGate logs its name on Android too, although its function is called on
            // iOS only.
            EXPECT_EQ(logLines(), row.lines) << row.operation;
            // There are two reasons to expect no call: the row belongs to the other platform, or
            // the operation has no native function at all, as with LoadImage.
            if (row.only == otherPlatform || row.function.empty()) {
                EXPECT_TRUE(native_->calls().empty()) << row.operation;
            } else {
                // Stops the sweep when the count is wrong, since the next two lines read the first
                // call by index. No notices are delivered in this loop, so what is counted is the
                // call the operation makes directly.
                ASSERT_EQ(native_->calls().size(), 1u) << row.operation;
                EXPECT_EQ(native_->calls()[0].name, row.function) << row.operation;
                EXPECT_EQ(native_->calls()[0].args, row.args) << row.operation;
            }
        }
    }
};

TEST_F(NuvolaneCallsSweepTest, EveryOperationOnAndroidLogsAndCallsItsFunctionUnlessIOSOnly) {
    // The second argument names the platform whose rows must stay without a call, not the one
    // under test.
    sweep("Android", Only::IOS);
}

TEST_F(NuvolaneCallsSweepTest, EveryOperationOnIOSLogsAndCallsItsFunctionUnlessAndroidOnly) {
    // The mirror case: RegisterForPushNotificationsiOS must now reach its function, while
    // ShowNativeDialog and the other rows marked Only::Android just log.
    sweep("iOS", Only::Android);
}

TEST_F(NuvolaneCallsSweepTest, EveryOperationOnAnUnsupportedDeviceIsSilentAndAnswersNeutrally) {
    // This maker string selects neither platform, so the answer has to come from the façade
    // itself, without help from the native side.
    Nuvolane& n = facade("Linux x86_64");
    for (const auto& row : rows()) {
        forget();
        // Compared by content, as the left side is a std::string. Getters must give null, false or
        // 0 here rather than throw, so game code can call them on such a device without a check of
        // its own.
        EXPECT_EQ(row.call(n), row.neutral) << row.operation;
        EXPECT_TRUE(native_->calls().empty()) << row.operation;
        EXPECT_TRUE(native_->nativeLog().empty()) << row.operation;
        // The trace has to stay empty too, so a message sent to the loop's trace instead of the
        // native log would also be noticed.
        EXPECT_TRUE(trace_.empty()) << row.operation;
    }
    // Delivers whatever is still queued, so that a native call put off to a later tick by one of
    // the rows is caught as well, not just those made at once.
    settle();
    EXPECT_TRUE(native_->calls().empty());
}

TEST_F(NuvolaneCallsSweepTest, ANativeFailurePassesToTheCallerUnchanged) {
    Nuvolane& n = facade("Android");
    native_->failOn("ffiGetDeviceId", "device id store locked");
    // Caught by hand because the text of the error is compared as well as its type. An error of
    // another type passes this handler and fails the test.
    try {
        n.GetDeviceId();
        FAIL() << "no error";
    } catch (const engine::NativeCallError& e) {
        // The whole text must match, so wrapping the native message or adding a prefix to it in
        // the façade would fail here.
        EXPECT_STREQ(e.what(), "device id store locked");
    }
    // The line is present although the call failed, which pins the order: log first, then call.
    EXPECT_EQ(logLines(), std::vector<std::string>{"GetDeviceId"});
}

// --- answer kinds through the façade -------------------------------------------

class NuvolaneAnswersTest : public NuvolaneCallsFixture {};

// Gives one answer to three operations that must read a boolean alike. The table pins the rule by
// example: the texts "true", "TRUE" and "0" count as true, while "false", "1" and the empty text
// count as false. So do null and the answers that are not text, even a boolean true.
TEST_F(NuvolaneAnswersTest, BoolTextAnswersAndTheirSecondLogLines) {
    Nuvolane& n = facade("Android");
    const struct {
        NativeValue answer;
        bool expected;
        // The answer as the second log line shows it. That line reports what the native side gave,
        // not the boolean made from it: for the text "0" it ends in 0 while the operation returns
        // true.
        const char* shownAnswer;
    } cases[] = {
        {T("true"), true, "true"}, {T("TRUE"), true, "TRUE"},
        {T("0"), true, "0"},       {T("false"), false, "false"},
        {T("1"), false, "1"},      {T(""), false, ""},
        {N, false, "null"},        {NativeValue(true), false, "true"},
        {I(0), false, "0"},
    };
    for (const auto& c : cases) {
        native_->setAnswer("ffiIsAdAvailable", c.answer);
        native_->setAnswer("ffiIsLoggedIn", c.answer);
        native_->setAnswer("ffiGetBooleanFirebaseRemoteConfig", c.answer);
        // Clears the records but keeps the answers just set, so the six lines expected below
        // belong to this case alone.
        forget();
        EXPECT_EQ(n.IsAdAvailable("banner"), c.expected) << c.shownAnswer;
        EXPECT_EQ(n.IsLoggedIn(), c.expected) << c.shownAnswer;
        EXPECT_EQ(n.getBooleanFirebaseRemoteConfig("k", "ns"), c.expected) << c.shownAnswer;
        // Each operation logs its name and then the raw answer, in the order of the three calls
        // above. The label IsLoggedIn1 differs from the operation's name and is part of the
        // expected text.
        const std::vector<std::string> lines = {
            "IsAdAvailable",
            std::string("IsAdAvailable: ") + c.shownAnswer,
            "IsLoggedIn",
            std::string("IsLoggedIn1: ") + c.shownAnswer,
            "getBooleanFirebaseRemoteConfig",
            std::string("getBooleanFirebaseRemoteConfig: ") + c.shownAnswer,
        };
        EXPECT_EQ(logLines(), lines);
    }
}

// Both operations return a double and must read the answer alike, the Long one included. Null, the
// empty text and an answer that is not text give 0, so the integer 7 becomes 0 and not 7. A text
// that is only partly a number gives NaN: "12abc" is not read as 12.
TEST_F(NuvolaneAnswersTest, RealAnswersConvertTheAnswerText) {
    Nuvolane& n = facade("iOS");
    const struct {
        NativeValue answer;
        double expected;
    } cases[] = {
        {N, 0}, {T(""), 0}, {T("2.5"), 2.5}, {T("-40"), -40}, {T("12abc"), NAN}, {I(7), 0},
    };
    for (const auto& c : cases) {
        native_->setAnswer("ffiGetDoubleFirebaseRemoteConfig", c.answer);
        native_->setAnswer("ffiGetLongFirebaseRemoteConfig", c.answer);
        const double d = n.getDoubleFirebaseRemoteConfig("k", "ns");
        const double l = n.getLongFirebaseRemoteConfig("k", "ns");
        // NaN is unequal to itself, so comparing with the expected value would fail even when the
        // conversion is right; both results are tested with isnan instead.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(d) && std::isnan(l)) << NativeCall::join(c.answer);
        } else {
            EXPECT_EQ(d, c.expected) << NativeCall::join(c.answer);
            EXPECT_EQ(l, c.expected) << NativeCall::join(c.answer);
        }
    }
}

TEST_F(NuvolaneAnswersTest, TextAnswersThatAreNotTextGiveNull) {
    Nuvolane& n = facade("Android");
    // The integer must not be turned into the text 12345: an answer of the wrong kind counts as
    // absent.
    native_->setAnswer("ffiGetDeviceId", I(12345));
    EXPECT_EQ(n.GetDeviceId(), std::nullopt);
    // The same function now answers with a text, which shows that the null above came from the
    // kind of the answer and not from the operation.
    native_->setAnswer("ffiGetDeviceId", T("dev-9"));
    EXPECT_EQ(n.GetDeviceId(), "dev-9");
    // JSON has to come back as the same raw text, neither parsed nor reformatted by the façade.
    native_->setAnswer("ffiGetConfigValue", T(R"([{"Label":"x"}])"));
    EXPECT_EQ(n.GetConfigValue("MoreAppsData"), R"([{"Label":"x"}])");
}

// --- arguments, defaults and special log lines ---------------------------------

class NuvolaneArgumentsTest : public NuvolaneCallsFixture {};

TEST_F(NuvolaneArgumentsTest, ShowInterstitialDefaultsToAdmobButPassesAnExplicitNull) {
    Nuvolane& n = facade("Android");
    // Leaving the argument out gives admob. Passing std::nullopt, as in the next call, replaces
    // that default, so the native side gets null and the log says null.
    n.ShowInterstitial();
    n.ShowInterstitial(std::nullopt);
    // Must hold before the two calls are read by index.
    ASSERT_EQ(native_->calls().size(), 2u);
    EXPECT_EQ(native_->calls()[0].args, NativeArgs{T("admob")});
    EXPECT_EQ(native_->calls()[1].args, NativeArgs{N});
    // The extra parentheses around the expected list keep the comma inside its braces from being
    // taken as a separator between macro arguments.
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"ShowInterstitial admob", "ShowInterstitial null"}));
}

TEST_F(NuvolaneArgumentsTest, NullArgumentsAreJoinedAsNullInLogLinesAndPassedAsNull) {
    Nuvolane& n = facade("Android");
    n.SetUserId(std::nullopt, "u");
    n.TestRequestAd(std::nullopt, "banner", false);
    // In the log an absent text becomes the word null inside the sentence, and a boolean becomes
    // true or false.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"SetUserId provider: null userId: u",
                                                    "TestRequestAd: null, banner, false"}));
    // The same absent text is expected here as N and not as T("null"): the word is made for the
    // log only, and the native side can still tell the two apart.
    EXPECT_EQ(native_->calls()[0].args, (NativeArgs{N, T("u")}));
    EXPECT_EQ(native_->calls()[1].args, (NativeArgs{N, T("banner"), NativeValue(false)}));
}

// Three cases have to stay distinct for the native side: no tags at all go as null, an empty list
// as the text [], and a filled list as a JSON array.
TEST_F(NuvolaneArgumentsTest, HelpCenterTagsGoAsJsonTextOrNull) {
    Nuvolane& n = facade("iOS");
    n.ShowHelpCenterWebview("https://help", std::nullopt);
    n.ShowHelpCenterWebview("https://help", std::vector<std::string>{});
    // The quote inside the tag has to arrive escaped; otherwise it would end the string early and
    // the text would not be valid JSON.
    n.ShowHelpCenterWebview("https://help", std::vector<std::string>{"q\"uote"});
    EXPECT_EQ(native_->calls()[0].args, (NativeArgs{T("https://help"), N}));
    EXPECT_EQ(native_->calls()[1].args, (NativeArgs{T("https://help"), T("[]")}));
    EXPECT_EQ(native_->calls()[2].args, (NativeArgs{T("https://help"), T(R"(["q\"uote"])")}));
}

TEST_F(NuvolaneArgumentsTest, UserLoginSendsValidationDataAsJsonTextAndNeverLogsTheToken) {
    Nuvolane& n = facade("Android");
    auto validation = engine::json::Value::object();
    validation.asObject()->set("nonce", "n-1");
    n.UserLogin("sid", "apple", "social-secret", validation);
    // Without validation data the fourth argument is still sent, as the JSON text null and not as
    // a native null, so the function gets four texts either way.
    n.UserLogin("sid", "apple", "social-secret");
    EXPECT_EQ(native_->calls()[0].args,
              (NativeArgs{T("sid"), T("apple"), T("social-secret"), T(R"({"nonce":"n-1"})")}));
    EXPECT_EQ(native_->calls()[1].args,
              (NativeArgs{T("sid"), T("apple"), T("social-secret"), T("null")}));
    // Searches the raw native log instead of logLines(), so whole lines are covered. The token has
    // to reach the native function, as checked above, but must not appear in a line written on the
    // way.
    for (const auto& line : native_->nativeLog()) {
        EXPECT_EQ(line.find("social-secret"), std::string::npos) << line;
    }
    // The loop's trace is a second place where text can end up, so it is searched as well.
    for (const auto& line : trace_) {
        EXPECT_EQ(line.find("social-secret"), std::string::npos) << line;
    }
}

TEST_F(NuvolaneArgumentsTest, PrivacySettingsAreNotShownWhenInitTurnedThePrivacyCheckOff) {
    Nuvolane& n = facade("Android");
    // The first argument switches the privacy check off. Without an Init the check counts as on:
    // sweep() makes no Init call, and its ShowPrivacyPolicySettings row still expects the native
    // function to be called.
    n.Init(false, false, false, 0, false);
    // Lets the work started by Init run before its calls and lines are forgotten, so that only
    // ShowPrivacyPolicySettings is measured below. In the reverse order, late calls from Init
    // would land in the fresh records.
    settle();
    forget();
    n.ShowPrivacyPolicySettings();
    // The operation's name is logged first and the reason for stopping after it, so the attempt
    // can be seen in the log even though no screen is asked for.
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{
                  "ShowPrivacyPolicySettings",
                  "Privacy Policy not enabled. Will not show privacy policy settings screen"}));
    EXPECT_TRUE(native_->calls().empty());
    // With the check on again, the screen is asked for.
    n.Init(true, false, false, 0, false);
    // The same two steps as above, for the same reason: the list of names checked at the end must
    // hold the one call and nothing from Init.
    settle();
    forget();
    n.ShowPrivacyPolicySettings();
    // Shows that the setting follows the latest Init call; switching the check off once does not
    // last for the life of the façade.
    EXPECT_EQ(native_->callNames(), std::vector<std::string>{"ffiShowPrivacyPolicySettings"});
}

}  // namespace
}  // namespace nativeextensions::sdk::testing

/*
 * Asks SdkCallAnswers for answers by function name, with no extension context or event loop around
 * it. The fixture gives each call a poster that appends to a list, so a test sees the returned
 * value and the statuses posted along the way. The object keeps its state from one call to the
 * next, so order matters within a test: a setter or a login has to come before the getter that
 * shows its effect.
 */
#include "sim/SdkCallAnswers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

using engine::NativeArgs;
using engine::NativeValue;

NativeValue T(const char* s) {
    return NativeValue(std::string(s));
}

class SdkCallAnswersTest : public ::testing::Test {
protected:
    // An empty optional means the name is not handled here and fails the test. NativeValue{}
    // inside the optional is a real answer: nothing to give.
    NativeValue call(const std::string& name, NativeArgs args = {}) {
        auto answer = answers_.answer(
            name, args, [this](const std::string& code, std::optional<std::string> level) {
                posted_.emplace_back(code, std::move(level));
            });
        EXPECT_TRUE(answer.has_value()) << name;
        return answer.value_or(NativeValue{});
    }

    SdkCallAnswers answers_;
    std::vector<std::pair<std::string, std::optional<std::string>>> posted_;
};

TEST_F(SdkCallAnswersTest, StoredValuesComeBackAsText) {
    EXPECT_EQ(call("ffiGetPrivValue"), NativeValue{});
    // The integer 2 is stored and read back as the text "2".
    call("ffiSavePrivValue", {NativeValue(std::int32_t{2})});
    EXPECT_EQ(call("ffiGetPrivValue"), T("2"));
    call("ffiSetUserId", {T("google"), T("u-1")});
    EXPECT_EQ(call("ffiGetUserProvider"), T("google"));
    call("ffiSetPublicGameState", {T("pub")});
    call("ffiSetPrivateGameState", {T("priv")});
    EXPECT_EQ(call("ffiGetPublicGameState"), T("pub"));
    EXPECT_EQ(call("ffiGetPrivateGameState"), T("priv"));
    EXPECT_EQ(posted_.size(), 2u);
    EXPECT_EQ(posted_[0].first, "GAME_STATE_UPDATED");
}

TEST_F(SdkCallAnswersTest, FirebaseGettersAnswerTheDefaultsAsText) {
    call("ffiSetFirebaseRemoteConfigDefaults", {T(R"({"on":true,"rate":2.5,"name":"x"})")});
    EXPECT_EQ(call("ffiGetBooleanFirebaseRemoteConfig", {T("on"), T("ns")}), T("true"));
    EXPECT_EQ(call("ffiGetDoubleFirebaseRemoteConfig", {T("rate"), T("ns")}), T("2.5"));
    // The long getter neither rounds nor truncates: 2.5 stays "2.5".
    EXPECT_EQ(call("ffiGetLongFirebaseRemoteConfig", {T("rate"), T("ns")}), T("2.5"));
    EXPECT_EQ(call("ffiGetStringFirebaseRemoteConfig", {T("name"), T("ns")}), T("x"));
    EXPECT_EQ(call("ffiGetStringFirebaseRemoteConfig", {T("missing"), T("ns")}), NativeValue{});
    // Text that does not parse also drops the earlier defaults, so "on" has no value any more.
    call("ffiSetFirebaseRemoteConfigDefaults", {T("not json")});
    EXPECT_EQ(call("ffiGetBooleanFirebaseRemoteConfig", {T("on"), T("ns")}), NativeValue{});
}

TEST_F(SdkCallAnswersTest, LoginStateFollowsLoginAndLogoutWithTheirStatuses) {
    EXPECT_EQ(call("ffiIsLoggedIn"), T("false"));
    call("ffiUserLogin", {T("sid"), T("apple"), T("secret"), T("null")});
    EXPECT_EQ(call("ffiIsLoggedIn"), T("true"));
    call("ffiUserLogout", {NativeValue(false)});
    EXPECT_EQ(call("ffiIsLoggedIn"), T("false"));
    ASSERT_EQ(posted_.size(), 2u);
    EXPECT_EQ(posted_[0].first, "LOGIN_SUCCESSFUL");
    // Compared as plain text, so member order and spacing count.
    EXPECT_EQ(posted_[0].second,
              R"({"resetData":false,"socialProvider":"apple","socialId":"sid","isGuest":false})");
    EXPECT_EQ(posted_[1].first, "LOGOUT_SUCCESSFUL");
}

TEST_F(SdkCallAnswersTest, LocalizationAnswersTheCallersDefault) {
    EXPECT_EQ(call("ffiGetLocalization", {T("k"), T("Hello")}), T("Hello"));
    // The second argument is the default; when it is null the answer is null, whatever follows it.
    EXPECT_EQ(call("ffiGetLocalizationArgs", {T("k"), NativeValue{}, T("a")}), NativeValue{});
    // The language is the same in both calls; the flag alone decides which status is posted.
    call("ffiRequestLocalization", {T("de"), NativeValue(false)});
    call("ffiRequestLocalization", {T("de"), NativeValue(true)});
    ASSERT_EQ(posted_.size(), 2u);
    EXPECT_EQ(posted_[0].first, "LOCALIZATION_NOT_AVAILABLE");
    EXPECT_EQ(posted_[1].first, "LOCALIZATION_AVAILABLE");
}

TEST_F(SdkCallAnswersTest, CallsOfOtherPartsAreLeftToTheirOwner) {
    EXPECT_FALSE(
        answers_.answer("ffiInit", {}, [](const std::string&, std::optional<std::string>) {}));
    EXPECT_FALSE(
        answers_.answer("ffiGetWallet", {}, [](const std::string&, std::optional<std::string>) {}));
}

}  // namespace
}  // namespace sim

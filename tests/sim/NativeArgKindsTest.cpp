/*
 * Checks that a native call is matched against a fixed count and order of argument kinds, first on
 * the tables themselves and then through the two simulated sides that apply them. The table tests
 * ask for a mismatch or a kind string directly and need no context. The fixture tests put a side
 * in place, open a context under its extension id and call through that context, so a refusal
 * arrives as a NativeCallError. Problem texts are compared whole, so a change of wording fails
 * here too.
 */
#include "sim/NativeArgKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EventLoop.h"
#include "engine/NativeExtension.h"
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sim/PlayGamesService.h"
#include "sim/SdkNativeSide.h"

namespace sim {
namespace {

using engine::NativeArgs;
using engine::NativeValue;

TEST(NativeArgKindsTest, ACallMatchesOnlyWithItsCountAndKindsInOrder) {
    const NativeArgKinds& sdk = NativeArgKinds::sdk();
    const NativeValue text{std::string("x")};
    struct Case {
        const char* function;
        NativeArgs args;
        // One problem is reported per call, the first one found, with positions counted from 1:
        // {16.0, true} has both kinds wrong but names only argument 1.
        const char* problem;  // empty: it matches
    };
    const Case cases[] = {
        {"ffiShowAppRatePopup", {text, text, text, text, 3, 5}, ""},
        {"ffiShowAppRatePopup", {text, text, text, {}, 3, 5}, ""},  // a text may be null
        {"ffiShowAppRatePopup",
         {text, text, text, text, 5, text},
         "ffiShowAppRatePopup: argument 6 must be a 32-bit integer, got a text"},
        {"ffiShowAppRatePopup",
         {text, text, text, text, 3.0, 5},
         "ffiShowAppRatePopup: argument 5 must be a 32-bit integer, got a real"},
        {"ffiShowAppRatePopup",
         {text, text, text, text, 3},
         "ffiShowAppRatePopup: takes 6 arguments, got 5"},
        {"ffiCheckAgeGate", {true, 16.0}, ""},
        {"ffiCheckAgeGate",
         {16.0, true},
         "ffiCheckAgeGate: argument 1 must be a boolean, got a real"},
        {"ffiCheckAgeGate",
         {true, 16},
         "ffiCheckAgeGate: argument 2 must be a real, got a 32-bit integer"},
        {"ffiSavePrivValue",
         {NativeValue{}},
         "ffiSavePrivValue: argument 1 must be a 32-bit integer, got null"},
        {"ffiUserLogout", {text}, "ffiUserLogout: argument 1 must be a boolean, got a text"},
        {"ffiGetDeviceId", {text}, "ffiGetDeviceId: takes 0 arguments, got 1"},
        {"ffiLogNative", {}, "ffiLogNative: takes 1 argument, got 0"},
        {"ffiNotInTheTable", {text, 1, true}, ""},  // unknown names are the caller's rule
    };
    for (const auto& c : cases) {
        // A match gives an empty optional, which value_or turns into the empty text that the
        // matching rows expect.
        const auto problem = sdk.mismatch(c.function, c.args);
        EXPECT_EQ(problem.value_or(""), c.problem) << c.function;
    }
}

TEST(NativeArgKindsTest, TheTwoExtensionsHaveTheirOwnTables) {
    EXPECT_TRUE(NativeArgKinds::sdk().knows("ffiInit"));
    EXPECT_FALSE(NativeArgKinds::sdk().knows("ffiSubmitScore"));
    // One letter per argument in call order: a call such as ("lb", 5.0, -1, "") is a text, a real,
    // a 32-bit integer and a text.
    EXPECT_EQ(NativeArgKinds::playGames().kindsOf("ffiSubmitScore"), "TRIT");
    EXPECT_EQ(NativeArgKinds::sdk().kindsOf("ffiInit"), "BBT");
    // Both sides log through a function of the same name and kinds.
    EXPECT_EQ(NativeArgKinds::sdk().kindsOf("ffiLogNative"),
              NativeArgKinds::playGames().kindsOf("ffiLogNative"));
}

class StrictArgumentsTest : public ::testing::Test {
protected:
    // Runs after the test body's own side and context are gone but before the loop member is
    // destroyed.
    ~StrictArgumentsTest() override { engine::ExtensionContext::resetForTests(); }
    std::shared_ptr<engine::ExtensionContext> open(const char* id) {
        return engine::ExtensionContext::createExtensionContext(id, "");
    }
    engine::EventLoop loop;
};

TEST_F(StrictArgumentsTest, AStrictSdkSideRefusesASwappedArgumentNamingFunctionAndPosition) {
    SdkNativeSide side;
    auto ctx = open(nativeextensions::sdk::Nuvolane::EXTENSION_ID);
    try {
        // Arguments 1 and 3 both have the wrong kind here; the message names the first of them.
        ctx->call("ffiAddCurrencyToWallet", "reason", 1, 2, "location", nullptr, nullptr);
        FAIL() << "a swapped argument passed";
    } catch (const engine::NativeCallError& e) {
        EXPECT_STREQ(e.what(),
                     "ffiAddCurrencyToWallet: argument 1 must be a 32-bit integer, got a text");
    }
    // Refused calls are still recorded, so a test sees what was tried.
    ASSERT_EQ(side.calls().size(), 1u);
    EXPECT_EQ(side.calls()[0].name, "ffiAddCurrencyToWallet");
    EXPECT_NO_THROW(
        ctx->call("ffiAddCurrencyToWallet", 1, 2, "reason", "location", nullptr, nullptr));
}

TEST_F(StrictArgumentsTest, ALenientSdkSideTakesAnyArguments) {
    SdkNativeSide::Settings settings;
    // A side built without settings is strict, as the test above relies on, so leniency has to be
    // asked for.
    settings.strict = false;
    SdkNativeSide side(settings);
    auto ctx = open(nativeextensions::sdk::Nuvolane::EXTENSION_ID);
    EXPECT_NO_THROW(ctx->call("ffiCheckAgeGate"));
    EXPECT_NO_THROW(ctx->call("ffiSavePrivValue", "seven"));
}

TEST_F(StrictArgumentsTest, ThePlayGamesSideRefusesAnExtraArgument) {
    PlayGamesService::install({});
    auto ctx = open(nativeextensions::gpg::NuvolaneGPG::EXTENSION_ID);
    try {
        ctx->call("ffiShowAchievements", -1);
        FAIL() << "an extra argument passed";
    } catch (const engine::NativeCallError& e) {
        EXPECT_STREQ(e.what(), "ffiShowAchievements: takes 0 arguments, got 1");
    }
    // The score must be a real. The literal 12 arrives as a 32-bit integer and is not widened,
    // whereas 12.0 would match.
    EXPECT_THROW(ctx->call("ffiSubmitScore", "lb", 12, -1, "tag"), engine::NativeCallError);
    // Refusal comes before the function does its work, so no status is left queued.
    EXPECT_EQ(loop.pendingNotices(), 0u);
}

}  // namespace
}  // namespace sim

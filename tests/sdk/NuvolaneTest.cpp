/*
 * Checks how the Nuvolane object comes to life and reacts to application events. A maker string
 * picks the platform, GetInstance builds one stored object with its native context, and the tests
 * compare the log lines, native calls and cached link that follow. Handlers are called directly in
 * some tests and through the runtime's application in others. The instance, the context and the
 * maker source belong to the whole class, so tests that build an instance for several makers must
 * call resetClassWideState before each one.
 */
#include "sdk/nativeextensions/sdk/Nuvolane.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/InvokeEvent.h"
#include "engine/Keyboard.h"
#include "engine/KeyboardEvent.h"
#include "tests/engine/ScriptedNativeSide.h"
#include "tests/sdk/SdkWorld.h"

namespace sdktest {
namespace {

using nativeextensions::sdk::Nuvolane;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class NuvolaneTest : public SdkWorld {};

struct MakerCase {
    const char* maker;
    bool android;
    bool ios;
};

TEST_F(NuvolaneTest, TheDeviceMakerStringDecidesThePlatform) {
    // The match is a case-sensitive substring search: "Google Android Linux" counts as Android,
    // while "android" and "IOS" count as nothing. The two answers are independent, so the last
    // row, which holds both words, makes both true.
    const MakerCase cases[] = {
        {"Android", true, false},       {"Google Android Linux", true, false},
        {"iOS", false, true},           {"Apple iOS 17", false, true},
        {"android", false, false},      {"IOS", false, false},
        {"Windows", false, false},      {"", false, false},
        {"Android on iOS", true, true},
    };
    for (const auto& c : cases) {
        Nuvolane::setDeviceMaker(c.maker);
        EXPECT_EQ(Nuvolane::isAndroid(), c.android) << c.maker;
        EXPECT_EQ(Nuvolane::isiOS(), c.ios) << c.maker;
        EXPECT_EQ(Nuvolane::isSupported(), c.android || c.ios) << c.maker;
    }
}

TEST_F(NuvolaneTest, ThePlatformTestIsEvaluatedAtEveryCall) {
    std::string maker = "Windows";
    // The lambda reads the local by reference, so assigning to maker is enough to change the next
    // answer. A platform remembered from the first call would still say Windows and fail the
    // second check.
    Nuvolane::setDeviceMakerSource([&] { return maker; });
    EXPECT_FALSE(Nuvolane::isSupported());
    maker = "iOS";
    EXPECT_TRUE(Nuvolane::isiOS());
}

TEST_F(NuvolaneTest, AnUnsupportedDeviceGetsAnInstanceThatDoesNothing) {
    Nuvolane::setDeviceMaker("Windows");
    // An instance is still handed out here, but it has no context. The calls below must therefore
    // pass quietly instead of failing on the absent native side.
    auto& sdk = listen();
    EXPECT_EQ(Nuvolane::context(), nullptr);
    EXPECT_FALSE(native.attached());
    Nuvolane::Log("Init");
    Nuvolane::LogNative("bare");
    sdk.Init(true, true, true, 1, false);
    sdk.OnActivate();
    sdk.OnKey(engine::Keyboard::BACK);
    settle();
    EXPECT_THAT(traces, IsEmpty());
    EXPECT_THAT(native.calls(), IsEmpty());
    EXPECT_THAT(native.nativeLog(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(sdk.GameData, nullptr);
}

TEST_F(NuvolaneTest, AnUnsupportedDeviceAllowsADirectConstruction) {
    Nuvolane::setDeviceMaker("Windows");
    // The ban on direct construction holds on supported devices only; compare
    // ADirectConstructionFailsAndGetInstanceStillWorks, where the same expression throws.
    EXPECT_NO_THROW(Nuvolane());
}

TEST_F(NuvolaneTest, GetInstanceAnswersOneObjectAndMakesTheContextOnce) {
    int made = 0;
    // The counting factory has to be registered before the first GetInstance, because that call is
    // what makes the context.
    engine::ExtensionContext::registerImplementation(
        Nuvolane::EXTENSION_ID, [&](engine::ExtensionContext&, const std::string& type) {
            ++made;
            EXPECT_EQ(type, "");
            return std::make_unique<engine::ScriptedNativeSide>();
        });
    auto& first = Nuvolane::GetInstance();
    // This call must find the stored object and leave the factory alone, which keeps the count at
    // 1.
    auto& second = Nuvolane::GetInstance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(made, 1);
    EXPECT_NE(Nuvolane::context(), nullptr);
}

// At exit, with no reset run first, the class-wide instance goes before the context
// its destructor still uses (the address sanitizer reports a read of a freed one).
TEST_F(NuvolaneTest, AProgramThatEndsWithTheInstanceAliveEndsCleanly) {
    // EXPECT_EXIT runs the block in a child process, so std::exit ends only that child. std::exit
    // also destroys objects with static lifetime, which is the step under test. The exit code is
    // the verdict: a crash would end the child with another status.
    EXPECT_EXIT(
        {
            Nuvolane::GetInstance();
            ASSERT_NE(Nuvolane::context(), nullptr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(NuvolaneTest, ADirectConstructionFailsAndGetInstanceStillWorks) {
    try {
        Nuvolane direct;
        // FAIL returns from the test rather than throwing, so the handler below cannot swallow it.
        FAIL() << "a direct construction must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Use Nuvolane.GetInstance() instead of 'new Nuvolane()'.");
    }
    // The refused attempt must leave nothing behind that blocks the regular way in.
    EXPECT_NO_THROW(Nuvolane::GetInstance());
    EXPECT_TRUE(native.attached());
}

TEST_F(NuvolaneTest, AContextThatCannotBeCreatedStoresNoInstanceAndIsTriedAgain) {
    int tries = 0;
    // While this is true the factory throws; clearing it later lets the same registration succeed,
    // so the retry needs no other change.
    bool refuse = true;
    engine::ExtensionContext::registerImplementation(
        Nuvolane::EXTENSION_ID,
        [&](engine::ExtensionContext&,
            const std::string&) -> std::unique_ptr<engine::NativeImplementation> {
            ++tries;
            if (refuse)
                throw std::runtime_error("no bridge on this device");
            return std::make_unique<engine::ScriptedNativeSide>();
        });
    try {
        Nuvolane::GetInstance();
        FAIL() << "the creation error must reach the caller";
    } catch (const std::runtime_error& e) {
        // The error that arrives carries both the general text and the message of the factory's
        // own exception, so the cause is not lost on the way.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Extension Context"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("no bridge on this device"));
    }
    EXPECT_EQ(Nuvolane::instanceIfAny(), nullptr);
    // The failed GetInstance must not leave a direct construction open.
    EXPECT_THROW(Nuvolane(), std::logic_error);
    refuse = false;
    EXPECT_NO_THROW(Nuvolane::GetInstance());
    // Two tries belong to the two GetInstance calls. The direct construction between them was
    // turned away before it reached the factory, or this would be 3.
    EXPECT_EQ(tries, 2);
}

TEST_F(NuvolaneTest, AMissingNativeSideGivesTheFixedError) {
    // With no factory registered there is no underlying exception to quote, so the whole message
    // is fixed and can be compared exactly.
    engine::ExtensionContext::unregisterImplementation(Nuvolane::EXTENSION_ID);
    try {
        Nuvolane::GetInstance();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed creating Nuvolane Extension Context.");
    }
    EXPECT_EQ(Nuvolane::instanceIfAny(), nullptr);
}

TEST_F(NuvolaneTest, StatusEventsReachTheStoredInstanceOnce) {
    listen();
    // Asking for the instance again must not subscribe it a second time. A double subscription
    // would put CONFIG_UPDATED in the list twice, and ElementsAre accepts exactly one.
    Nuvolane::GetInstance();
    native.postStatus("CONFIG_UPDATED", std::nullopt);
    settle();
    EXPECT_THAT(heardTypes(), ElementsAre("CONFIG_UPDATED"));
}

TEST_F(NuvolaneTest, LogWritesTheTaggedLineToTraceAndToTheNativeLog) {
    // Before the context exists, only the trace output hears.
    Nuvolane::Log("Early");
    Nuvolane::LogNative("lost");
    EXPECT_THAT(traces, ElementsAre("[NuvolaneVRTSDK] Early"));
    EXPECT_THAT(native.nativeLog(), IsEmpty());

    Nuvolane::GetInstance();
    traces.clear();
    Nuvolane::Log("Init");
    Nuvolane::LogNative("bare line");
    EXPECT_THAT(traces, ElementsAre("[NuvolaneVRTSDK] Init"));
    // Log adds the tag and writes to both outputs, while LogNative passes its text unchanged to
    // the native log alone. The earlier "lost" is absent here, so lines written before the context
    // exists are dropped, not queued.
    EXPECT_THAT(native.nativeLog(), ElementsAre("[NuvolaneVRTSDK] Init", "bare line"));
    EXPECT_THAT(native.calls(), IsEmpty());
}

// One handler call with its expected result: line is the single log line without its tag, and
// calls holds the native function names in order.
struct AppEventCase {
    const char* maker;
    std::function<void(Nuvolane&)> act;
    const char* line;
    std::vector<std::string> calls;
};

TEST_F(NuvolaneTest, ApplicationEventsLogAndReachTheNativeSideOnAndroidOnly) {
    // The log line appears on both platforms, the native call on Android only. Among the keys
    // tried, BACK is forwarded as ffiOnBack, while MENU is logged and goes no further.
    const AppEventCase cases[] = {
        {"Android", [](Nuvolane& n) { n.OnActivate(); }, "OnActivate", {"ffiOnActivate"}},
        {"iOS", [](Nuvolane& n) { n.OnActivate(); }, "OnActivate", {}},
        {"Android", [](Nuvolane& n) { n.OnDeactivate(); }, "OnDeactivate", {"ffiOnDeactivate"}},
        {"iOS", [](Nuvolane& n) { n.OnDeactivate(); }, "OnDeactivate", {}},
        {"Android", [](Nuvolane& n) { n.OnKey(engine::Keyboard::BACK); }, "OnKey", {"ffiOnBack"}},
        {"iOS", [](Nuvolane& n) { n.OnKey(engine::Keyboard::BACK); }, "OnKey", {}},
        {"Android", [](Nuvolane& n) { n.OnKey(engine::Keyboard::MENU); }, "OnKey", {}},
    };
    for (const auto& c : cases) {
        // Without the reset GetInstance would return the previous row's object. The records are
        // cleared after construction, so only what the handler does is compared.
        nativeextensions::resetClassWideState();
        Nuvolane::setDeviceMaker(c.maker);
        auto& sdk = Nuvolane::GetInstance();
        traces.clear();
        native.clearRecords();
        c.act(sdk);
        EXPECT_THAT(logLines(), ElementsAre(c.line)) << c.maker << " " << c.line;
        EXPECT_EQ(native.callNames(), c.calls) << c.maker << " " << c.line;
    }
}

struct InvokeCase {
    const char* maker;
    const char* reason;
    // No value and an empty list are different inputs, and the table tries both.
    std::optional<std::vector<std::string>> arguments;
    bool cached;
};

TEST_F(NuvolaneTest, OnlyAStrongIosOpenUrlLinkIsCached) {
    const std::string link = "nuvo://open?level=3";
    // Caching needs four things together: iOS, the reason openUrl, a link in the arguments, and no
    // is_weak_match=1 in that link. Each row after the first breaks just one of them.
    const InvokeCase cases[] = {
        {"iOS", "openUrl", std::vector<std::string>{link}, true},
        {"Android", "openUrl", std::vector<std::string>{link}, false},
        {"iOS", "openUrl", std::vector<std::string>{link + "&is_weak_match=1"}, false},
        {"iOS", "standard", std::vector<std::string>{link}, false},
        {"iOS", "openUrl", std::vector<std::string>{}, false},
        {"iOS", "openUrl", std::nullopt, false},
    };
    for (const auto& c : cases) {
        // A fresh instance per row keeps the link cached by the first row from showing up in the
        // later ones.
        nativeextensions::resetClassWideState();
        Nuvolane::setDeviceMaker(c.maker);
        auto& sdk = Nuvolane::GetInstance();
        traces.clear();
        sdk.OnInvokeEvent(c.reason, c.arguments);
        std::vector<std::string> expected{std::string("OnInvokeEvent reason: ") + c.reason};
        // The reason is logged first in every row; the second line comes only with a cached link,
        // so a link that is turned down leaves no message of its own.
        if (c.cached)
            expected.push_back("Deeplink found, caching for processing after init: " + link);
        EXPECT_EQ(logLines(), expected) << c.maker << " " << c.reason;
        EXPECT_EQ(sdk.cachedDeeplink(), c.cached ? Nuvolane::Text(link) : std::nullopt);
        EXPECT_THAT(native.calls(), IsEmpty());
    }
}

// The reason and the link come from the platform: a token in either reaches
// neither log line, while the lines keep their words and the link still goes on
// whole.
TEST_F(NuvolaneTest, AnInvokeEventsReasonOrLinkShowsNoSecretInTheLog) {
    Nuvolane::setDeviceMaker("iOS");
    auto& sdk = Nuvolane::GetInstance();
    const std::string link = "nuvo://open?authToken=S3CRET";
    sdk.OnInvokeEvent(R"(custom {"token":"S3CRET"})", std::nullopt);
    sdk.OnInvokeEvent("openUrl", std::vector<std::string>{link});
    // Only the part with the token is replaced by the withheld mark. The plain reason openUrl is
    // still printed as it came.
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("OnInvokeEvent reason: <withheld: "),
                                        "OnInvokeEvent reason: openUrl",
                                        HasSubstr("Deeplink found, caching for processing after "
                                                  "init: <withheld: ")));
    for (const auto& l : logLines())
        EXPECT_THAT(l, Not(HasSubstr("S3CRET")));
    EXPECT_EQ(sdk.cachedDeeplink(), link);
}

TEST_F(NuvolaneTest, TheMakerStringComesFromTheRuntimesDevice) {
    EXPECT_EQ(Nuvolane::deviceMaker(), "Android Linux");
    // No reset is needed after swapping the device, because the maker is read again when the
    // platform is asked for.
    runtime.device() = engine::DeviceInfo::desktop();
    EXPECT_FALSE(Nuvolane::isSupported());
    // A maker set by hand wins over the runtime's device, which is still the desktop one here.
    Nuvolane::setDeviceMaker("iOS");
    EXPECT_TRUE(Nuvolane::isiOS());
}

TEST_F(NuvolaneTest, TheApplicationsEventsReachTheInstance) {
    Nuvolane::GetInstance();
    auto& app = runtime.application();
    app.dispatchEvent(engine::Event(engine::Event::ACTIVATE));
    app.dispatchEvent(engine::Event(engine::Event::DEACTIVATE));
    // A true result means no listener cancelled the key, so the façade reacts to BACK without
    // suppressing its default action.
    EXPECT_TRUE(app.dispatchKeyDown(engine::Keyboard::BACK)) << "the key's default stays";
    app.dispatchInvoke("standard", std::nullopt);
    EXPECT_THAT(logLines(), ElementsAre("OnActivate", "OnDeactivate", "OnKey",
                                        "OnInvokeEvent reason: standard"));
    EXPECT_THAT(native.callNames(), ElementsAre("ffiOnActivate", "ffiOnDeactivate", "ffiOnBack"));
}

TEST_F(NuvolaneTest, AForgottenInstanceNoLongerHearsTheApplication) {
    Nuvolane::GetInstance();
    nativeextensions::resetClassWideState();
    // Clearing comes after the reset, so only a handler still attached could write to traces.
    traces.clear();
    runtime.application().dispatchEvent(engine::Event(engine::Event::ACTIVATE));
    EXPECT_THAT(traces, IsEmpty());
}

TEST_F(NuvolaneTest, ALaterQualifyingLinkReplacesTheCachedOne) {
    Nuvolane::setDeviceMaker("iOS");
    auto& sdk = Nuvolane::GetInstance();
    sdk.OnInvokeEvent("openUrl", std::vector<std::string>{"nuvo://first"});
    sdk.OnInvokeEvent("openUrl", std::vector<std::string>{"nuvo://second"});
    // There is one slot, not a queue: the first link is gone once the second arrives.
    EXPECT_EQ(sdk.cachedDeeplink(), "nuvo://second");
}

// The application holds each of the façade's handlers with a plain pointer to it:
// a reset (or a façade made again) must leave none of the old one's behind.
TEST_F(NuvolaneTest, AResetTakesTheFacadesHandlersOffTheApplication) {
    const char* appEvents[] = {engine::KeyboardEvent::KEY_DOWN, engine::Event::ACTIVATE,
                               engine::Event::DEACTIVATE, engine::InvokeEvent::INVOKE};
    auto& app = runtime.application();
    Nuvolane::GetInstance();
    // This first pass proves that the listeners were there; without it, the checks for their
    // absence after the reset would pass even if none had ever been added.
    for (const char* type : appEvents)
        EXPECT_TRUE(app.hasEventListener(type)) << type;
    nativeextensions::resetClassWideState();
    for (const char* type : appEvents)
        EXPECT_FALSE(app.hasEventListener(type)) << type;
    traces.clear();
    EXPECT_TRUE(app.dispatchKeyDown(engine::Keyboard::BACK));
    EXPECT_THAT(traces, IsEmpty());

    // A new façade: one back key reaches it once, and nothing of the old one.
    Nuvolane::setDeviceMaker("Android");
    Nuvolane::GetInstance();
    native.clearRecords();
    traces.clear();
    // A handler left from the old façade would make this single key press log OnKey twice.
    app.dispatchKeyDown(engine::Keyboard::BACK);
    EXPECT_THAT(logLines(), ElementsAre("OnKey"));
    EXPECT_THAT(native.callNames(), ElementsAre("ffiOnBack"));
}

}  // namespace
}  // namespace sdktest

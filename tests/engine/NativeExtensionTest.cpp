#include "engine/NativeExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "tests/engine/ScriptedNativeSide.h"

namespace engine {
namespace {

// A native side whose functions the test defines; it counts its farewells.
struct TestSide : ScriptedNativeSide {
    int* farewells = nullptr;
    void disposed() override {
        if (farewells != nullptr)
            ++*farewells;
    }
};

class NativeExtensionTest : public ::testing::Test {
protected:
    NativeExtensionTest() {
        loop.setTraceSink([this](std::string_view l) { traces.emplace_back(l); });
        ExtensionContext::registerImplementation(
            "test.ext", [this](ExtensionContext& ctx, const std::string& type) {
                auto side = std::make_unique<TestSide>();
                side->farewells = &farewells;
                contextTypes.push_back(type);
                ExtensionContext* c = &ctx;
                side->define("echo", [](const NativeArgs& a) {
                    return a.empty() ? NativeValue{} : a.front();
                });
                side->define("raise", [c](const NativeArgs& a) {
                    auto level = std::get_if<std::string>(&a.at(1));
                    c->raiseStatus(std::get<std::string>(a.at(0)),
                                   level ? std::optional<std::string>(*level) : std::nullopt);
                    return NativeValue{true};
                });
                side->define("fail", [](const NativeArgs&) -> NativeValue {
                    throw std::runtime_error("native failure");
                });
                side->define("selfDispose", [c](const NativeArgs&) {
                    c->dispose();
                    return NativeValue{std::int32_t{7}};
                });
                return side;
            });
    }
    ~NativeExtensionTest() override { ExtensionContext::resetForTests(); }

    std::shared_ptr<ExtensionContext> make() {
        auto c = ExtensionContext::createExtensionContext("test.ext", "");
        c->addListener(StatusEvent::STATUS, ListenerKey::tagged(this, 1), [this](Event& e) {
            auto& s = dynamic_cast<StatusEvent&>(e);
            received.push_back(s.code() + "/" + s.level().value_or("<null>"));
        });
        return c;
    }

    EventLoop loop;
    std::vector<std::string> traces;
    std::vector<std::string> received;
    std::vector<std::string> contextTypes;
    int farewells = 0;
};

TEST_F(NativeExtensionTest, CreationAnswersNullForAnUnknownIdOrANativeSideThatIsMissing) {
    EXPECT_EQ(ExtensionContext::createExtensionContext("no.such.ext", ""), nullptr);
    ExtensionContext::registerImplementation(
        "empty.ext", [](ExtensionContext&, const std::string&) { return nullptr; });
    EXPECT_EQ(ExtensionContext::createExtensionContext("empty.ext", ""), nullptr);
    ExtensionContext::unregisterImplementation("test.ext");
    EXPECT_EQ(ExtensionContext::createExtensionContext("test.ext", ""), nullptr);
}

TEST_F(NativeExtensionTest, AFactoryThatRefusesPassesItsErrorToTheCaller) {
    ExtensionContext::registerImplementation(
        "refusing.ext",
        [](ExtensionContext&, const std::string&) -> std::unique_ptr<NativeImplementation> {
            throw std::runtime_error("refused");
        });
    EXPECT_THROW(
        {
            try {
                ExtensionContext::createExtensionContext("refusing.ext", "");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "refused");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(NativeExtensionTest, ACallAnswersEveryPlainKindAtOnce) {
    auto c = ExtensionContext::createExtensionContext("test.ext", "main");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->extensionId(), "test.ext");
    EXPECT_EQ(c->contextType(), "main");
    EXPECT_EQ(contextTypes, std::vector<std::string>{"main"});
    const std::vector<NativeValue> kinds = {NativeValue{}, NativeValue{true},
                                            NativeValue{std::int32_t{-5}}, NativeValue{2.5},
                                            NativeValue{std::string("text")}};
    for (const auto& v : kinds)
        EXPECT_EQ(c->call("echo", v), v);
    EXPECT_EQ(c->call("echo"), NativeValue{});
}

TEST_F(NativeExtensionTest, FailingCallsThrowNativeCallError) {
    auto c = make();
    EXPECT_THROW(c->call("noSuchFunction"), NativeCallError);
    try {
        c->call("fail");
        FAIL() << "no error";
    } catch (const NativeCallError& e) {
        EXPECT_STREQ(e.what(), "native failure");
    }
    c->dispose();
    EXPECT_TRUE(c->disposed());
    EXPECT_THROW(c->call("echo", 1), NativeCallError);
}

TEST_F(NativeExtensionTest, StatusEventsArriveInOrderOnTheNextTickNeverInsideTheCall) {
    auto c = make();
    c->addListener(StatusEvent::STATUS, ListenerKey::tagged(this, 2), [&](Event& e) {
        EXPECT_EQ(e.target(), c.get());
        EXPECT_EQ(e.eventPhase(), EventPhase::AtTarget);
    });
    c->call("raise", "FIRST", std::string("{\"a\":1}"));
    c->call("raise", std::string("SECOND"), nullptr);
    EXPECT_TRUE(received.empty());
    loop.tick();
    EXPECT_EQ(received, (std::vector<std::string>{"FIRST/{\"a\":1}", "SECOND/<null>"}));
}

TEST_F(NativeExtensionTest, AStatusRaisedByAStatusListenerWaitsForTheNextTick) {
    auto c = make();
    c->addListener(StatusEvent::STATUS, ListenerKey::tagged(this, 2), [&](Event& e) {
        if (static_cast<StatusEvent&>(e).code() == "A")
            c->raiseStatus("B", std::nullopt);
    });
    c->raiseStatus("A", std::nullopt);
    loop.tick();
    EXPECT_EQ(received, std::vector<std::string>{"A/<null>"});
    loop.tick();
    EXPECT_EQ(received, (std::vector<std::string>{"A/<null>", "B/<null>"}));
}

TEST_F(NativeExtensionTest, AnExceptionFromAStatusListenerIsTracedAndTheLoopGoesOn) {
    auto c = ExtensionContext::createExtensionContext("test.ext", "");
    c->addListener(StatusEvent::STATUS, ListenerKey::tagged(this, 3), [&](Event& e) {
        auto& s = static_cast<StatusEvent&>(e);
        received.push_back(s.code());
        if (s.code() == "BAD")
            throw std::runtime_error("listener broke");
    });
    c->raiseStatus("BAD", std::nullopt);
    c->raiseStatus("GOOD", std::nullopt);
    EXPECT_NO_THROW(loop.tick());
    EXPECT_EQ(received, (std::vector<std::string>{"BAD", "GOOD"}));
    EXPECT_EQ(traces, std::vector<std::string>{"Error: listener broke"});
    c->raiseStatus("LATER", std::nullopt);
    loop.tick();
    EXPECT_EQ(received.back(), "LATER");
}

TEST_F(NativeExtensionTest, NoStatusReachesADisposedOrDroppedContext) {
    auto c = make();
    c->raiseStatus("QUEUED", std::nullopt);
    c->dispose();
    c->raiseStatus("AFTER", std::nullopt);
    auto dropped = make();
    dropped->raiseStatus("DROPPED", std::nullopt);
    dropped.reset();
    loop.tick();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(traces.empty());
}

TEST_F(NativeExtensionTest, TheNativeSideHearsDisposalOnceEvenFromInsideItsOwnCall) {
    auto c = make();
    EXPECT_EQ(c->call("selfDispose"), NativeValue{std::int32_t{7}});
    EXPECT_TRUE(c->disposed());
    c->dispose();
    EXPECT_EQ(farewells, 1);
    {
        auto other = make();  // dropped without dispose()
    }
    EXPECT_EQ(farewells, 2);
}

TEST_F(NativeExtensionTest, AStatusRaisedWhileTheContextIsMadeIsDelivered) {
    ExtensionContext::registerImplementation("eager.ext",
                                             [](ExtensionContext& ctx, const std::string&) {
                                                 ctx.raiseStatus("READY", std::nullopt);
                                                 return std::make_unique<TestSide>();
                                             });
    auto c = ExtensionContext::createExtensionContext("eager.ext", "");
    c->addListener(StatusEvent::STATUS, ListenerKey::tagged(this, 1),
                   [this](Event& e) { received.push_back(static_cast<StatusEvent&>(e).code()); });
    loop.tick();
    EXPECT_EQ(received, std::vector<std::string>{"READY"});
}

TEST_F(NativeExtensionTest, StatusEventTextFormAndCloneMatchThePlatform) {
    auto c = ExtensionContext::createExtensionContext("test.ext", "");
    std::string text;
    c->addListener(StatusEvent::STATUS, ListenerKey::tagged(this, 1),
                   [&](Event& e) { text = e.toString(); });
    c->raiseStatus("X", std::string("Y"));
    loop.tick();
    EXPECT_EQ(text,
              "[StatusEvent type=\"status\" bubbles=false cancelable=false eventPhase=2 code=\"X\" "
              "level=\"Y\"]");
    StatusEvent nullLevel(StatusEvent::STATUS, "C", std::nullopt);
    EXPECT_EQ(nullLevel.toString(),
              "[StatusEvent type=\"status\" bubbles=false cancelable=false eventPhase=0 code=\"C\" "
              "level=null]");
    auto copy = nullLevel.clone();
    auto* typed = dynamic_cast<StatusEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->code(), "C");
    EXPECT_FALSE(typed->level().has_value());
}

}  // namespace
}  // namespace engine

#include "engine/CurrentInstance.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/GameCenterClient.h"
#include "engine/Library.h"
#include "engine/LinkOpener.h"
#include "engine/LocalStorage.h"
#include "engine/MemoryStorageBackend.h"
#include "engine/Runtime.h"
#include "engine/SoundMixer.h"
#include "engine/Sprite.h"
#include "tests/engine/Sentinel.h"

namespace engine {
namespace {

// Every order in which three instances made A, B, C can go.
constexpr std::array<std::array<int, 3>, 6> kOrders{{
    {0, 1, 2},
    {0, 2, 1},
    {1, 0, 2},
    {1, 2, 0},
    {2, 0, 1},
    {2, 1, 0},
}};

std::string describe(const std::array<int, 3>& order) {
    std::string s;
    for (int i : order)
        s += static_cast<char>('A' + i);
    return s;
}

class NoDevice : public GameCenterClient::Device {
public:
    bool supported() const override { return false; }
    std::shared_ptr<GameCenterClient> client() override { return nullptr; }
    // Run when the device goes.
    std::function<void()> atTeardown;
    ~NoDevice() override {
        if (atTeardown)
            atTeardown();
    }
};

using test_support::Sentinel;

class SentinelSprite : public Sprite {
public:
    explicit SentinelSprite(std::function<void()> fn) : sentinel{std::move(fn)} {}
    Sentinel sentinel;
};

class SentinelBackend : public MemoryStorageBackend {
public:
    explicit SentinelBackend(std::function<void()> fn) : sentinel{std::move(fn)} {}
    Sentinel sentinel;
};

// How each service is made, found current and touched (a freed one would be
// reported by the address sanitizer).
template <class T>
struct Service;

template <>
struct Service<EventLoop> {
    static auto make() { return std::make_unique<EventLoop>(); }
    static EventLoop* current() { return EventLoop::current(); }
    static void touch(EventLoop& loop) { loop.tick(); }
    // A notice never delivered, a per-frame listener, and the sinks (let go with
    // the loop's members, after its destructor's own body), each holding a sentinel.
    static auto makeWithTeardown(std::function<void()> fn) {
        auto loop = make();
        auto held = std::make_shared<Sentinel>(fn);
        loop->post([held] {});
        loop->setTraceSink([held = std::make_shared<Sentinel>(fn)](std::string_view) {});
        loop->setDispatchObserver(
            [held = std::make_shared<Sentinel>(fn)](const Event&, const EventDispatcher&) {});
        auto object = std::make_shared<EventDispatcher>();
        object->addListener(Event::ENTER_FRAME, ListenerKey::tagged(nullptr, 1),
                            [object, sentinel = std::make_shared<Sentinel>(fn)](Event&) {});
        return loop;
    }
};

template <>
struct Service<Runtime> {
    static auto make() {
        Runtime::Options o;
        o.clipsFolder.reset();
        o.soundTable.reset();
        return std::make_unique<Runtime>(o);
    }
    static Runtime* current() { return Runtime::current(); }
    static void touch(Runtime& rt) { rt.stage().addChild(std::make_shared<Sprite>()); }
    // A child of the stage (let go first), and what its members hold: a notice never
    // delivered, a listener on the stage, a class of the library.
    static auto makeWithTeardown(std::function<void()> fn) {
        auto rt = make();
        rt->stage().addChild(std::make_shared<SentinelSprite>(fn));
        rt->loop().post([held = std::make_shared<Sentinel>(fn)] {});
        rt->stage().addListener("held", ListenerKey::tagged(nullptr, 1),
                                [held = std::make_shared<Sentinel>(fn)](Event&) {});
        rt->library().registerFactory("held", [held = std::make_shared<Sentinel>(fn)] {
            return std::shared_ptr<MovieClip>();
        });
        return rt;
    }
};

template <>
struct Service<Library> {
    static auto make() { return std::make_unique<Library>(); }
    static Library* current() { return Library::current(); }
    static void touch(Library& library) { library.loadManifestText(R"({"symbols":{}})", "t"); }
    static auto makeWithTeardown(std::function<void()> fn) {
        auto library = make();
        library->registerFactory("held", [held = std::make_shared<Sentinel>(fn)] {
            return std::shared_ptr<MovieClip>();
        });
        return library;
    }
};

template <>
struct Service<LocalStorage> {
    static auto make() {
        return std::make_unique<LocalStorage>(std::make_shared<MemoryStorageBackend>());
    }
    static LocalStorage* current() { return LocalStorage::current(); }
    static void touch(LocalStorage& storage) { storage.open("slot"); }
    static auto makeWithTeardown(std::function<void()> fn) {
        return std::make_unique<LocalStorage>(std::make_shared<SentinelBackend>(std::move(fn)));
    }
};

template <>
struct Service<SoundMixer> {
    static auto make() { return std::make_unique<SoundMixer>(); }
    static SoundMixer* current() { return SoundMixer::current(); }
    static void touch(SoundMixer& mixer) { mixer.setVolume(0.5); }
    static auto makeWithTeardown(std::function<void()> fn) {
        auto mixer = make();
        mixer->setStartObserver([held = std::make_shared<Sentinel>(fn)](const SoundChannel&) {});
        return mixer;
    }
};

template <>
struct Service<LinkOpener> {
    static auto make() { return std::make_unique<LinkOpener>(); }
    static LinkOpener* current() { return LinkOpener::current(); }
    static void touch(LinkOpener& opener) { opener.open("https://example.com/"); }
    static auto makeWithTeardown(std::function<void()> fn) {
        auto opener = make();
        opener->setObserver([held = std::make_shared<Sentinel>(fn)](const std::string&) {});
        return opener;
    }
};

template <>
struct Service<GameCenterClient::Device> {
    static std::unique_ptr<GameCenterClient::Device> make() { return std::make_unique<NoDevice>(); }
    static GameCenterClient::Device* current() { return GameCenterClient::Device::current(); }
    static void touch(GameCenterClient::Device& device) {
        EXPECT_FALSE(device.supported());
        EXPECT_FALSE(GameCenterClient::isSupported());
    }
    static std::unique_ptr<GameCenterClient::Device> makeWithTeardown(std::function<void()> fn) {
        auto device = std::make_unique<NoDevice>();
        device->atTeardown = std::move(fn);
        return device;
    }
};

template <class T>
class CurrentServiceTest : public ::testing::Test {};

using Services = ::testing::Types<EventLoop, Runtime, Library, LocalStorage, SoundMixer, LinkOpener,
                                  GameCenterClient::Device>;
TYPED_TEST_SUITE(CurrentServiceTest, Services);

TYPED_TEST(CurrentServiceTest, TheCurrentOneIsTheNewestStillAliveWhateverTheOrderOfDestruction) {
    using S = Service<TypeParam>;
    ASSERT_EQ(S::current(), nullptr);
    for (const auto& order : kOrders) {
        std::vector<std::unique_ptr<TypeParam>> made;
        for (int i = 0; i < 3; ++i) {
            made.push_back(S::make());
            ASSERT_EQ(S::current(), made.back().get());
        }
        for (int gone : order) {
            made[static_cast<std::size_t>(gone)].reset();
            TypeParam* newest = nullptr;
            for (const auto& m : made)
                if (m)
                    newest = m.get();
            ASSERT_EQ(S::current(), newest) << describe(order) << ", after " << char('A' + gone);
            if (newest != nullptr)
                S::touch(*S::current());
        }
        ASSERT_EQ(S::current(), nullptr) << describe(order);
    }
}

TYPED_TEST(CurrentServiceTest, OneMadeAfterAnOutOfOrderDestructionStacksOnTheLiveOnes) {
    using S = Service<TypeParam>;
    auto a = S::make();
    auto b = S::make();
    a.reset();
    auto c = S::make();
    EXPECT_EQ(S::current(), c.get());
    c.reset();
    EXPECT_EQ(S::current(), b.get());
    b.reset();
    EXPECT_EQ(S::current(), nullptr);
}

// What a service's teardown destroys (what it holds that runs other code) still
// finds it current, not the older one of another run.
TYPED_TEST(CurrentServiceTest, ItsTeardownStillFindsItCurrent) {
    using S = Service<TypeParam>;
    auto older = S::make();
    std::vector<TypeParam*> seen;
    auto newer = S::makeWithTeardown([&seen] { seen.push_back(S::current()); });
    TypeParam* expected = newer.get();
    ASSERT_EQ(S::current(), expected);
    newer.reset();
    ASSERT_FALSE(seen.empty());
    for (TypeParam* s : seen)
        EXPECT_EQ(s, expected);
    EXPECT_EQ(S::current(), older.get());
}

TEST(CurrentInstanceTest, CurrentOnlyFromEnteringToLeaving) {
    struct Thing {};
    Thing a, b;
    CurrentInstance<Thing> first(&a);
    EXPECT_EQ(CurrentInstance<Thing>::current(), nullptr);  // not entered yet
    first.enter();
    first.enter();
    EXPECT_EQ(CurrentInstance<Thing>::current(), &a);
    {
        CurrentInstance<Thing> second(&b);
        EXPECT_EQ(CurrentInstance<Thing>::current(), &a);
        second.enter();
        EXPECT_EQ(CurrentInstance<Thing>::current(), &b);
        second.leave();
        EXPECT_EQ(CurrentInstance<Thing>::current(), &a);
        second.leave();
        EXPECT_EQ(CurrentInstance<Thing>::current(), &a);
    }
    EXPECT_EQ(CurrentInstance<Thing>::current(), &a);
}

TEST(CurrentInstanceTest, OneEnteredTwiceLeavesOnceAndIsNeverCurrentAfterIt) {
    struct Thing {};
    Thing a, b;
    CurrentInstance<Thing> first(&a);
    first.enter();
    {
        CurrentInstance<Thing> twice(&b);
        twice.enter();
        twice.enter();
        EXPECT_EQ(CurrentInstance<Thing>::current(), &b);
    }
    EXPECT_EQ(CurrentInstance<Thing>::current(), &a);
    first.leave();
    EXPECT_EQ(CurrentInstance<Thing>::current(), nullptr);
}

TEST(CurrentInstanceTest, ALibraryThatFailsToLoadIsNotLeftCurrent) {
    Library outer;
    EXPECT_THROW(Library("/nonexistent/clips/folder"), LibraryError);
    EXPECT_EQ(Library::current(), &outer);
}

// The case that used to reach freed memory: loop A, loop B, A goes, then B; a
// dispatcher that goes afterwards asks the current loop to forget it.
TEST(CurrentInstanceTest, ADispatcherThatOutlivesTwoLoopsGoneOutOfOrderFindsNoLoop) {
    auto kept = std::make_shared<Sprite>();
    auto a = std::make_unique<EventLoop>();
    auto b = std::make_unique<EventLoop>();
    a.reset();
    b.reset();
    EXPECT_EQ(EventLoop::current(), nullptr);
    kept.reset();
}

}  // namespace
}  // namespace engine

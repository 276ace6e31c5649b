#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include "engine/MemoryStorageBackend.h"
#include "engine/MovieClip.h"

namespace engine {
namespace {

TEST(RuntimeTest, ARunMakesItsServicesCurrentAndRestoresThePreviousOnes) {
    Runtime outer;
    EXPECT_EQ(Runtime::current(), &outer);
    EXPECT_EQ(outer.device().version.substr(0, 3), "AND");
    EXPECT_EQ(outer.stage().fullScreenWidth(), 1280);
    EXPECT_GT(outer.sound().library().size(), 0u);  // the shipped sound table
    {
        auto backend = std::make_shared<MemoryStorageBackend>();
        Runtime::Options o;
        o.clipsFolder.reset();
        o.soundTable.reset();
        o.device = DeviceInfo::ios("ja");
        o.fullScreenWidth = 2436;
        o.fullScreenHeight = 1125;
        o.storage = backend;
        Runtime inner(o);
        EXPECT_EQ(Runtime::current(), &inner);
        EXPECT_EQ(EventLoop::current(), &inner.loop());
        EXPECT_EQ(Library::current(), &inner.library());
        EXPECT_EQ(LocalStorage::current(), &inner.storage());
        EXPECT_EQ(SoundMixer::current(), &inner.sound());
        EXPECT_EQ(LinkOpener::current(), &inner.links());
        EXPECT_EQ(Stage::current(), &inner.stage());
        EXPECT_EQ(Application::current(), &inner.application());
        EXPECT_EQ(&inner.storage().backend(), backend.get());
        EXPECT_EQ(inner.sound().library().size(), 0u);
        EXPECT_FALSE(inner.library().hasSymbol("engine_test_panel"));
        EXPECT_EQ(inner.device().version.substr(0, 3), "IOS");
        EXPECT_EQ(inner.device().manufacturer, "iOS");
        EXPECT_EQ(inner.device().language, "ja");
        EXPECT_EQ(inner.stage().fullScreenHeight(), 1125);
    }
    EXPECT_EQ(Runtime::current(), &outer);
    EXPECT_EQ(EventLoop::current(), &outer.loop());
    EXPECT_EQ(Library::current(), &outer.library());
    EXPECT_EQ(LocalStorage::current(), &outer.storage());
    EXPECT_EQ(SoundMixer::current(), &outer.sound());
    EXPECT_EQ(Stage::current(), &outer.stage());
}

TEST(RuntimeTest, TheStepOfTheTimelinesIsInstalledInTheLoop) {
    Runtime rt;
    rt.stage().setFrameRate(50);
    auto clip = MovieClip::create(3);
    rt.loop().tick();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST(RuntimeTest, AClipThatOutlivesItsRunIsStillSafeToUse) {
    std::shared_ptr<MovieClip> kept;
    {
        Runtime rt;
        kept = rt.library().create("engine_test_panel");
        rt.stage().addChild(kept);
    }
    EXPECT_EQ(kept->parent(), nullptr);
    kept->gotoAndStop(2);
    EXPECT_EQ(kept->currentFrame(), 2);
}

}  // namespace
}  // namespace engine

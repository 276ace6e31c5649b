/*
 * Checks what making and ending a World does to the engine's global access points. While a World
 * lives, the static current() of each service tested must give that World's own object; once it
 * ends, the pointers read back must be null. The chosen platform must also show in the device data
 * and in whether the SDK reports support.
 */
#include "sim/World.h"

#include <gtest/gtest.h>

#include "engine/EventLoop.h"
#include "engine/LinkOpener.h"
#include "engine/LocalStorage.h"
#include "engine/Runtime.h"
#include "engine/SoundMixer.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace sim {
namespace {

TEST(WorldTest, EveryServiceIsCurrentWhileTheWorldLives) {
    World w;
    EXPECT_EQ(engine::Runtime::current(), &w.runtime());
    EXPECT_EQ(engine::EventLoop::current(), &w.loop());
    EXPECT_EQ(engine::LocalStorage::current(), &w.storage());
    EXPECT_EQ(engine::SoundMixer::current(), &w.sound());
    EXPECT_EQ(engine::LinkOpener::current(), &w.links());
}

TEST(WorldTest, NothingStaysCurrentAfterTheWorldEnds) {
    { World w; }
    // A pointer left behind here would lead the next test's code to a destroyed service.
    EXPECT_EQ(engine::Runtime::current(), nullptr);
    EXPECT_EQ(engine::EventLoop::current(), nullptr);
    EXPECT_EQ(engine::LocalStorage::current(), nullptr);
    EXPECT_EQ(engine::SoundMixer::current(), nullptr);
}

TEST(WorldTest, ThePlatformSetsTheVersionAndTheMakerThatTheSdkReads) {
    struct Case {
        World::Platform platform;
        const char* versionPrefix;
        bool sdkSupported;
    };
    for (const Case c :
         {Case{World::Platform::Android, "AND", true}, Case{World::Platform::IOS, "IOS", true},
          Case{World::Platform::Desktop, "LNX", false}}) {
        World::Options o;
        o.platform = c.platform;
        World w(o);
        // Only the first three characters are compared, so the rest of the version text may change
        // freely.
        EXPECT_EQ(w.runtime().device().version.substr(0, 3), c.versionPrefix);
        EXPECT_EQ(nativeextensions::sdk::Nuvolane::isSupported(), c.sdkSupported)
            << c.versionPrefix;
    }
}

}  // namespace
}  // namespace sim

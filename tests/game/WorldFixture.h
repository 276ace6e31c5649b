#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessDriver.h"
#include "engine/MovieClip.h"
#include "engine/Sprite.h"
#include "game/GameClips.h"
#include "sim/World.h"

namespace game::testing {

// A whole simulated device at 50 frames per second with the game's clip classes
// bound, the three display layers on its stage, and records of the sounds started
// and the game events heard.
class WorldFixture : public ::testing::Test {
protected:
    explicit WorldFixture(sim::World::Platform platform = sim::World::Platform::Android)
        : world(options(platform)), driver(world.driver()) {
        GameClips::registerAll(world.runtime().library());
        world.stage().setFrameRate(50);
        world.sound().setStartObserver(
            [this](const engine::SoundChannel& c) { sounds.push_back(c.symbol()); });
        for (auto* layer : {&layer1, &layer2, &layer3})
            *layer = world.stage().addChild(std::make_shared<engine::Sprite>());
    }

    static sim::World::Options options(sim::World::Platform platform) {
        sim::World::Options o;
        o.platform = platform;
        return o;
    }

    // Records, in order, every event of the given types that the source dispatches.
    void hear(engine::EventDispatcher& source, std::initializer_list<const char*> types) {
        for (const char* type : types)
            source.addListener(type, engine::ListenerKey::tagged(this, ++tags_),
                               [this](engine::Event& e) { heard.push_back(e.type()); });
    }
    int tick(int n = 1) { return driver.tick(n); }
    std::shared_ptr<engine::MovieClip> clip(std::string_view path,
                                            const engine::DisplayObjectContainer* root) {
        return std::dynamic_pointer_cast<engine::MovieClip>(driver.find(path, root));
    }
    int frameOf(std::string_view path, const engine::DisplayObjectContainer* root) {
        return clip(path, root)->currentFrame();
    }
    // Whether the condition, false for the first n - 1 frames, holds after frame n.
    bool firstHoldsAfter(int n, const std::function<bool()>& condition) {
        for (int i = 1; i < n; ++i) {
            tick();
            if (condition())
                return false;
        }
        tick();
        return condition();
    }
    int started(const std::string& symbol) const {
        int n = 0;
        for (const auto& s : sounds)
            n += s == symbol ? 1 : 0;
        return n;
    }
    const std::vector<std::string>& opened() { return world.links().opened(); }

    sim::World world;
    engine::HeadlessDriver& driver;
    std::shared_ptr<engine::Sprite> layer1;
    std::shared_ptr<engine::Sprite> layer2;
    std::shared_ptr<engine::Sprite> layer3;
    std::vector<std::string> sounds;
    std::vector<std::string> heard;

private:
    std::uintptr_t tags_ = 0;
};

}  // namespace game::testing

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessDriver.h"
#include "engine/LinkOpener.h"
#include "engine/MovieClip.h"
#include "engine/Runtime.h"
#include "engine/SoundLibrary.h"
#include "engine/SoundMixer.h"
#include "engine/Sprite.h"
#include "game/ClassWideState.h"

namespace game::testing {

// A run of the engine with the shipped clips and sounds at 50 frames per second,
// layers 1 and 2 on the stage, a driver, and records of the sounds started, the
// links opened and the game events heard.
class StageFixture : public ::testing::Test {
protected:
    explicit StageFixture(engine::DeviceInfo device = engine::DeviceInfo::android())
        : runtime(options(std::move(device))),
          mixer(engine::SoundLibrary::loadFile(engine::SoundLibrary::defaultPath())) {
        resetClassWideState();
        mixer.setStartObserver(
            [this](const engine::SoundChannel& c) { sounds.push_back(c.symbol()); });
        layer1 = runtime.stage().addChild(std::make_shared<engine::Sprite>());
        layer2 = runtime.stage().addChild(std::make_shared<engine::Sprite>());
    }
    ~StageFixture() override { resetClassWideState(); }

    static engine::Runtime::Options options(engine::DeviceInfo device) {
        engine::Runtime::Options o;
        o.device = std::move(device);
        o.frameRate = 50;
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
                                            const engine::DisplayObjectContainer* root = nullptr) {
        return std::dynamic_pointer_cast<engine::MovieClip>(driver.find(path, root));
    }
    int frameOf(std::string_view path, const engine::DisplayObjectContainer* root = nullptr) {
        return clip(path, root)->currentFrame();
    }
    // Counts the sounds of a symbol started so far.
    int started(const std::string& symbol) const {
        int n = 0;
        for (const auto& s : sounds)
            n += s == symbol ? 1 : 0;
        return n;
    }

    engine::Runtime runtime;
    engine::SoundMixer mixer;
    engine::LinkOpener links;
    engine::HeadlessDriver driver{runtime};
    std::shared_ptr<engine::Sprite> layer1;
    std::shared_ptr<engine::Sprite> layer2;
    std::vector<std::string> sounds;
    std::vector<std::string> heard;

private:
    std::uintptr_t tags_ = 0;
};

}  // namespace game::testing

#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MouseEvent.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "tests/game/StageFixture.h"

namespace game::testing {

// A level of class L built on layer 1 as the level run builds it, with its three
// events heard, and the pointer gestures its tests are written in.
template <class L>
class LevelPlay : public StageFixture {
protected:
    using Events = std::vector<std::string>;

    LevelPlay() { build(); }

    // A new play, as the level run starts one: the old level torn down, the hint
    // button free, the records emptied.
    void replay() {
        level->destroy();
        PhisicConstants::HINTS_BOO = false;
        heard.clear();
        sounds.clear();
        build();
    }

    int frame() const { return level->picture()->currentFrame(); }
    int hintFrame() { return frameOf("hint", level->picture().get()); }

    // A press and its release at a stage point, or on a named instance of the picture.
    void tap(engine::Point at) {
        driver.press(at);
        driver.release();
    }
    void tapOn(std::string_view instance) { driver.tapOn(instance, level->picture().get()); }
    void pressOn(std::string_view instance) { driver.pressOn(instance, level->picture().get()); }
    // Pressed on the instance and released after `frames` frames.
    void holdOn(std::string_view instance, int frames) {
        pressOn(instance);
        tick(frames);
        driver.release();
    }
    // Presses at a point and moves by (dx, dy); the pointer stays down.
    void drag(engine::Point from, double dx, double dy) {
        driver.press(from);
        driver.move({from.x + dx, from.y + dy});
    }

    // The outcome comes exactly `frames` frames from now, once, and nothing after it.
    void expectOutcomeIn(int frames, const char* type) {
        const Events before = heard;
        tick(frames - 1);
        EXPECT_EQ(heard, before) << "one frame early";
        tick(1);
        Events after = before;
        after.push_back(type);
        EXPECT_EQ(heard, after);
        tick(300);
        EXPECT_EQ(heard, after) << "later";
    }

    // The hint button's part: the in-level menu locks it before asking.
    void askHint() {
        PhisicConstants::HINTS_BOO = true;
        level->START_HINT();
    }

    // True while any press, release or move handler is on the layer or on one of
    // the named instances.
    bool anyHandler(std::initializer_list<std::string_view> instances) {
        for (const char* type : {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_UP,
                                 engine::MouseEvent::MOUSE_MOVE})
            if (layer1->hasEventListener(type))
                return true;
        for (auto name : instances)
            if (driver.find(name, level->picture().get())
                    ->hasEventListener(engine::MouseEvent::MOUSE_DOWN))
                return true;
        return false;
    }

    std::shared_ptr<L> level;

private:
    void build() {
        level = std::make_shared<L>(layer1);
        hear(*level, {AllEvents::WIN, AllEvents::LOOSE, AllEvents::ACH_IN_LEVEL});
    }
};

}  // namespace game::testing

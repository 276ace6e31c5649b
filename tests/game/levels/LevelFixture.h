#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MouseEvent.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"
#include "tests/game/StageFixture.h"

namespace game::testing {

// A level of class L on layer 1 with its three events heard, and the inputs and
// checks that the level tests share.
template <class L>
class LevelFixture : public StageFixture {
protected:
    using Events = std::vector<std::string>;

    // On the picture, clear of every instance and of the hint, with room to drag
    // more than 100 pixels in every direction.
    static constexpr engine::Point kAway{100, 300};

    LevelFixture() { build(); }

    void build() {
        level = std::make_shared<L>(layer1);
        hear(*level, {AllEvents::WIN, AllEvents::LOOSE, AllEvents::ACH_IN_LEVEL});
    }
    // A new level in place of the current one, as a replay builds it.
    void rebuild() {
        level->destroy();
        sounds.clear();
        heard.clear();
        build();
    }

    const engine::DisplayObjectContainer* root() const { return level->picture().get(); }
    int frame() const { return level->picture()->currentFrame(); }
    int hintFrame() { return frameOf("hint", root()); }

    void press(std::string_view name) { driver.pressOn(name, root()); }
    void tap(std::string_view name) { driver.tapOn(name, root()); }
    // n taps on the instance, `gap` frames apart.
    void tapRun(std::string_view name, int n, int gap = 0) {
        for (int i = 0; i < n; ++i) {
            if (i > 0 && gap > 0)
                tick(gap);
            tap(name);
        }
    }
    void pressAway() { driver.press(kAway); }
    void tapAway() {
        driver.press(kAway);
        driver.release();
    }
    // A press on the instance and a move by the offset; the pointer stays down.
    void drag(std::string_view name, double dx, double dy) {
        press(name);
        driver.moveBy(dx, dy);
    }
    void dragAway(double dx, double dy) {
        driver.press(kAway);
        driver.moveBy(dx, dy);
    }
    // The hint button's part: the in-level menu locks it before asking.
    void askHint() {
        PhisicConstants::HINTS_BOO = true;
        level->START_HINT();
    }

    // Nothing new is heard for n - 1 frames, and then exactly `after`.
    void expectHeardAfter(int n, const Events& after) {
        const Events before = heard;
        tick(n - 1);
        EXPECT_EQ(heard, before) << "one frame early";
        tick(1);
        EXPECT_EQ(heard, after);
    }
    // The picture stays on `during` for n - 1 frames and then shows `after`.
    void expectFrameAfter(int n, int during, int after) {
        tick(n - 1);
        EXPECT_EQ(frame(), during) << "one frame early";
        tick(1);
        EXPECT_EQ(frame(), after);
    }

    static bool levelChannelPlays(const std::string& symbol) {
        return Zvuki::levelChannel()->playing() && Zvuki::levelChannel()->symbol() == symbol;
    }
    static bool loopPlays(const std::string& symbol) {
        return Zvuki::loopChannel()->playing() && Zvuki::loopChannel()->symbol() == symbol;
    }

    // Destroys the level and checks that nothing of it is left: no picture, no
    // handler on the layer, both level channels silent, no event later.
    void expectCleanDestroy() {
        const Events before = heard;
        level->destroy();
        EXPECT_EQ(layer1->numChildren(), 0u);
        EXPECT_EQ(level->picture(), nullptr);
        for (const char* type : {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_UP,
                                 engine::MouseEvent::MOUSE_MOVE})
            EXPECT_FALSE(layer1->hasEventListener(type)) << type;
        EXPECT_FALSE(Zvuki::levelChannel()->playing());
        EXPECT_FALSE(Zvuki::loopChannel()->playing());
        tick(2000);
        EXPECT_EQ(heard, before);
        level->destroy();
    }

    std::shared_ptr<L> level;
};

}  // namespace game::testing

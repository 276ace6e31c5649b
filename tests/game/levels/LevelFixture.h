#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/MouseEvent.h"
#include "game/Zvuki.h"
#include "tests/game/levels/LevelPlay.h"

namespace game::testing {

// A level play with inputs by instance name and from one point away from every
// instance, exact-frame checks, the level channels, and the clean-up check.
template <class L>
class LevelFixture : public LevelPlay<L> {
protected:
    using Base = LevelPlay<L>;
    using Base::drag;
    using Base::tap;

    // On the picture, clear of every instance and of the hint, with room to drag
    // more than 100 pixels in every direction.
    static constexpr engine::Point kAway{100, 300};

    const engine::DisplayObjectContainer* root() const { return this->level->picture().get(); }

    void press(std::string_view name) { this->pressOn(name); }
    void tap(std::string_view name) { this->tapOn(name); }
    // n taps on the instance, `gap` frames apart.
    void tapRun(std::string_view name, int n, int gap = 0) {
        for (int i = 0; i < n; ++i) {
            if (i > 0 && gap > 0)
                this->tick(gap);
            tap(name);
        }
    }
    void pressAway() { this->driver.press(kAway); }
    void tapAway() { tap(kAway); }
    // A press on the instance and a move by the offset; the pointer stays down.
    void drag(std::string_view name, double dx, double dy) {
        press(name);
        this->driver.moveBy(dx, dy);
    }
    void dragAway(double dx, double dy) { drag(kAway, dx, dy); }

    // Nothing new is heard for n - 1 frames, and then exactly `after`.
    void expectHeardAfter(int n, const typename Base::Events& after) {
        const auto before = this->heard;
        this->tick(n - 1);
        EXPECT_EQ(this->heard, before) << "one frame early";
        this->tick(1);
        EXPECT_EQ(this->heard, after);
    }
    // The picture stays on `during` for n - 1 frames and then shows `after`.
    void expectFrameAfter(int n, int during, int after) {
        this->tick(n - 1);
        EXPECT_EQ(this->frame(), during) << "one frame early";
        this->tick(1);
        EXPECT_EQ(this->frame(), after);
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
        const auto before = this->heard;
        this->level->destroy();
        EXPECT_EQ(this->layer1->numChildren(), 0u);
        EXPECT_EQ(this->level->picture(), nullptr);
        for (const char* type : {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_UP,
                                 engine::MouseEvent::MOUSE_MOVE})
            EXPECT_FALSE(this->layer1->hasEventListener(type)) << type;
        EXPECT_FALSE(Zvuki::levelChannel()->playing());
        EXPECT_FALSE(Zvuki::loopChannel()->playing());
        this->tick(2000);
        EXPECT_EQ(this->heard, before);
        this->level->destroy();
    }
};

}  // namespace game::testing

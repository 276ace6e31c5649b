#pragma once

#include <memory>
#include <stdexcept>

#include "game/PhisicConstants.h"
#include "game/game77.h"
#include "sim/World.h"

namespace game::test_support {

// The whole game on a simulated Android phone, played from its first start to
// slot 1 running: the splash and consent, the title, Play, and the level's
// opening fade done, so that the in-level menu is up and the level clock counts.
// Slot 1 left alone never ends. Shared by the allocation test and the benchmark
// so that both measure the same frame.
class RunningLevel {
public:
    RunningLevel() {
        game = game77::create();
        tick(game77::SPLASH_FRAMES + 10);  // the splash, then the title's opening fade
        world.driver().pressOn("startgame", game->layer(1).get());
        world.driver().release();
        tick(20);  // the title's closing fade, then the level's opening fade
        if (!game->level() || !game->gameMenu() || PhisicConstants::CURRENT_LEVEL != 1)
            throw std::runtime_error("slot 1 is not running");
    }
    ~RunningLevel() {
        if (game && game->parent())
            game->parent()->removeChild(game);
    }
    RunningLevel(const RunningLevel&) = delete;
    RunningLevel& operator=(const RunningLevel&) = delete;

    void tick(int n = 1) { world.driver().tick(n); }

    sim::World world;
    std::shared_ptr<game77> game;
};

}  // namespace game::test_support

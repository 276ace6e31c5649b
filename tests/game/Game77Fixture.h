#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DisplayObjectContainer.h"
#include "engine/MovieClip.h"
#include "engine/RandomSource.h"
#include "engine/StorageValue.h"
#include "game/AllEvents.h"
#include "game/AllReklama.h"
#include "game/PhisicConstants.h"
#include "game/game77.h"
#include "game/levels/AllLevels.h"
#include "game/levels/LevelFactory.h"
#include "game/screens/MainMenu.h"
#include "sim/World.h"

namespace game::testing {

// A level that does only what a test tells it: win, lose, send its achievement.
// It counts its presses on the layer, and whether any of its handlers ran after
// its destroy().
class StubLevel : public levels::AllLevels {
public:
    explicit StubLevel(std::shared_ptr<engine::DisplayObjectContainer> layer)
        : AllLevels(std::move(layer), "lvlt_051") {
        onLayer(engine::MouseEvent::MOUSE_DOWN, &StubLevel::pressed);
        START_RENDER();
        otchet = 1;  // the phase counter runs every frame
        made().push_back(this);
    }
    ~StubLevel() override { std::erase(made(), this); }

    void win() { END_LEVEL(AllEvents::WIN); }
    void lose() { END_LEVEL(AllEvents::LOOSE); }
    void ach() { dispatchAch(); }

    static std::shared_ptr<levels::AllLevels> make(
        std::shared_ptr<engine::DisplayObjectContainer> layer) {
        return std::make_shared<StubLevel>(std::move(layer));
    }
    // The live stub levels, oldest first.
    static std::vector<StubLevel*>& made() {
        static std::vector<StubLevel*> levels;
        return levels;
    }

    int presses = 0;
    int destroys = 0;
    bool ranAfterDestroy = false;

protected:
    void cleanUpBeforeRemoving() override {
        ++destroys;
        CLEAN_UP();
    }
    void atCount(std::int32_t) override { ranAfterDestroy = ranAfterDestroy || destroys > 0; }

private:
    void pressed(engine::MouseEvent&) {
        ranAfterDestroy = ranAfterDestroy || destroys > 0;
        ++presses;
    }
};

// The game on a whole simulated device.
class Game77Fixture : public ::testing::Test {
protected:
    using P = PhisicConstants;

    static sim::World::Options androidOptions() { return {}; }

    explicit Game77Fixture(sim::World::Options options = androidOptions())
        : world(std::move(options)) {
        world.loop().setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    ~Game77Fixture() override {
        game.reset();
        StubLevel::made().clear();
    }

    // Every level class as a stub, so that any slot can be played.
    static void stubEveryLevel() {
        for (int n = 1; n <= levels::LevelFactory::CLASSES; ++n)
            levels::LevelFactory::set(n, &StubLevel::make);
    }

    void boot() { game = game77::create(); }
    // Boots and lets the splash end on the title.
    void bootToTitle() {
        boot();
        ASSERT_TRUE(tickUntil([this] { return game->menuUp(); }, 400));
        tick(P::FADES_TIME);  // the title's opening fade
    }
    int tick(int n = 1) { return world.driver().tick(n); }
    bool tickUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            tick();
        }
        return done();
    }

    engine::DisplayObjectContainer* layer(int n) const { return game->layer(n).get(); }
    void tap(const std::string& path, int layerNumber = 1) {
        world.driver().pressOn(path, layer(layerNumber));
        world.driver().release();
    }
    // A release on a level-select button (they act on a release).
    void release(const std::string& path) {
        world.driver().pressOn(path, layer(1));
        world.driver().release();
    }
    screens::MainMenu& menu() const { return *game->mainMenu(); }
    bool selectUp() const { return game->mainMenu() && menu().selectClip() != nullptr; }
    bool titleUp() const { return game->mainMenu() && menu().titleClip() != nullptr; }

    // From the title to the level select, its opening fade done.
    void titleToSelect() {
        tap("selectlevel");
        tick(P::FADES_TIME);
        ASSERT_TRUE(selectUp());
        tick(P::FADES_TIME);
        ASSERT_EQ(P::ANDROID_BACK, 1);
    }
    // From the select to slot s (on the select's current page for s), the level running.
    void playFromSelect(int s) {
        if (s == P::SLOTS) {
            tap("level_ex");
        } else {
            const int onPage = (s - 1) % 4 + 1;
            release("alllevels.lev" + std::to_string(onPage));
        }
        ASSERT_TRUE(tickUntil([this] { return game->level() != nullptr; }, 30));
    }
    // From the title to slot s, its opening fade done. The select opens on the page
    // of OPENED_LEVELS, which is raised to s when lower.
    void playSlot(int s) {
        P::OPENED_LEVELS = std::max(P::OPENED_LEVELS, std::min(s, P::LOSS_SLOTS));
        titleToSelect();
        playFromSelect(s);
        ASSERT_EQ(P::CURRENT_LEVEL, s);
        tick(P::FADES_TIME);
    }
    StubLevel& stub() const {
        EXPECT_FALSE(StubLevel::made().empty());
        return *StubLevel::made().back();
    }
    void fixRandom(double r) {
        world.loop().setRandom(std::make_unique<engine::ScriptedRandom>(std::vector<double>{r}));
    }
    std::size_t analytics(const std::string& name) {
        return world.sdk().analytics().named(name).size();
    }
    // The "level" parameter of every analytics event of the name, in order.
    std::vector<std::string> levelsOf(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : world.sdk().analytics().named(name))
            out.push_back(e.params.get("level") ? e.params.get("level")->asString() : "?");
        return out;
    }
    // How many times achievement n was unlocked (the score service traces each).
    int unlocks(int n) const {
        return static_cast<int>(
            std::count(traces.begin(), traces.end(), std::to_string(n) + " vsiata"));
    }
    // Milestones sent under a name.
    std::size_t milestones(const std::string& name) {
        std::size_t n = 0;
        for (const auto& e : world.sdk().analytics().named("milestoneAchieved"))
            n += e.paramsText.find('"' + name + '"') != std::string::npos ? 1 : 0;
        return n;
    }
    const engine::StorageValue* stored(const char* key) {
        return world.storage().open(game77::SLOT_NAME)->get(key);
    }

    sim::World world;
    std::shared_ptr<game77> game;
    std::vector<std::string> traces;
};

}  // namespace game::testing

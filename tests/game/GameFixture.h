#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/RandomSource.h"
#include "game/ClassWideState.h"

namespace game::testing {

// A fresh run: its own loop, every class-wide field at its start value, and the
// trace output kept for inspection.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        resetClassWideState();
        loop.setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    ~GameFixture() override { resetClassWideState(); }

    void scriptRandom(std::vector<double> values) {
        loop.setRandom(std::make_unique<engine::ScriptedRandom>(std::move(values)));
    }

    engine::EventLoop loop;
    std::vector<std::string> traces;
};

}  // namespace game::testing

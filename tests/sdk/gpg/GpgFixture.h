/*
 * Records what the wrapper logs and dispatches while a test drives it against the simulated
 * service. A test usually calls start(), then listen(), then acts on the wrapper or raises a
 * status, and calls deliver() so that waiting notices reach the listeners. Log lines gather in
 * traces and copies of events in heard. Class-wide state is reset before and after a test, so no
 * instance carries over.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/NativeExtension.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sim/PlayGamesService.h"

namespace nativeextensions::gpg::testing {

// A fresh loop, an Android device and the simulated play-games service.
class GpgFixture : public ::testing::Test {
protected:
    GpgFixture() {
        loop.setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        // An instance left by an earlier test would make create() fail.
        reset();
        sdk::Nuvolane::setDeviceMaker("Android");
    }
    ~GpgFixture() override { reset(); }

    static void reset() {
        resetClassWideState();
        engine::ExtensionContext::resetForTests();
    }

    // Installs the service and makes the wrapper; the calls of the making are forgotten.
    std::shared_ptr<NuvolaneGPG> start(sim::PlayGamesService::Config config = {},
                                       NuvolaneGPG::LogCallback logCallback = nullptr) {
        sim::PlayGamesService::install(std::move(config));
        auto games = NuvolaneGPG::create(false, false, std::move(logCallback));
        service().clearCalls();
        traces.clear();
        return games;
    }

    static sim::PlayGamesService& service() {
        auto* s = sim::PlayGamesService::live();
        if (s == nullptr)
            throw std::logic_error("no play-games service is live");
        return *s;
    }

    // Keeps a copy of every event of these types dispatched from `games`.
    void listen(NuvolaneGPG& games, std::initializer_list<const char*> types) {
        // A new tag per registration keeps the keys distinct although they share the same this.
        for (const char* type : types)
            games.addListener(type, engine::ListenerKey::tagged(this, nextTag_++),
                              [this](engine::Event& e) {
                                  // The reference cast throws std::bad_cast for an event of
                                  // another class. The copy stays readable after the dispatch has
                                  // ended.
                                  heard.push_back(dynamic_cast<events::GoogleGamesEvent&>(e));
                              });
    }

    void deliver() { loop.deliverNotices(); }

    engine::EventLoop loop;
    std::vector<std::string> traces;
    std::vector<events::GoogleGamesEvent> heard;

private:
    std::uintptr_t nextTag_ = 1;
};

}  // namespace nativeextensions::gpg::testing

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/Runtime.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sim/SdkNativeSide.h"

namespace sdktest {

// What a listener on the façade saw of one event.
struct Heard {
    std::string type;
    std::string text;
    // Whether the façade's helpers existed while the listener ran.
    bool helpersAtListener = false;
};

// A fresh world for the SDK bridge: a runtime (Android by default) whose loop
// collects trace lines, and the simulated native side (strict). Listens on the
// façade for every SDKEvents code once `listen()` is called.
class SdkWorld : public ::testing::Test {
protected:
    using Nuvolane = nativeextensions::sdk::Nuvolane;

    SdkWorld() {
        nativeextensions::resetClassWideState();
        loop.setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    ~SdkWorld() override { nativeextensions::resetClassWideState(); }

    // The façade with a listener for every code.
    Nuvolane& listen() {
        auto& sdk = Nuvolane::GetInstance();
        for (const auto& code : nativeextensions::sdk::constants::SDKEvents::all()) {
            sdk.addListener(
                code, engine::ListenerKey::tagged(this, 1), [this, &sdk](engine::Event& e) {
                    heard.push_back(
                        {e.type(), e.toString(),
                         sdk.GameData && sdk.PlayerData && sdk.Packages && sdk.Promotions});
                });
        }
        return sdk;
    }

    // Delivers what the native side posted (and what that caused) until quiet.
    void settle() {
        for (int i = 0; i < 20 && loop.pendingNotices() > 0; ++i)
            loop.deliverNotices();
    }

    std::vector<std::string> heardTypes() const {
        std::vector<std::string> types;
        for (const auto& h : heard)
            types.push_back(h.type);
        return types;
    }

    // The messages of the SDK's trace lines, without the tag.
    std::vector<std::string> logLines() const {
        const std::string tag = std::string(Nuvolane::TAG) + " ";
        std::vector<std::string> lines;
        for (const auto& t : traces) {
            if (t.rfind(tag, 0) == 0)
                lines.push_back(t.substr(tag.size()));
        }
        return lines;
    }

    static engine::Runtime::Options headless() {
        engine::Runtime::Options o;
        o.clipsFolder = std::nullopt;
        return o;
    }

    engine::Runtime runtime{headless()};
    engine::EventLoop& loop = runtime.loop();
    std::vector<std::string> traces;
    sim::SdkNativeSide native;
    std::vector<Heard> heard;
};

}  // namespace sdktest

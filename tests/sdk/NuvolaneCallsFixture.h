#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/NativeExtension.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sim/SdkNativeSide.h"

namespace nativeextensions::sdk::testing {

// A fresh loop, a strict simulated native side and the façade on a device whose
// maker string the test chooses; records are cleared once the façade exists.
class NuvolaneCallsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Nuvolane::resetForTests();
        loop_.setTraceSink([this](std::string_view line) { trace_.emplace_back(line); });
        loop_.setClock(std::make_unique<engine::FixedClock>(
            engine::makeLocalDateTime(2024, 3, 4, 5, 6, 7, 89, 60)));
        native_ = std::make_unique<sim::SdkNativeSide>();
        native_->settings().strict = true;
    }
    void TearDown() override {
        Nuvolane::resetForTests();
        native_.reset();
    }

    // Makes the façade on a device with this maker string and forgets what that did.
    Nuvolane& facade(const std::string& maker) {
        Nuvolane::setDeviceMaker(maker);
        Nuvolane& n = Nuvolane::GetInstance();
        forget();
        return n;
    }
    void forget() {
        native_->clearRecords();
        native_->analytics().clear();
        trace_.clear();
    }
    // The log lines that reached the native log, without the tag.
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        const std::string tag = std::string(Nuvolane::TAG) + " ";
        for (const auto& line : native_->nativeLog()) {
            out.push_back(line.rfind(tag, 0) == 0 ? line.substr(tag.size()) : "<untagged> " + line);
        }
        return out;
    }
    // Runs ticks until no notice is left (bounded).
    void settle() {
        for (int i = 0; i < 20 && loop_.pendingNotices() > 0; ++i) {
            loop_.deliverNotices();
        }
    }

    engine::EventLoop loop_;
    std::vector<std::string> trace_;
    std::unique_ptr<sim::SdkNativeSide> native_;
};

}  // namespace nativeextensions::sdk::testing

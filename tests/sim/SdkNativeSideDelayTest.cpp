/*
 * Runs a whole simulated World and counts ticks to find when the consent answers arrive. With a
 * delay of 30, nothing may be heard after 30 ticks, and both answers must be there after the 31st.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NativeExtension.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sim/World.h"

namespace sim {
namespace {

// The consent dialogs answer after the configured number of frames, not before.
TEST(SdkNativeSideDelayTest, ConsentAnswersWaitTheirFramesThenComeInOrder) {
    // Zero is the edge case: tick(0) delivers nothing, and the answers still need one tick.
    for (int delay : {0, 1, 30}) {
        World::Options o;
        o.sdk.consentDelayFrames = delay;
        World w(o);
        w.stage().setFrameRate(50);
        auto ctx = engine::ExtensionContext::createExtensionContext(
            nativeextensions::sdk::Nuvolane::EXTENSION_ID, "");
        ASSERT_TRUE(ctx);
        std::vector<std::string> codes;
        ctx->addListener(engine::StatusEvent::STATUS, engine::ListenerKey::tagged(&codes, 1),
                         [&](engine::Event& e) {
                             codes.push_back(static_cast<engine::StatusEvent&>(e).code());
                         });
        // Both calls are made before any tick, so their answers fall due together and the order of
        // the calls decides the order of the codes.
        ctx->call("ffiCheckAgeGate", true, 16.0);
        ctx->call("ffiCheckPrivacyPolicy", false);
        // Answers reach listeners on the tick after they are posted.
        w.driver().tick(delay);
        EXPECT_TRUE(codes.empty()) << "delay " << delay;
        w.driver().tick(1);
        EXPECT_EQ(codes, (std::vector<std::string>{"AGE_GATE_STATUS", "PRIVACY_POLICY_STATUS"}))
            << "delay " << delay;
        ctx->dispose();
    }
}

}  // namespace
}  // namespace sim

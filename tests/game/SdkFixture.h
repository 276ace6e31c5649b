#pragma once

#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sim/SdkNativeSide.h"
#include "tests/game/GameFixture.h"

namespace game::testing {

// A fresh run on a device of the given maker, with the simulated SDK native side.
class SdkFixture : public GameFixture {
protected:
    explicit SdkFixture(const std::string& maker = "Android") { setMaker(maker); }
    ~SdkFixture() override { resetClassWideState(); }

    static void setMaker(const std::string& maker) {
        nativeextensions::sdk::Nuvolane::setDeviceMaker(maker);
    }
    // Lets every answer that the native side has posted, and every answer that
    // those answers lead to, arrive.
    void settle() {
        for (int i = 0; i < 10 && loop.pendingNotices() > 0; ++i)
            loop.deliverNotices();
    }
    std::vector<std::string> nativeLog() const { return sdk.nativeLog(); }

    sim::SdkNativeSide sdk;
};

}  // namespace game::testing

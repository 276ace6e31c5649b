#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/LocalClock.h"
#include "tests/sdk/SdkWorld.h"

namespace sdktest {

// The SDK started on Android with its helpers in place, the loop's clock fixed at
// NOW_MS, and the start-up's records forgotten.
class CatalogWorld : public SdkWorld {
protected:
    static constexpr double NOW_MS = 1700000000000.0;

    CatalogWorld() {
        engine::LocalDateTime t;
        t = engine::makeLocalDateTime(2023, 11, 14, 22, 13, 20, 0, 0);
        loop.setClock(std::make_unique<engine::FixedClock>(t));
    }

    Nuvolane& start() {
        auto& sdk = listen();
        sdk.Init(false, false, false, 0, false);
        settle();
        forget();
        return sdk;
    }

    void forget() {
        native.clearRecords();
        traces.clear();
        heard.clear();
    }

    // A status from the native side, delivered.
    void status(const std::string& code, std::optional<std::string> level) {
        native.postStatus(code, std::move(level));
        settle();
    }
};

}  // namespace sdktest

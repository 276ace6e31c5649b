#include "sim/ObservedStorageBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MemoryStorageBackend.h"

namespace {

TEST(ObservedStorageBackend, TellsEachObserverOnlyItsOutcome) {
    std::vector<std::string> saved, failed;
    auto observe = [&](sim::ObservedStorageBackend& b) {
        b.setObserver([&](const std::string& slot, std::string_view) { saved.push_back(slot); });
        b.setFailureObserver([&](const std::string& slot, const std::string& why) {
            failed.push_back(slot + ": " + why);
        });
    };

    sim::ObservedStorageBackend good(std::make_shared<engine::MemoryStorageBackend>());
    observe(good);
    good.write("s", "{}");
    EXPECT_EQ(saved, std::vector<std::string>{"s"});
    EXPECT_TRUE(failed.empty());

    saved.clear();
    auto full = std::make_shared<engine::MemoryStorageBackend>();
    full->setFailWrites(true);
    sim::ObservedStorageBackend bad(full);
    observe(bad);
    EXPECT_THROW(bad.write("s", "{}"), engine::StorageError);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(failed, std::vector<std::string>{"s: no space left on device"});
}

}  // namespace

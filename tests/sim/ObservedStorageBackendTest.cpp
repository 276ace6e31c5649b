/*
 * Checks a storage wrapper that passes writes to an inner backend and tells one observer of
 * successes and another of failures. Failures are provoked both by a backend that cannot write and
 * by a slot that refuses its own content before writing.
 */
#include "sim/ObservedStorageBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MemoryStorageBackend.h"
#include "engine/StorageSlot.h"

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
    // The failure observer does not swallow the error: the caller still gets the exception.
    EXPECT_THROW(bad.write("s", "{}"), engine::StorageError);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(failed, std::vector<std::string>{"s: no space left on device"});
}

// A save the slot refuses before it writes (here a value too deep to store) is a
// failed save as much as a failed write.
TEST(ObservedStorageBackend, TellsARefusedSaveAsFailedAndKeepsWhereSlotsWereSetAside) {
    auto inner = std::make_shared<engine::MemoryStorageBackend>();
    // Opening a slot on unreadable content moves that content to "s.corrupt-1", and the wrapper
    // remembers the pair.
    inner->files()["s"] = "not a slot";
    auto observed = std::make_shared<sim::ObservedStorageBackend>(inner);
    std::vector<std::string> failed;
    observed->setFailureObserver([&](const std::string& slot, const std::string& why) {
        failed.push_back(slot + ": " + why);
    });

    engine::StorageSlot slot("s", observed);
    using Kept = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(observed->keptAside(), (Kept{{"s", "s.corrupt-1"}}));
    engine::StorageValue deep = engine::StorageValue::List{};
    // Wraps the empty list 600 times, giving 601 nested lists.
    for (int i = 0; i < 600; ++i)
        deep = engine::StorageValue::List{deep};
    slot.set("deep", deep);
    std::string error;
    EXPECT_FALSE(slot.flush(&error));
    // The observer hears the same text that flush() hands its caller.
    EXPECT_EQ(failed, std::vector<std::string>{"s: " + error});
    // The refused save never reached the inner backend, and setting the old content aside does not
    // count as a write.
    EXPECT_EQ(inner->writeCount(), 0u);
}

}  // namespace

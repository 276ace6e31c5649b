/*
 * Checks that a HandlerSet can take its listeners off again whatever becomes of the event type
 * text passed to add, and that it refuses a target no shared_ptr owns. Removal is tried both
 * through removeAll and through the end of the set's life.
 */
#include "game/HandlerSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Event.h"
#include "engine/EventDispatcher.h"

namespace game {
namespace {

struct Owner {
    int heard = 0;
    void on(engine::Event&) { ++heard; }
};

// Longer than any short-string buffer, so that a freed text is freed memory.
const std::string kType = "aCustomEventTypeLongEnoughToLiveOnTheHeap";

TEST(HandlerSetTest, TheSetKeepsItsOwnCopyOfTheEventType) {
    auto target = std::make_shared<engine::EventDispatcher>();
    Owner owner;
    HandlerSet set;
    {
        std::string type = kType;
        // After this call the text turns from "aCustom..." into "bCustom...", so a set that kept
        // the bare pointer would later look for the wrong type.
        set.add(*target, type.c_str(), &owner, &Owner::on);
        // The caller's text changes in place, then goes.
        type.replace(0, 1, "b");
    }
    ASSERT_TRUE(target->hasEventListener(kType));
    set.removeAll();
    EXPECT_FALSE(target->hasEventListener(kType));
    target->dispatchEvent(engine::Event(kType));
    EXPECT_EQ(owner.heard, 0);
}

TEST(HandlerSetTest, ATypeGivenAsTheTextOfATemporaryIsStillTakenOff) {
    auto target = std::make_shared<engine::EventDispatcher>();
    Owner owner;
    {
        HandlerSet set;
        // The temporary string dies at the end of this statement, while the set lives on to the
        // closing brace and removes the listener there.
        set.add(*target, std::string(kType).c_str(), &owner, &Owner::on);
        ASSERT_TRUE(target->hasEventListener(kType));
    }
    EXPECT_FALSE(target->hasEventListener(kType));
}

TEST(HandlerSetTest, ATargetNotOwnedByASharedPtrIsRefusedAndGetsNoListener) {
    engine::EventDispatcher unowned;
    Owner owner;
    HandlerSet set;
    EXPECT_THROW(set.add(unowned, kType.c_str(), &owner, &Owner::on), std::invalid_argument);
    // The refusal must come before the listener is attached, or the target would keep a handler
    // that the set does not track.
    EXPECT_FALSE(unowned.hasEventListener(kType));
    // The same set still serves shared targets.
    auto shared = std::make_shared<engine::EventDispatcher>();
    set.add(*shared, kType.c_str(), &owner, &Owner::on);
    set.removeAll();
    EXPECT_FALSE(shared->hasEventListener(kType));
}

}  // namespace
}  // namespace game

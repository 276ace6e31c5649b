/*
 * Checks by count that a warmed-up bubbling dispatch takes no heap memory and that building a
 * container of named children takes one allocation per object. Both tests run their work once
 * before the counted scope, so that reusable buffers already have their size, and copy the count
 * out before the scope closes, which keeps the assertions' own allocations out of it.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/MouseEvent.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "tests/engine_alloc/AllocationCount.h"

namespace engine {
namespace {

Runtime::Options withoutClips() {
    Runtime::Options o;
    o.clipsFolder.reset();
    o.frameRate = 50;
    return o;
}

struct Heard {
    long n = 0;
    void on(Event&) { ++n; }
};

TEST(DispatchAllocationTest, ABubblingDispatchAllocatesNothingNestedOrNot) {
    Runtime rt(withoutClips());
    // A chain of 6 containers and a leaf; each container listens. The root's
    // listener dispatches again at the leaf once, so dispatches nest.
    std::vector<std::shared_ptr<Sprite>> chain{std::make_shared<Sprite>()};
    for (int i = 1; i < 6; ++i)
        chain.push_back(chain.back()->addChild(std::make_shared<Sprite>()));
    auto leaf = chain.back()->addChild(std::make_shared<DisplayObject>());
    Heard heard;
    for (auto& c : chain)
        c->addEventListener(MouseEvent::MOUSE_DOWN, &heard, &Heard::on);
    bool nest = true;
    chain.front()->addListener(MouseEvent::MOUSE_DOWN, ListenerKey::tagged(&nest, 1), [&](Event&) {
        if (!nest)
            return;
        // Cleared before the inner dispatch, which bubbles up to this same listener; left set, the
        // two would recurse without end.
        nest = false;
        leaf->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {0, 0}, {0, 0}));
    });
    auto press = [&] {
        nest = true;
        leaf->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {0, 0}, {0, 0}));
    };
    press();  // sizes the path buffer
    const long before = heard.n;
    long allocations = 0;
    {
        test_support::AllocationCount count;
        for (int i = 0; i < 100; ++i)
            press();
        allocations = count.value();
    }
    EXPECT_EQ(allocations, 0);
    // A press makes two dispatches, the outer one and the one nested at the root, and each is
    // heard by all 6 containers: 2 * 6 = 12.
    EXPECT_EQ(heard.n - before, 100 * 12);
}

TEST(DispatchAllocationTest, ABuildAllocatesOncePerObject) {
    Runtime rt(withoutClips());
    // Made ahead of the counted build. The longest, such as "child29", has 7 characters and fits
    // the small-string buffer of the common standard libraries, so copying it needs no heap.
    std::array<std::string, 30> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = "child" + std::to_string(i);
    auto build = [&] {
        auto container = std::make_shared<Sprite>();
        for (const auto& name : names) {
            auto child = std::make_shared<DisplayObject>();
            child->setName(name);
            container->addChild(std::move(child));
        }
        int found = 0;
        for (const auto& name : names)
            found += container->getChildByName(name) != nullptr ? 1 : 0;
        return found;
    };
    build();  // the child lists' buffers are recycled from here on
    long allocations = 0;
    int found = 0;
    {
        test_support::AllocationCount count;
        found = build();
        allocations = count.value();
    }
    EXPECT_EQ(found, 30);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitized build takes every child-list buffer from the heap.
    EXPECT_GE(allocations, 31);
#else
    // 30 children and their container, where make_shared puts each object and its control block
    // into one allocation.
    EXPECT_EQ(allocations, 31);
#endif
}

}  // namespace
}  // namespace engine

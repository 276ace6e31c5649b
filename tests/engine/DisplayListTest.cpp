/*
 * Checks the tree of display objects: the order of children, moves between parents, lookup by
 * name, index and dotted path, coordinates summed over the ancestors, and the settings held by the
 * stage. Tests that need a stage or a loop take them from the fixture's Runtime; the others build
 * detached trees out of named sprites. Child order is compared as a list of names, so one
 * comparison shows both who is in a container and in what order. Ownership runs through shared_ptr
 * while parent() hands out a plain pointer, so several tests pin what it answers after a move, a
 * removal or the end of the parent.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/MovieClip.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "tests/engine/TestRuntime.h"

namespace engine {
namespace {

// gtest makes a new fixture for each test, so children added to the stage of rt and a frame rate
// set on its loop do not carry over into the next test.
class DisplayListTest : public ::testing::Test {
protected:
    Runtime rt{test_support::withoutClips(24)};

    // The sprite comes back detached. The caller's shared_ptr keeps it alive whatever a container
    // later does with it.
    std::shared_ptr<Sprite> named(const std::string& name) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        return s;
    }
    // Goes from index 0 upwards, so the last name belongs to the child on top.
    static std::vector<std::string> names(const DisplayObjectContainer& c) {
        std::vector<std::string> out;
        for (const auto& child : c.children())
            out.push_back(child->name());
        return out;
    }
};

TEST_F(DisplayListTest, DefaultNamesAreUniqueInstanceNumbers) {
    std::set<std::string> seen;
    // Sprite is there twice and mixed with other types: a number counted per type would repeat,
    // and the set would end up smaller than the vector.
    std::vector<std::shared_ptr<DisplayObject>> objects = {
        std::make_shared<Sprite>(), std::make_shared<MovieClip>(), std::make_shared<TextField>(),
        std::make_shared<Bitmap>(), std::make_shared<Sprite>()};
    for (const auto& o : objects) {
        EXPECT_EQ(o->name().rfind("instance", 0), 0u) << o->name();
        // The prefix alone has 8 characters, so a longer name must carry something after it.
        EXPECT_GT(o->name().size(), 8u);
        seen.insert(o->name());
    }
    EXPECT_EQ(seen.size(), objects.size());
}

// One row of the table: act runs on a box that already holds a, b and c and on an empty other; the
// two lists are the names expected in them afterwards, bottom first.
struct OrderCase {
    const char* description;
    std::function<void(Sprite& box, Sprite& other, std::vector<std::shared_ptr<Sprite>>& kids)> act;
    std::vector<std::string> box;
    std::vector<std::string> other;
};

TEST_F(DisplayListTest, AddingPutsOnTopAndMovesAChildFromItsParent) {
    // Each row starts from a, b, c. Adding k[0] again first takes a out of index 0 and then
    // appends it, which gives b, c, a and not a second a.
    const std::vector<OrderCase> cases = {
        {"addChild puts each child on top", [](auto&, auto&, auto&) {}, {"a", "b", "c"}, {}},
        {"adding a child again moves it to the top",
         [](Sprite& box, Sprite&, auto& k) { box.addChild(k[0]); },
         {"b", "c", "a"},
         {}},
        {"addChildAt inserts at the index",
         [](Sprite& box, Sprite&, auto& k) { box.addChildAt(k[2], 0); },
         {"c", "a", "b"},
         {}},
        {"adding to another parent takes it from the first",
         [](Sprite&, Sprite& other, auto& k) { other.addChild(k[1]); },
         {"a", "c"},
         {"b"}},
        {"removeChildAt takes the child at the index",
         [](Sprite& box, Sprite&, auto&) { box.removeChildAt(1); },
         {"a", "c"},
         {}},
        {"removeChild takes the given child",
         [](Sprite& box, Sprite&, auto& k) { box.removeChild(k[0]); },
         {"b", "c"},
         {}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.description);
        auto box = named("box");
        auto other = named("other");
        std::vector<std::shared_ptr<Sprite>> kids = {named("a"), named("b"), named("c")};
        for (auto& k : kids)
            box->addChild(k);
        tc.act(*box, *other, kids);
        EXPECT_EQ(names(*box), tc.box);
        EXPECT_EQ(names(*other), tc.other);
        for (const auto& k : kids) {
            // The expected parent is worked out from where the child is found now. A child in
            // neither container must have a null parent, as a has after removeChild(k[0]).
            const DisplayObjectContainer* expected =
                box->contains(k.get()) ? box.get()
                                       : (other->contains(k.get()) ? other.get() : nullptr);
            EXPECT_EQ(k->parent(), expected) << k->name();
        }
    }
}

TEST_F(DisplayListTest, MisuseThrows) {
    auto box = named("box");
    auto inner = named("inner");
    auto stranger = named("stranger");
    box->addChild(inner);
    EXPECT_THROW(box->removeChild(stranger), std::invalid_argument);
    // The one child sits at index 0, so 1 is the first index without a child.
    EXPECT_THROW(box->removeChildAt(1), std::out_of_range);
    EXPECT_THROW(box->getChildAt(1), std::out_of_range);
    // With inner as the one child, inserting at 2 would leave a gap at 1.
    EXPECT_THROW(box->addChildAt(stranger, 2), std::out_of_range);
    // box is an ancestor of inner. Accepting it would close a ring, and a walk up the parents
    // would then never end.
    EXPECT_THROW(inner->addChild(box), std::invalid_argument);
    EXPECT_THROW(box->addChild(box), std::invalid_argument);
    EXPECT_THROW(box->addChild(std::shared_ptr<Sprite>()), std::invalid_argument);
    // The refused calls must leave the list as it was, with no child added or dropped before the
    // throw.
    EXPECT_EQ(names(*box), (std::vector<std::string>{"inner"}));
}

TEST_F(DisplayListTest, LookupsByNameIndexAndPath) {
    auto root = named("root");
    // addChild hands back the child it was given, so the tree can be built from the top down.
    auto panel = root->addChild(named("panel"));
    auto button = panel->addChild(std::make_shared<MovieClip>(3));
    button->setName("button");
    auto label = button->addChild(std::make_shared<TextField>());
    label->setName("label");
    auto twin = root->addChild(named("panel"));  // a second of the same name: not found by name

    EXPECT_EQ(root->getChildByName("panel"), panel);
    EXPECT_EQ(root->getChildByName("nothing"), nullptr);
    EXPECT_EQ(root->getChildAt(1), twin);
    EXPECT_EQ(root->getChildIndex(twin.get()), 1u);
    EXPECT_EQ(root->numChildren(), 2u);
    EXPECT_EQ(root->findByPath("panel.button.label"), label);
    EXPECT_EQ(root->findByPath("panel.missing.label"), nullptr);
    // The path goes one step past label: the answer is null, as for a step missing in the middle.
    EXPECT_EQ(root->findByPath("panel.button.label.deeper"), nullptr);
    EXPECT_EQ(root->child<TextField>("panel.button.label"), label);
    EXPECT_EQ(root->child<MovieClip>("panel.button")->totalFrames(), 3);
    // A try block, because the message is checked too: it must name the whole path asked for. FAIL
    // returns from the test without throwing, so the handler below cannot swallow it.
    try {
        root->child<MovieClip>("panel.button.nope");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("panel.button.nope"), std::string::npos) << e.what();
    }
    // The object is there but is a MovieClip. child throws for a wrong type as it does for a
    // missing one, where findByPath answers null.
    EXPECT_THROW(root->child<TextField>("panel.button"), std::runtime_error);
    EXPECT_TRUE(root->contains(label.get()));
    // A container counts as containing itself.
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_FALSE(panel->contains(twin.get()));
}

TEST_F(DisplayListTest, ARemovedClipStaysUsableWhileReferenced) {
    auto layer = rt.stage().addChild(named("layer"));
    std::shared_ptr<MovieClip> clip = MovieClip::create(5);
    layer->addChild(clip);
    EXPECT_EQ(clip->stage(), &rt.stage());
    // Watches the clip without keeping it alive, so the end of the test can tell whether anything
    // else still holds it.
    std::weak_ptr<MovieClip> weak = clip;
    int heard = 0;
    clip->addListener("ping", ListenerKey::tagged(&heard, 1), [&](Event&) { ++heard; });
    layer->removeChild(clip);
    EXPECT_EQ(clip->stage(), nullptr);
    clip->gotoAndStop(4);
    clip->dispatchEvent(Event("ping"));
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(heard, 1);
    // This was the last reference the test held. Expiry shows that neither the former parent nor
    // the registered listener kept another.
    clip.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(DisplayListTest, ABitmapMovesToAnotherParentAndTakesNoPresses) {
    auto first = named("first");
    auto second = named("second");
    // 2 by 3 pixels at four bytes each make a buffer of 24 bytes.
    auto icon = std::make_shared<Bitmap>(
        std::make_shared<BitmapData>(2, 3, std::vector<std::uint8_t>(2 * 3 * 4)));
    EXPECT_EQ(icon->width(), 2);
    EXPECT_EQ(icon->height(), 3);
    first->addChild(icon);
    // There is no removeChild before this: the second add itself must take the icon out of first.
    second->addChild(icon);
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_EQ(icon->parent(), second.get());
    EXPECT_FALSE(icon->mouseEnabled());
}

TEST_F(DisplayListTest, ChildrenOutliveADestroyedParent) {
    auto child = named("child");
    {
        // This is the one owner of the parent, so the end of the block destroys it while child
        // lives on. The child's parent pointer must be cleared by then, or stage() would walk into
        // freed memory.
        auto parent = named("parent");
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
}

TEST_F(DisplayListTest, CoordinatesAddUpTheAncestors) {
    auto a = rt.stage().addChild(named("a"));
    a->setX(100);
    a->setY(50);
    auto b = a->addChild(named("b"));
    b->setX(-10);
    b->setY(5);
    b->setWidth(20);
    b->setHeight(10);
    // x is 1 - 10 + 100 = 91 and y is 2 + 5 + 50 = 57. The width and height set above do not scale
    // the point.
    EXPECT_EQ(b->localToGlobal({1, 2}), (Point{91, 57}));
    EXPECT_EQ(b->globalToLocal({91, 57}), (Point{1, 2}));
    // The centre is in stage coordinates: b starts at (90, 55), and half of 20 by 10 is added.
    EXPECT_EQ(b->centre(), (Point{100, 60}));
    // The path starts below the stage, which adds no part of its own.
    EXPECT_EQ(b->path(), "a.b");
}

TEST_F(DisplayListTest, TheStageHoldsItsSettingsAndTheLoopsFrameRate) {
    Stage& stage = rt.stage();
    // The rate is one value seen from two sides: set on the stage it shows in the loop, and the
    // other way round. Zero is accepted as it is.
    stage.setFrameRate(50);
    EXPECT_EQ(rt.loop().frameRate(), 50);
    rt.loop().setFrameRate(0);
    EXPECT_EQ(stage.frameRate(), 0);
    EXPECT_EQ(stage.quality(), Stage::QUALITY_HIGH);
    stage.setQuality(Stage::QUALITY_LOW);
    EXPECT_EQ(stage.quality(), "low");
    stage.setShowDefaultContextMenu(false);
    stage.setStageFocusRect(false);
    stage.setTabChildren(false);
    EXPECT_FALSE(stage.showDefaultContextMenu());
    EXPECT_FALSE(stage.stageFocusRect());
    EXPECT_FALSE(stage.tabChildren());
    EXPECT_EQ(stage.fullScreenWidth(), 1280);
    EXPECT_EQ(stage.fullScreenHeight(), 720);
    EXPECT_EQ(Stage::current(), &stage);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The build says whether it runs under AddressSanitizer (tests/CMakeLists.txt reads
// it from the build's own flags, whichever compiler); the engine must tell it from
// the compiler alone, gcc's form and clang's.
#if defined(G77_BUILT_WITH_ASAN)
constexpr bool kBuiltWithAsan = true;
#else
constexpr bool kBuiltWithAsan = false;
#endif

// AddressSanitizer notices the use of a buffer once it is back on the heap. A buffer kept for
// reuse would hide such an access, so recycling must be off in that build and on in the others.
TEST(ChildBufferTest, ChildListsTakeEveryBufferFromTheHeapUnderAddressSanitizer) {
    EXPECT_EQ(detail::recyclesChildBuffers(), !kBuiltWithAsan);
}

}  // namespace
}  // namespace engine

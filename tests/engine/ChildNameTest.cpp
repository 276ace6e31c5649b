// Names and indices of children: default names kept as numbers until read, found
// by getChildByName as their text; the first child in order with a name wins;
// indices follow every insertion and removal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "tests/engine/OneByteTwins.h"
#include "tests/engine/TestRuntime.h"

namespace engine {
namespace {

class ChildNameTest : public ::testing::Test {
protected:
    Runtime rt{test_support::withoutClips(24)};
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();

    std::shared_ptr<DisplayObject> add(const std::string& name = {}) {
        auto o = std::make_shared<DisplayObject>();
        if (!name.empty())
            o->setName(name);
        return box->addChild(std::move(o));
    }
};

TEST_F(ChildNameTest, DefaultNamesAreFoundAsTheirTextBeforeAndAfterItIsRead) {
    auto unread = add();
    auto read = add();
    const std::string readName = read->name();
    // The numbers run on: the second object's is one more than the first's.
    const std::string unreadName = unread->name();
    EXPECT_EQ(std::stoul(readName.substr(8)), std::stoul(unreadName.substr(8)) + 1);
    EXPECT_EQ(box->getChildByName(readName), read);
    EXPECT_EQ(box->getChildByName(unreadName), unread);
    auto third = add();
    const std::string thirdText = "instance" + std::to_string(std::stoul(readName.substr(8)) + 1);
    EXPECT_EQ(box->getChildByName(thirdText), third);  // its text never read
    EXPECT_EQ(third->name(), thirdText);
}

TEST_F(ChildNameTest, OnlyTheExactTextOfADefaultNameFindsIt) {
    auto o = add();
    const std::string text = o->name();
    const std::string number = text.substr(8);
    for (const std::string& other : std::vector<std::string>(
             {"instance0" + number, "Instance" + number, "instance" + number + "0", "instance",
              "instance-" + number, number, "instance" + number + " "}))
        EXPECT_EQ(box->getChildByName(other), nullptr) << other;
    EXPECT_EQ(box->getChildByName(text), o);
}

TEST_F(ChildNameTest, ANameSetLaterReplacesTheDefaultOne) {
    auto o = add();
    const std::string old = o->name();
    o->setName("ok");
    EXPECT_EQ(box->getChildByName(old), nullptr);
    EXPECT_EQ(box->getChildByName("ok"), o);
    // A name that looks like a default one is an ordinary name.
    auto p = add("instance5");
    EXPECT_EQ(box->getChildByName("instance5"), p);
    p->setName("");
    EXPECT_EQ(p->name(), "");
    EXPECT_EQ(box->getChildByName(""), p);
}

TEST_F(ChildNameTest, TheFirstChildInOrderWithTheNameWins) {
    auto a = add("same");
    auto b = add("same");
    add("other");
    EXPECT_EQ(box->getChildByName("same"), a);
    box->addChildAt(b, 0);
    EXPECT_EQ(box->getChildByName("same"), b);
    box->removeChild(b.get());
    EXPECT_EQ(box->getChildByName("same"), a);
    // Texts that share a hash bucket or a prefix do not match one another.
    for (int i = 0; i < 200; ++i)
        add("n" + std::to_string(i));
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(box->getChildByName("n" + std::to_string(i))->name(), "n" + std::to_string(i));
    EXPECT_EQ(box->getChildByName("n200"), nullptr);
}

TEST_F(ChildNameTest, IndicesFollowInsertionsAndRemovals) {
    std::vector<std::shared_ptr<DisplayObject>> kids;
    for (int i = 0; i < 5; ++i)
        kids.push_back(add("k" + std::to_string(i)));
    box->addChildAt(kids[4], 0);  // k4 k0 k1 k2 k3
    box->removeChildAt(2);        // k4 k0 k2 k3
    box->addChild(kids[0]);       // k4 k2 k3 k0
    auto other = std::make_shared<Sprite>();
    other->addChild(kids[3]);  // moved out: k4 k2 k0
    const std::vector<std::shared_ptr<DisplayObject>> want = {kids[4], kids[2], kids[0]};
    ASSERT_EQ(box->numChildren(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(box->getChildIndex(want[i].get()), i);
        EXPECT_EQ(box->getChildAt(i), want[i]);
    }
    EXPECT_EQ(other->getChildIndex(kids[3].get()), 0u);
    EXPECT_THROW(box->getChildIndex(kids[1].get()), std::invalid_argument);
    EXPECT_THROW(box->removeChild(kids[3].get()), std::invalid_argument);
    EXPECT_THROW(box->getChildIndex(nullptr), std::invalid_argument);
    box->removeChild(kids[2].get());
    EXPECT_EQ(box->getChildIndex(kids[0].get()), 1u);
    // Lookup follows names changed after the moves, in and out of the list.
    kids[0]->setName("renamed");
    kids[2]->setName("k4");
    box->addChildAt(kids[2], 0);  // k4(kids[2]) k4 renamed
    EXPECT_EQ(box->getChildByName("renamed"), kids[0]);
    EXPECT_EQ(box->getChildByName("k0"), nullptr);
    EXPECT_EQ(box->getChildByName("k4"), kids[2]);
    kids[2]->setName("k2");
    EXPECT_EQ(box->getChildByName("k4"), kids[4]);
    EXPECT_EQ(box->getChildByName("k2"), kids[2]);
}

// Names with a byte changed at every position (the words a short name is
// compared by cover each byte).
TEST_F(ChildNameTest, NamesThatDifferInOneByteAreToldApart) {
    for (const auto& [name, twin] : test_support::oneByteTwins(5)) {
        SCOPED_TRACE(name + " / " + twin);
        box = std::make_shared<Sprite>();
        auto own = add(name);
        EXPECT_EQ(box->getChildByName(twin), nullptr);
        auto other = add(twin);
        EXPECT_EQ(box->getChildByName(name), own);
        EXPECT_EQ(box->getChildByName(twin), other);
    }
}

TEST_F(ChildNameTest, ALookupsAnswerStaysValidWhateverTheListDoesWhileTheChildLives) {
    auto a = add("a");
    // Kept the natural way, across additions that grow the list many times over
    // (a reference into the list would be read freed) and a removal before it.
    const auto& found = box->getChildByName("a");
    auto before = box->addChildAt(std::make_shared<DisplayObject>(), 0);
    for (int i = 0; i < 100; ++i)
        add("n" + std::to_string(i));
    box->removeChild(before.get());
    ASSERT_TRUE(found);
    EXPECT_EQ(found, a);
    EXPECT_EQ(found->name(), "a");
    EXPECT_EQ(found->parent(), box.get());
    EXPECT_EQ(box->getChildByName("b"), nullptr);
    EXPECT_FALSE(box->getChildByName("b"));
    // Made a shared_ptr, it keeps the child once the list lets it go.
    std::shared_ptr<DisplayObject> kept = box->getChildByName("a");
    a.reset();
    box->removeChildAt(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name(), "a");
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(box->getChildByName("a"), nullptr);
    EXPECT_EQ(box->getChildByName("a").share(), nullptr);
}

}  // namespace
}  // namespace engine

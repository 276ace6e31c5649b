/*
 * Checks that the factory builds a level for each class number that has a maker, and returns null
 * for other numbers. The maker table is shared by the whole process, so a test that changes it
 * must restore it.
 */
#include "game/levels/LevelFactory.h"

#include <gtest/gtest.h>

#include "tests/game/StageFixture.h"

namespace game::levels {
namespace {

class LevelFactoryTest : public testing::StageFixture {};

TEST_F(LevelFactoryTest, EveryShippedClassMakesItsLevelOnTheLayerAndItsDestroyTakesItOff) {
    int shipped = 0;
    for (std::int32_t n = 1; n <= LevelFactory::CLASSES; ++n) {
        if (!LevelFactory::has(n))
            continue;
        ++shipped;
        auto level = LevelFactory::make(n, layer1);
        ASSERT_NE(level, nullptr) << n;
        ASSERT_EQ(layer1->numChildren(), 1u) << n;
        EXPECT_EQ(layer1->getChildAt(0), level->picture()) << n;
        tick(5);
        level->destroy();
        EXPECT_EQ(layer1->numChildren(), 0u) << n;
    }
    EXPECT_TRUE(LevelFactory::has(1));
    // Keeps the test from passing when the loop skips every number.
    EXPECT_GE(shipped, 1);
}

TEST_F(LevelFactoryTest, AClassNumberWithoutAMakerOrOutOfRangeMakesNothing) {
    for (std::int32_t n : {0, -1, 21, 1000})
        EXPECT_EQ(LevelFactory::make(n, layer1), nullptr) << n;
    // A null maker unregisters class 1; the reset below puts it back for later tests.
    LevelFactory::set(1, nullptr);
    EXPECT_FALSE(LevelFactory::has(1));
    EXPECT_EQ(LevelFactory::make(1, layer1), nullptr);
    EXPECT_EQ(layer1->numChildren(), 0u);
    LevelFactory::resetForTests();
    EXPECT_TRUE(LevelFactory::has(1));
}

}  // namespace
}  // namespace game::levels

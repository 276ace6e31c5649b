#include "game/AllReklama.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/game/GameFixture.h"

namespace game {
namespace {

class AllReklamaTest : public testing::GameFixture {};

TEST_F(AllReklamaTest, AFallbackIdIsFourGroupsOfTwoDigitsAndTwoLetters) {
    const std::regex shape("[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}-[1-9]{2}[a-z]{2}");
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(std::regex_match(AllReklama::CREATE_SYMBOLS(), shape));
}

TEST_F(AllReklamaTest, TheExtremeDrawsGiveTheFirstAndLastCharacters) {
    scriptRandom({0.0});
    EXPECT_EQ(AllReklama::CREATE_SYMBOLS(), "11aa-11aa-11aa-11aa");
    scriptRandom({0.99999999});
    EXPECT_EQ(AllReklama::CREATE_SYMBOLS(), "99zz-99zz-99zz-99zz");
}

TEST_F(AllReklamaTest, WithoutTheSdkEachFallbackIdIsMadeOnceAndTheTwoAreDrawnApart) {
    const std::string user = AllReklama::RETURN_USERID();
    EXPECT_EQ(AllReklama::RETURN_USERID(), user);
    const std::string device = AllReklama::RETURN_DEVICEID();
    EXPECT_NE(device, user);
    EXPECT_EQ(AllReklama::RETURN_DEVICEID(), device);
    EXPECT_EQ(user.size(), 19u);
}

}  // namespace
}  // namespace game

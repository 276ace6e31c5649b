/*
 * Checks the form of the game's service ids and that the terms-of-use address is the same in every
 * language. The iOS ids are compared in full, as the app identifier plus a last part in array
 * order, while the Android ones are checked just for their length and for being distinct.
 */
#include "game/All_Constants.h"

#include <gtest/gtest.h>

#include <set>

#include <string>

#include "game/PhisicConstants.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

class AllConstantsTest : public testing::GameFixture {};

TEST_F(AllConstantsTest, EveryIdHasTheShapeItsServiceIssues) {
    const std::string prefix = std::string(All_Constants::APP_IDENTIFIER) + ".";
    const char* lastParts[] = {"1level",  "8levels",   "16levels",    "19levels", "jrloser",
                               "mrloser", "kmrguru",   "secretlevel", "scream",   "blur",
                               "sock",    "lightning", "fireman"};
    EXPECT_EQ(std::string(All_Constants::FOR_INIT_GAME_CENTER), prefix + "highscore");
    EXPECT_EQ(std::string(All_Constants::FOR_INIT_GOOGLE_GAMES).size(), 18u);
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(All_Constants::ACH_STRING_IOS[i], prefix + lastParts[i]) << i;
        EXPECT_EQ(std::string(All_Constants::ACH_STRING_AND[i]).size(), 18u) << i;
    }
    // A set drops duplicates, so 13 entries mean that no id was entered twice, which the length
    // check alone would let through.
    std::set<std::string> android(All_Constants::ACH_STRING_AND.begin(),
                                  All_Constants::ACH_STRING_AND.end());
    EXPECT_EQ(android.size(), 13u);
}

TEST_F(AllConstantsTest, TheTermsOfUseAreTheSameInEveryLanguage) {
    const std::string first = All_Constants::RETURN_TERM_OF_USE();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.rfind("https://", 0), 0u);
    for (int lang = 0; lang < PhisicConstants::LANGUAGES; ++lang) {
        PhisicConstants::LANGUAGE_GAME = lang;
        EXPECT_EQ(All_Constants::RETURN_TERM_OF_USE(), first);
    }
}

}  // namespace
}  // namespace game

/*
 * Checks which address the game opens for its social, paired and rating links, with a LinkOpener
 * that records addresses in call order instead of starting an app. IS_IOS is read at the moment of
 * the click, so the tests switch it between calls and compare the whole recorded list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LinkOpener.h"
#include "game/All_Constants.h"
#include "game/PhisicConstants.h"
#include "game/SocialThings.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using P = PhisicConstants;
using Links = std::vector<std::string>;

// A headless opener: links are only recorded.
class LinksTest : public testing::GameFixture {
protected:
    engine::LinkOpener opener;
};

TEST_F(LinksTest, TheSocialButtonsOpenTheirPagesOnBothPlatforms) {
    for (bool ios : {false, true}) {
        P::IS_IOS = ios;
        P::CLICK_FACEBOOK();
        P::CLICK_TWITTER();
    }
    const Links page = {All_Constants::FACEBOOK_LINK, All_Constants::TWITTER_LINK};
    EXPECT_EQ(opener.opened(), (Links{page[0], page[1], page[0], page[1]}));
}

TEST_F(LinksTest, ALinkPairOpensThePlatformsLink) {
    // This first call relies on the platform flag's start value, which counts as Android, so the
    // second address of the pair is opened.
    P::SSSYLKA("itms-apps://apps.example.com/1", "market://details?id=com.example.one");
    P::IS_IOS = true;
    P::SSSYLKA("itms-apps://apps.example.com/1", "market://details?id=com.example.one");
    EXPECT_EQ(opener.opened(),
              (Links{"market://details?id=com.example.one", "itms-apps://apps.example.com/1"}));
}

TEST_F(LinksTest, TheRatingLinkOpensTheStorePageOnAndroidOnly) {
    P::IS_IOS = true;
    SocialThings::MAKE_RAITING();
    EXPECT_TRUE(opener.opened().empty());
    P::IS_IOS = false;
    SocialThings::MAKE_RAITING();
    // The list holds one link after two calls, so the iOS call left nothing behind.
    EXPECT_EQ(opener.opened(), (Links{"market://details?id=com.example.game77"}));
    EXPECT_FALSE(SocialThings::RET_DID_RATING());
}

}  // namespace
}  // namespace game

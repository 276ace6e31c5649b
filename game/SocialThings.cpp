/*
 * Builds the app's store address from its package id and opens it through the link opener, except
 * on iOS.
 */
#include "game/SocialThings.h"

#include "engine/LinkOpener.h"
#include "game/All_Constants.h"
#include "game/PhisicConstants.h"

namespace game {

std::string SocialThings::storeLink() {
    return std::string("market://details?id=") + All_Constants::APP_IDENTIFIER;
}

void SocialThings::MAKE_RAITING() {
    if (!PhisicConstants::IS_IOS)
        engine::LinkOpener::require().open(storeLink());
}

}  // namespace game

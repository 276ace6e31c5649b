#pragma once

#include <string>

namespace game {

// This app's page in the Android store, for the rate button.
class SocialThings {
public:
    static std::string storeLink();  // "market://details?id=" + the app's package id

    // Opens the store page on Android; on iOS nothing happens.
    static void MAKE_RAITING();
    // The game never records that the player has rated it.
    static bool RET_DID_RATING() { return false; }
    // Hook run once when consent arrives; nothing to do in this build.
    static void init() {}
};

}  // namespace game

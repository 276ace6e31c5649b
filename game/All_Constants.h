#pragma once

#include <array>
#include <string>

namespace game {

// What ties the game to outside services: score-service ids, social pages and the
// terms of use. These are placeholders of the right shapes; the real values come
// from the services' and the stores' consoles and are set here, in one place.
class All_Constants {
public:
    // The app's reverse-domain identifier; the store package id and every Game
    // Center id are built on it.
    static constexpr const char* APP_IDENTIFIER = "com.example.game77";

    // Play-games ids are opaque 18-character texts issued by the service.
    static constexpr const char* FOR_INIT_GOOGLE_GAMES = "G77LEADERBOARD0001";
    static constexpr const char* FOR_INIT_GAME_CENTER = "com.example.game77.highscore";

    // A second pair of leaderboard ids for test builds (TEST_OR_FINAL(true)).
    static constexpr const char* TEST_GOOGLE_GAMES = "G77LEADERBOARDTEST";
    static constexpr const char* TEST_GAME_CENTER = "com.example.game77.test.highscore";

    // Achievement ids by index; index n names the same achievement on both services.
    static constexpr std::array<const char*, 13> ACH_STRING_IOS = {
        "com.example.game77.1level",   "com.example.game77.8levels",
        "com.example.game77.16levels", "com.example.game77.19levels",
        "com.example.game77.jrloser",  "com.example.game77.mrloser",
        "com.example.game77.kmrguru",  "com.example.game77.secretlevel",
        "com.example.game77.scream",   "com.example.game77.blur",
        "com.example.game77.sock",     "com.example.game77.lightning",
        "com.example.game77.fireman",
    };
    static constexpr std::array<const char*, 13> ACH_STRING_AND = {
        "G77ACHIEVEMENT0000", "G77ACHIEVEMENT0001", "G77ACHIEVEMENT0002", "G77ACHIEVEMENT0003",
        "G77ACHIEVEMENT0004", "G77ACHIEVEMENT0005", "G77ACHIEVEMENT0006", "G77ACHIEVEMENT0007",
        "G77ACHIEVEMENT0008", "G77ACHIEVEMENT0009", "G77ACHIEVEMENT0010", "G77ACHIEVEMENT0011",
        "G77ACHIEVEMENT0012",
    };

    static constexpr const char* FACEBOOK_LINK = "https://social.example.com/game77-series";
    static constexpr const char* TWITTER_LINK = "https://microblog.example.com/game77-series";

    // The publisher group's terms of use: one address for every language.
    static std::string RETURN_TERM_OF_USE() { return "https://www.example.com/terms-of-use"; }

    // Start-up hook; nothing to prepare in this build.
    static void PRESTART_CHANGES() {}
};

}  // namespace game

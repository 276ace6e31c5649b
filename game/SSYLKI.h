#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Bitmap;
class Event;
}  // namespace engine

namespace game {

// Links: the store pages of the series' fifteen sibling games, the more-games
// list of four slots filled from the remote configuration with icons loaded one
// at a time through the SDK, and the date switch.
class SSYLKI {
public:
    using Text = std::optional<std::string>;

    // One store-link pair: the iOS link ("itms-apps") and the Android link ("market").
    struct StoreLink {
        const char* iOS;
        const char* android;
    };
    static constexpr int GAMES = 15;
    static const StoreLink& storeLink(int game);  // 1 to 15

    // One more-games slot; a member that the configuration lacks is empty (nullopt).
    struct MoreAppsSlot {
        Text MoreAppsLinkAndroid;
        Text MoreAppsLinkiOS;
        Text MoreAppsIconUrl;
        Text MoreAppsLabel;
    };
    static constexpr int SLOTS = 4;
    static std::array<MoreAppsSlot, SLOTS> MoreApps;  // slot n is MoreApps[n - 1]

    // Each slot's icon (null until one has loaded); an update of the list keeps
    // the icons until their slots' new ones arrive.
    static std::array<std::shared_ptr<engine::Bitmap>, SLOTS> MoreAppsBitmap;

    // The slot whose icon is being loaded; 5 once the chain has ended.
    static inline std::int32_t imgIndex = 1;
    static inline bool ZORBULIN_BOO = false;

    // Opener k opens store-link pair k for the platform.
    static void KMR_GAME_1();
    static void KMR_GAME_2();
    static void KMR_GAME_3();
    static void KMR_GAME_4();
    static void KMR_GAME_5();
    static void KMR_GAME_6();
    static void KMR_GAME_7();
    static void KMR_GAME_8();
    static void KMR_GAME_9();
    static void KMR_GAME_10();
    static void KMR_GAME_11();
    static void KMR_GAME_12();
    static void KMR_GAME_13();
    static void KMR_GAME_14();
    static void KMR_GAME_15();

    // The iOS link on a device whose maker string contains "iOS", else the Android
    // link; an empty or missing link opens nothing.
    static void ALL_LINKS(const Text& iosLink, const Text& androidLink);

    // Listens on the SDK façade for the picture events of the icon chain.
    static void attachListeners();
    // Refills the four slots from the "MoreAppsData" text and restarts the icon
    // chain when it holds an array of at least four elements; anything else
    // changes nothing.
    static void updateMoreAppsFromGameConfig(const Text& moreAppsData);
    // Sends the widget milestone with slot n's label, then opens slot n's link.
    static void openMoreAppsLink(std::int32_t n);
    // The date switch, from the local date: on after 2019, and from September on
    // in any year up to 2019.
    static void KOSTRY_RIABIN();

    static void resetForTests();

private:
    static void openGame(int game);
    static void loadImages();
    static void nextImage();
    static void onIconLoaded(engine::Event& e);
};

}  // namespace game

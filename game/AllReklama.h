#pragma once

#include <optional>
#include <string>

namespace game {

// The game's one client of the publisher SDK: start-up with the consent chain,
// the consent flag, the privacy settings, analytics, the more-games hand-over and
// the ids shown in the settings panel. Every step that reaches the SDK first asks
// whether the device is supported and does nothing otherwise.
class AllReklama {
public:
    // The player's consent as the SDK reported it; set once, never cleared, not saved.
    static inline bool STATUS_FOR_ALL_LIBRARIES = false;

    // Adds the three SDK listeners and starts the SDK's consent chain with the
    // external ids of the game's settings. A failure of the bridge is traced and
    // leaves the game as on a device without the SDK: consent never comes.
    static void INITIALISATION();
    static void Privacy_Main_Menu_Function();

    static void LEVEL_START(const std::string& level);
    static void LEVEL_COMPLETE(const std::string& level);
    static void LEVEL_FAILED(const std::string& level);
    static void OTHER_EVENTS(const std::string& name);

    // The SDK's id when it has one (an empty id counts), else a fallback made once
    // per run.
    static std::string RETURN_USERID();
    static std::string RETURN_DEVICEID();
    // Four groups of two digits 1-9 and two letters a-z, joined by "-".
    static std::string CREATE_SYMBOLS();

    static void resetForTests();

private:
    static inline std::string _userID;
    static inline std::string _deviceID;
};

}  // namespace game

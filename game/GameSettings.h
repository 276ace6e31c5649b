#pragma once

#include <string>

#include "engine/Json.h"

namespace game {

// The game's own settings file (assets/game-settings.json): values that belong to
// the publishing setup rather than to the code, such as the external-id pair that
// the SDK is started with. Read once, on first use.
class GameSettings {
public:
    // The settings file; the runner or a test may point it elsewhere before first use.
    static std::string path();
    static void setPath(std::string path);

    // The "externalIds" object handed to the SDK's start-up, or null when the file
    // cannot be read or holds no such object (traced once).
    static engine::json::Value externalIds();

    static void resetForTests();

private:
    static const engine::json::Value& settings();
};

}  // namespace game

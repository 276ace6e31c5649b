#pragma once

namespace engine {
class Library;
}

namespace game {

// Binds the game core's clip classes to their symbols, and the language-clip and
// platform-clip behaviours to their names, so that manifests can use them.
class GameClips {
public:
    static void registerAll(engine::Library& library);
};

}  // namespace game

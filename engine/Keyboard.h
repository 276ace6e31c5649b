#pragma once

#include <cstdint>

namespace engine {

// Key codes of the phone keys the game meets, as KeyboardEvent::keyCode() carries
// them. The numbers are fixed: game code and the drivers compare them as they are.
struct Keyboard {
    static constexpr std::uint32_t BACK = 16777238;
    static constexpr std::uint32_t MENU = 16777234;
    static constexpr std::uint32_t SEARCH = 16777247;
};

}  // namespace engine

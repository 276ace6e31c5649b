#pragma once

#include <cstdint>
#include <memory>

#include "engine/DisplayObjectContainer.h"
#include "game/levels/AllLevels.h"

namespace game::levels {

// Makes the level of a class number (1 to 20, the n of Level6(50+n)). Each level
// class has one line in the table of LevelFactory.cpp; a class number without a
// maker is a level not built yet, which the level run never starts.
class LevelFactory {
public:
    using Maker = std::shared_ptr<AllLevels> (*)(std::shared_ptr<engine::DisplayObjectContainer>);

    static constexpr std::int32_t CLASSES = 20;

    static bool has(std::int32_t classNumber);
    // A new level of the class on the layer, or null when there is no maker for it.
    static std::shared_ptr<AllLevels> make(std::int32_t classNumber,
                                           std::shared_ptr<engine::DisplayObjectContainer> layer);
    // Replaces the maker of a class number (null takes it away); for tests.
    static void set(std::int32_t classNumber, Maker maker);

    // The table of the shipped level classes again.
    static void resetForTests();
};

}  // namespace game::levels

/*
 * Holds one conflicted game state as two texts, mapped to JSON by fields().
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::userdata {

// One game state of a merge-conflict side.
class ConflictedGameStateObjectData : public Record<ConflictedGameStateObjectData> {
public:
    Text access;
    Text data;

    // ConflictedGameStateData lists these records under "gameStates", so both keys here apply to
    // each element of that list.
    static constexpr auto fields() {
        return std::tuple{standard("access", &ConflictedGameStateObjectData::access),
                          standard("data", &ConflictedGameStateObjectData::data)};
    }
};

}  // namespace nativeextensions::sdk::data::userdata

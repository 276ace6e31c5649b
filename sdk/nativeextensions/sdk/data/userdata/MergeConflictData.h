/*
 * Joins the player data, game states and metadata of one conflict side into a single record, with
 * each part a nested record that maps its own keys.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedGameStateData.h"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedPlayerData.h"
#include "sdk/nativeextensions/sdk/data/userdata/MetaData.h"

namespace nativeextensions::sdk::data::userdata {

// One side of a user-data merge conflict.
class MergeConflictData : public Record<MergeConflictData> {
public:
    Nested<ConflictedPlayerData> playerData;
    Nested<ConflictedGameStateData> gameState;
    Nested<MetaData> metaData;

    // A new part needs both a member and an entry here, since this tuple is what names the keys.
    static constexpr auto fields() {
        return std::tuple{standard("playerData", &MergeConflictData::playerData),
                          standard("gameState", &MergeConflictData::gameState),
                          standard("metaData", &MergeConflictData::metaData)};
    }
};

}  // namespace nativeextensions::sdk::data::userdata

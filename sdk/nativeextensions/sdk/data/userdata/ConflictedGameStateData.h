#pragma once

#include <vector>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedGameStateObjectData.h"

namespace nativeextensions::sdk::data::userdata {

// The game states of a merge-conflict side; the list is never null.
class ConflictedGameStateData : public Record<ConflictedGameStateData> {
public:
    List<ConflictedGameStateObjectData> gameStates = std::vector<ConflictedGameStateObjectData>{};

    static constexpr auto fields() {
        return std::tuple{standard("gameStates", &ConflictedGameStateData::gameStates)};
    }
};

}  // namespace nativeextensions::sdk::data::userdata

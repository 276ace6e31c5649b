#pragma once

#include "engine/Json.h"

namespace nativeextensions::sdk::helpers::gamedata {

// The façade's game-data catalog, made by the start-up's second stage and refilled by
// the status step of its data event.
class NuvolaneGameDataHelper {
public:
    void UpdateNuvolaneGameData(const engine::json::Value& nuvolaneGameDataObject);
};

}  // namespace nativeextensions::sdk::helpers::gamedata

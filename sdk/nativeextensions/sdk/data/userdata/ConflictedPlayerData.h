/*
 * Groups the wallet and inventory of one conflict side as nested records under a single JSON
 * object.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.h"

namespace nativeextensions::sdk::data::userdata {

// The player data of a merge-conflict side.
class ConflictedPlayerData : public Record<ConflictedPlayerData> {
public:
    Nested<playerdata::WalletData> wallet;
    Nested<playerdata::InventoryData> inventory;

    // Only the two outer keys are named here; what lies inside each object is mapped by WalletData
    // and InventoryData themselves.
    static constexpr auto fields() {
        return std::tuple{standard("wallet", &ConflictedPlayerData::wallet),
                          standard("inventory", &ConflictedPlayerData::inventory)};
    }
};

}  // namespace nativeextensions::sdk::data::userdata

#pragma once

#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::playerdata {

// The façade's wallet and inventory, made by the start-up's second stage and
// refilled by the player-data status steps.
class PlayerDataHelper {
public:
    void UpdatePlayerData(const std::optional<std::string>& walletString,
                          const std::optional<std::string>& inventoryString);
};

}  // namespace nativeextensions::sdk::helpers::playerdata

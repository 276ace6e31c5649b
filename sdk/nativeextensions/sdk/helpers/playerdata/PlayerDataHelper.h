#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/playerdata/Inventory.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/Wallet.h"

namespace nativeextensions::sdk::helpers::playerdata {

// The façade's view of the player's wallet and inventory: answers at once from
// the last snapshot, which every player-data report replaces whole.
class PlayerDataHelper {
public:
    using Text = std::optional<std::string>;

    // Null until the first update.
    std::shared_ptr<playerdata::Wallet> Wallet;
    std::shared_ptr<playerdata::Inventory> Inventory;

    // Both texts are needed: with either null nothing changes.
    void UpdatePlayerData(const Text& walletString, const Text& inventoryString);

    bool InventoryHasItem(std::int32_t itemId) const;
    std::shared_ptr<PlayerItem> GetItem(std::int32_t itemId) const;
    bool InventoryHasUniquePlayerItem(const Text& uniqueId) const;
    std::shared_ptr<UniquePlayerItem> GetUniqueItem(const Text& uniqueId) const;
    // -1 when the wallet or inventory holds no such entry (or does not exist yet).
    std::int32_t GetCurrencyBalance(std::int32_t currencyId) const;
    std::int32_t GetItemAmount(std::int32_t itemId) const;
    std::vector<std::shared_ptr<PlayerItem>> GetGachas() const;

    void BuyBundle(std::int32_t bundleId, const Text& reason, const Text& location,
                   const Text& reasonDetails = std::nullopt,
                   const Text& transactionId = std::nullopt);
    void OpenGacha(std::int32_t gachaId, const Text& reason, const Text& location,
                   const Text& reasonDetails = std::nullopt);
};

}  // namespace nativeextensions::sdk::helpers::playerdata

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerItem.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/UniquePlayerItem.h"

namespace nativeextensions::sdk::helpers::playerdata {

// A snapshot of the player's items and unique items. Every change goes to the
// native side and changes nothing here; the new state comes with the next
// player-data report.
class Inventory {
public:
    using Text = std::optional<std::string>;
    // Logs what it was built from, then builds both lists.
    Inventory(
        const std::optional<std::vector<data::playerdata::PlayerItemData>>& itemData,
        const std::optional<std::vector<data::playerdata::UniquePlayerItemData>>& uniqueItemData);

    const std::vector<std::shared_ptr<PlayerItem>>& GetItems() const { return Items; }
    const std::vector<std::shared_ptr<UniquePlayerItem>>& GetUniqueItems() const {
        return UniqueItems;
    }

    void Add(std::int32_t itemId, std::int32_t amount, const Text& reason, const Text& location,
             const Text& reasonDetails = std::nullopt, const Text& transactionId = std::nullopt);
    void Subtract(std::int32_t itemId, std::int32_t amount, const Text& reason,
                  const Text& location, const Text& reasonDetails = std::nullopt,
                  const Text& transactionId = std::nullopt);
    std::shared_ptr<UniquePlayerItem> CreateUniqueItem(std::int32_t itemId,
                                                       const Text& uniqueId = std::nullopt);
    void AddUniqueItemToInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem,
                                  const Text& reason, const Text& location,
                                  const Text& reasonDetails, const Text& transactionId);
    void UpdateUniqueItemFromInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem,
                                       const Text& reason, const Text& location,
                                       const Text& reasonDetails, const Text& transactionId);
    void RemoveUniqueItemFromInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem,
                                       const Text& reason, const Text& location,
                                       const Text& reasonDetails, const Text& transactionId);

    // A unique item from its record (initialValue is not carried); shared with
    // the façade's unique-item creation.
    static std::shared_ptr<UniquePlayerItem> uniqueItemFrom(
        const data::playerdata::UniquePlayerItemData& r);

private:
    std::vector<std::shared_ptr<PlayerItem>> Items;
    std::vector<std::shared_ptr<UniquePlayerItem>> UniqueItems;
};

}  // namespace nativeextensions::sdk::helpers::playerdata

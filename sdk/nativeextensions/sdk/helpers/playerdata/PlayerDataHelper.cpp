/*
 * Parses the wallet and inventory texts of a report into two snapshot objects and answers queries
 * by scanning them in list order. The yes/no and amount queries are built on the matching getters,
 * so they agree on which entry counts. Purchases and gacha openings bypass the snapshots and go
 * straight to the Nuvolane façade.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.h"
#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::playerdata {

void PlayerDataHelper::UpdatePlayerData(const Text& walletString, const Text& inventoryString) {
    // Tests for null only; an empty text passes and goes to the parser.
    if (!walletString || !inventoryString)
        return;
    // Both texts are parsed before either member is assigned, so an exception from either parser
    // leaves the old wallet and inventory in place together.
    const auto wallet = data::playerdata::WalletData::FromJSONString(walletString);
    const auto inventory = data::playerdata::InventoryData::FromJSONString(inventoryString);
    // Inside this class the bare names Wallet and Inventory mean the data members, hence the
    // playerdata prefix on the types. Callers still holding the previous pointers keep the old
    // snapshots alive.
    Wallet = std::make_shared<playerdata::Wallet>(wallet.currencies);
    Inventory = std::make_shared<playerdata::Inventory>(inventory.items, inventory.uniqueItems);
}

std::shared_ptr<PlayerItem> PlayerDataHelper::GetItem(std::int32_t itemId) const {
    if (!Inventory)
        return nullptr;
    return ObjectList::first(Inventory->GetItems(),
                             [&](const PlayerItem& i) { return i.Id == itemId; });
}

// Tests presence, not quantity: an item listed with amount 0 still counts as held.
bool PlayerDataHelper::InventoryHasItem(std::int32_t itemId) const {
    return GetItem(itemId) != nullptr;
}

std::shared_ptr<UniquePlayerItem> PlayerDataHelper::GetUniqueItem(const Text& uniqueId) const {
    if (!Inventory)
        return nullptr;
    // Both sides are optional strings and two nulls compare equal, so a null uniqueId finds the
    // first item that has no unique id.
    return ObjectList::first(Inventory->GetUniqueItems(),
                             [&](const UniquePlayerItem& i) { return i.UniqueId == uniqueId; });
}

bool PlayerDataHelper::InventoryHasUniquePlayerItem(const Text& uniqueId) const {
    return GetUniqueItem(uniqueId) != nullptr;
}

std::int32_t PlayerDataHelper::GetCurrencyBalance(std::int32_t currencyId) const {
    if (!Wallet)
        return -1;
    const auto currency = ObjectList::first(
        Wallet->GetCurrencies(), [&](const PlayerCurrency& c) { return c.GetId() == currencyId; });
    // Keeps "none left" apart from "not listed": a stored balance of 0 returns 0, an unknown id
    // returns -1.
    return currency ? currency->GetCurrentBalance() : -1;
}

std::int32_t PlayerDataHelper::GetItemAmount(std::int32_t itemId) const {
    const auto item = GetItem(itemId);
    return item ? item->GetAmount() : -1;
}

// The vector is new but its elements are shared with the snapshot. Unique items are not searched,
// and without an inventory the result is empty.
std::vector<std::shared_ptr<PlayerItem>> PlayerDataHelper::GetGachas() const {
    std::vector<std::shared_ptr<PlayerItem>> gachas;
    if (Inventory) {
        for (const auto& i : Inventory->GetItems()) {
            if (i->IsGacha)
                gachas.push_back(i);
        }
    }
    return gachas;
}

void PlayerDataHelper::BuyBundle(std::int32_t bundleId, const Text& reason, const Text& location,
                                 const Text& reasonDetails, const Text& transactionId) {
    Nuvolane::GetInstance().BuyBundle(bundleId, reason, location, reasonDetails, transactionId);
}

void PlayerDataHelper::OpenGacha(std::int32_t gachaId, const Text& reason, const Text& location,
                                 const Text& reasonDetails) {
    Nuvolane::GetInstance().OpenGacha(gachaId, reason, location, reasonDetails);
}

}  // namespace nativeextensions::sdk::helpers::playerdata

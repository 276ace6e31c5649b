/*
 * Turns the parsed item records of one player-data report into the shared objects that callers
 * read, and passes change requests on to the Nuvolane façade. The constructor logs both record
 * lists and then builds each through ObjectList with its own converter. The change methods write
 * neither list themselves, so an Inventory keeps the entries it was built with until
 * PlayerDataHelper puts a new one in its place.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/Inventory.h"

#include "engine/SecretMask.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::playerdata {

namespace json = engine::json;
using data::playerdata::PlayerItemData;
using data::playerdata::UniquePlayerItemData;

namespace {

// The JSON text of a record list; a null list is written null.
template <class R>
std::string listText(const std::optional<std::vector<R>>& records) {
    // Two steps: field::write turns the optional list into a JSON value, then SecretMask renders
    // that value as text. Both lists in the constructor's log line take this route, so they are
    // rendered alike.
    return engine::SecretMask::jsonText(data::field::write(records));
}

}  // namespace

Inventory::Inventory(const std::optional<std::vector<PlayerItemData>>& itemData,
                     const std::optional<std::vector<UniquePlayerItemData>>& uniqueItemData) {
    // Runs before either list is built, so the records are already logged if a conversion below
    // throws. The text of both lists is put together on each construction, and its cost grows with
    // the inventory.
    Nuvolane::Log("INVENTORY 1 items: " + listText(itemData) +
                  " uniqueItemData: " + listText(uniqueItemData));
    // The arguments are positional. amount, delta and value are neighbours of the same integer
    // type, so swapping two of them would still compile and silently mix up the figures.
    Items = ObjectList::from(itemData, [](const PlayerItemData& i) {
        return std::make_shared<PlayerItem>(i.id, i.name, i.type, i.amount, i.delta, i.value,
                                            i.imageUrl, i.reportingName, i.displayName,
                                            i.displayDescription, i.isGacha, i.content,
                                            i.properties, i.limit, i.isUnique, i.overflow);
    });
    // Unique records need their own converter: they bring uniqueId, status and uniqueProperties,
    // and pass on no value or overflow.
    UniqueItems = ObjectList::from(uniqueItemData, &uniqueItemFrom);
}

// Each call makes a separate object, so two items made from the same record can be edited
// independently. Here imageUrl follows delta directly, unlike in the PlayerItem call above, where
// value stands between them.
std::shared_ptr<UniquePlayerItem> Inventory::uniqueItemFrom(const UniquePlayerItemData& r) {
    return std::make_shared<UniquePlayerItem>(r.id, r.name, r.type, r.amount, r.delta, r.imageUrl,
                                              r.reportingName, r.displayName, r.displayDescription,
                                              r.isGacha, r.content, r.properties, r.limit,
                                              r.isUnique, r.uniqueId, r.status, r.uniqueProperties);
}

// itemId and amount go on as given; this class applies no range rule of its own.
void Inventory::Add(std::int32_t itemId, std::int32_t amount, const Text& reason,
                    const Text& location, const Text& reasonDetails, const Text& transactionId) {
    Nuvolane::GetInstance().AddItemToInventory(itemId, amount, reason, location, reasonDetails,
                                               transactionId);
}

// The amount is not compared with what the snapshot holds: with 3 of an item listed, subtracting 5
// still sends 5.
void Inventory::Subtract(std::int32_t itemId, std::int32_t amount, const Text& reason,
                         const Text& location, const Text& reasonDetails,
                         const Text& transactionId) {
    Nuvolane::GetInstance().SubtractItemFromInventory(itemId, amount, reason, location,
                                                      reasonDetails, transactionId);
}

// The new item goes to the caller without being put into UniqueItems; adding it to the inventory
// takes a separate AddUniqueItemToInventory call.
std::shared_ptr<UniquePlayerItem> Inventory::CreateUniqueItem(std::int32_t itemId,
                                                              const Text& uniqueId) {
    return Nuvolane::GetInstance().CreateUniqueItem(itemId, uniqueId);
}

// Unlike Add and Subtract, the three unique-item changes have no default arguments, so a caller
// without details or a transaction id must pass null explicitly.
void Inventory::AddUniqueItemToInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem,
                                         const Text& reason, const Text& location,
                                         const Text& reasonDetails, const Text& transactionId) {
    Nuvolane::GetInstance().AddUniqueItemToInventory(uniquePlayerItem, reason, location,
                                                     reasonDetails, transactionId);
}

// Hands over the caller's own object, not a copy, so edits made to its public fields before this
// call are what the façade receives.
void Inventory::UpdateUniqueItemFromInventory(
    const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem, const Text& reason,
    const Text& location, const Text& reasonDetails, const Text& transactionId) {
    Nuvolane::GetInstance().UpdateUniqueItemFromInventory(uniquePlayerItem, reason, location,
                                                          reasonDetails, transactionId);
}

// Erases nothing from UniqueItems, so this snapshot goes on listing the item after the call.
void Inventory::RemoveUniqueItemFromInventory(
    const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem, const Text& reason,
    const Text& location, const Text& reasonDetails, const Text& transactionId) {
    Nuvolane::GetInstance().RemoveUniqueItemFromInventory(uniquePlayerItem, reason, location,
                                                          reasonDetails, transactionId);
}

}  // namespace nativeextensions::sdk::helpers::playerdata

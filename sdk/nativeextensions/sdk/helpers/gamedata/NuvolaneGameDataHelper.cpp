/*
 * Turns a game-data document into the catalog's currencies, items, bundles and shop, and answers
 * lookups on them. An update first parses the whole document into records, then rebuild replaces
 * the four members with new objects. Lookups scan the current lists, with no separate index by id
 * or name, so a rebuild has no other structure to keep in step.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGameDataHelper.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneGameData.h"
#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::gamedata {

using namespace data::gamedata;

std::shared_ptr<Currency> NuvolaneGameDataHelper::GetCurrencyById(std::int32_t currencyId) const {
    return ObjectList::first(Currencies,
                             [&](const Currency& c) { return c.GetId() == currencyId; });
}

std::shared_ptr<Currency> NuvolaneGameDataHelper::GetCurrencyByName(const Text& name) const {
    // Compares optionals, so a null name and an empty name are different and do not match each
    // other.
    return ObjectList::first(Currencies, [&](const Currency& c) { return c.GetName() == name; });
}

std::shared_ptr<Item> NuvolaneGameDataHelper::GetItemById(std::int32_t itemId) const {
    return ObjectList::first(Items, [&](const Item& i) { return i.Id == itemId; });
}

std::shared_ptr<Item> NuvolaneGameDataHelper::GetItemByName(const Text& name) const {
    return ObjectList::first(Items, [&](const Item& i) { return i.Name == name; });
}

std::shared_ptr<Item> NuvolaneGameDataHelper::GetGachaById(std::int32_t gachaId) const {
    // Both conditions sit in one predicate, so an ordinary item does not hide a later gacha with
    // the same id. With items 7 (ordinary) and 7 (gacha), GetItemById(7) gives the first and this
    // gives the second.
    return ObjectList::first(Items, [&](const Item& i) { return i.Id == gachaId && i.IsGacha; });
}

std::shared_ptr<Item> NuvolaneGameDataHelper::GetGachaByName(const Text& name) const {
    return ObjectList::first(Items, [&](const Item& i) { return i.Name == name && i.IsGacha; });
}

std::shared_ptr<Bundle> NuvolaneGameDataHelper::GetBundleById(std::int32_t bundleId) const {
    return ObjectList::first(Bundles, [&](const Bundle& b) { return b.GetId() == bundleId; });
}

std::shared_ptr<Bundle> NuvolaneGameDataHelper::GetBundleByName(const Text& name) const {
    return ObjectList::first(Bundles, [&](const Bundle& b) { return b.GetName() == name; });
}

std::vector<std::shared_ptr<Item>> NuvolaneGameDataHelper::GetAllGachas() const {
    std::vector<std::shared_ptr<Item>> gachas;
    for (const auto& i : Items) {
        // Items is a public list of pointers, so an empty one is skipped before it is
        // dereferenced. The result is a new list, but its items are the catalog's own: a field
        // changed there changes in the catalog too.
        if (i && i->IsGacha)
            gachas.push_back(i);
    }
    return gachas;
}

void NuvolaneGameDataHelper::UpdateNuvolaneGameData(
    const engine::json::Value& nuvolaneGameDataObject) {
    // Leaves before the log line as well, so a null document gives no sign of an update.
    if (nuvolaneGameDataObject.isNull())
        return;
    // Parsing finishes before any member is touched; an exception from it would leave the former
    // catalog in place.
    const auto document = NuvolaneGameData::FromJSONObject(nuvolaneGameDataObject);
    rebuild(document.currencies, document.items, document.bundles, document.shop);
    Nuvolane::Log("Nuvolane Game Data Updated");
}

void NuvolaneGameDataHelper::rebuild(
    const std::optional<std::vector<NuvolaneCurrencyData>>& currencies,
    const std::optional<std::vector<NuvolaneItemData>>& items,
    const std::optional<std::vector<NuvolaneBundleData>>& bundles,
    const std::optional<std::vector<NuvolaneShopTabData>>& shop) {
    // Assignment replaces the former list and merges nothing: a currency that is absent from the
    // new document can no longer be looked up.
    Currencies = ObjectList::from(currencies, [](const NuvolaneCurrencyData& c) {
        return std::make_shared<Currency>(c.id, c.name, c.type, c.imageUrl, c.displayName,
                                          c.displayDescription, c.limit);
    });
    Items = ObjectList::from(items, [](const NuvolaneItemData& i) {
        // The gacha records go along as they are; Item's constructor converts them.
        return std::make_shared<Item>(i.id, i.name, i.type, i.imageUrl, i.reportingName,
                                      i.displayName, i.displayDescription, i.isGacha, i.content,
                                      i.properties, i.limit, i.isUnique);
    });
    Bundles = ObjectList::from(bundles, [](const NuvolaneBundleData& b) {
        return std::make_shared<Bundle>(b.id, b.name, b.prices, b.items, b.imageUrl, b.displayName,
                                        b.displayDescription, b.properties);
    });
    // The member Shop hides the class of that name here, hence the gamedata:: prefix. A caller
    // holding the former shop keeps its former tabs.
    Shop = std::make_shared<gamedata::Shop>(shop);
}

}  // namespace nativeextensions::sdk::helpers::gamedata

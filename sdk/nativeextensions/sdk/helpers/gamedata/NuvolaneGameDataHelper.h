#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Bundle.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Currency.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Item.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Shop.h"

namespace nativeextensions::sdk::data::gamedata {
class NuvolaneCurrencyData;
class NuvolaneItemData;
class NuvolaneBundleData;
class NuvolaneShopTabData;
}  // namespace nativeextensions::sdk::data::gamedata

namespace nativeextensions::sdk::helpers::gamedata {

// The façade's game-data catalog, made by the start-up's second stage and rebuilt
// whole by every game-data status. The objects are shared: one that a caller
// kept stays usable after a rebuild, though the lookups no longer reach it.
class NuvolaneGameDataHelper {
public:
    using Text = std::optional<std::string>;

    std::shared_ptr<gamedata::Shop> Shop;
    std::vector<std::shared_ptr<Currency>> Currencies;
    std::vector<std::shared_ptr<Item>> Items;
    std::vector<std::shared_ptr<Bundle>> Bundles;

    // First match in list order, or null. Names compare whole, with case; a null
    // name matches an object whose name is null.
    std::shared_ptr<Currency> GetCurrencyById(std::int32_t currencyId) const;
    std::shared_ptr<Currency> GetCurrencyByName(const Text& name) const;
    std::shared_ptr<Item> GetItemById(std::int32_t itemId) const;
    std::shared_ptr<Item> GetItemByName(const Text& name) const;
    std::shared_ptr<Item> GetGachaById(std::int32_t gachaId) const;
    std::shared_ptr<Item> GetGachaByName(const Text& name) const;
    std::shared_ptr<Bundle> GetBundleById(std::int32_t bundleId) const;
    std::shared_ptr<Bundle> GetBundleByName(const Text& name) const;
    // A new list of every gacha, in order.
    std::vector<std::shared_ptr<Item>> GetAllGachas() const;

    // Rebuilds the catalog from a decoded game-data document; null changes nothing.
    void UpdateNuvolaneGameData(const engine::json::Value& nuvolaneGameDataObject);

private:
    void rebuild(const std::optional<std::vector<data::gamedata::NuvolaneCurrencyData>>& currencies,
                 const std::optional<std::vector<data::gamedata::NuvolaneItemData>>& items,
                 const std::optional<std::vector<data::gamedata::NuvolaneBundleData>>& bundles,
                 const std::optional<std::vector<data::gamedata::NuvolaneShopTabData>>& shop);
};

}  // namespace nativeextensions::sdk::helpers::gamedata

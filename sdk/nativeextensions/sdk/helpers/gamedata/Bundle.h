/*
 * Holds a bundle's values as they were at construction: there are no setters, and the getters give
 * out references into the object instead of copies. The image URL is the exception, as it has no
 * getter and serves only the two picture methods. A catalog rebuild makes new bundles and does not
 * alter existing ones.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundleItemData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundlePriceData.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/BundleItem.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/BundlePrice.h"

namespace nativeextensions::sdk::helpers::gamedata {

// One bundle of the catalog: its prices and its contents.
class Bundle {
public:
    using Text = std::optional<std::string>;
    Bundle(std::int32_t id, Text name,
           const std::optional<std::vector<data::gamedata::NuvolaneBundlePriceData>>& prices,
           const std::optional<std::vector<data::gamedata::NuvolaneBundleItemData>>& items,
           Text imageURL, Text displayName, Text displayDescription,
           engine::json::Value properties);

    std::int32_t GetId() const { return Id; }
    const Text& GetName() const { return Name; }
    // The reference lasts as long as the bundle; a copied shared pointer keeps its price alive
    // beyond that.
    const std::vector<std::shared_ptr<BundlePrice>>& GetPrices() const { return Prices; }
    const std::vector<std::shared_ptr<BundleItem>>& GetItems() const { return Items; }
    const Text& GetDisplayName() const { return DisplayName; }
    const Text& GetDisplayDescription() const { return DisplayDescription; }
    const engine::json::Value& GetProperties() const { return Properties; }
    // Const for the bundle's own fields, yet the call can start a download through the SDK.
    Text GetImagePath() const;
    bool HasImage() const;

private:
    std::int32_t Id;
    Text Name;
    std::vector<std::shared_ptr<BundlePrice>> Prices;
    std::vector<std::shared_ptr<BundleItem>> Items;
    Text ImageURL;
    Text DisplayName;
    Text DisplayDescription;
    engine::json::Value Properties;
};

}  // namespace nativeextensions::sdk::helpers::gamedata

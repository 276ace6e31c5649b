#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/packages/PackageItemData.h"
#include "sdk/nativeextensions/sdk/helpers/packages/PackageItem.h"

namespace nativeextensions::sdk::helpers::packages {

// One store package. The constructor takes the discount label before the items,
// while the record lists them the other way round.
class Package {
public:
    using Text = std::optional<std::string>;
    Package(std::int32_t id, Text packageId, Text discountLabel,
            const std::optional<std::vector<data::packages::PackageItemData>>& packageItems,
            engine::json::Value properties);

    std::int32_t GetId() const { return Id; }
    const Text& GetPackageId() const { return PackageId; }
    const Text& GetDiscountLabel() const { return DiscountLabel; }
    const engine::json::Value& GetProperties() const { return Properties; }
    // The first item with that id, or null.
    std::shared_ptr<PackageItem> GetItemById(const Text& itemId) const;
    // Whether the façade's promotions name this package (looked up again by its
    // package id); false while the façade has no promotions.
    bool HasActivePromotion() const;

    std::vector<std::shared_ptr<PackageItem>> Items;

private:
    std::int32_t Id;
    Text PackageId;
    Text DiscountLabel;
    engine::json::Value Properties;
};

}  // namespace nativeextensions::sdk::helpers::packages

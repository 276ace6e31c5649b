/*
 * Builds a store package with its items, finds an item by its text id, and asks the SDK's
 * promotions whether one names this package.
 */
#include "sdk/nativeextensions/sdk/helpers/packages/Package.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.h"

namespace nativeextensions::sdk::helpers::packages {

using data::packages::PackageItemData;

Package::Package(std::int32_t id, Text packageId, Text discountLabel,
                 const std::optional<std::vector<PackageItemData>>& packageItems,
                 engine::json::Value properties)
    : Items(ObjectList::from(packageItems,
                             [](const PackageItemData& i) {
                                 return std::make_shared<PackageItem>(i.id, i.type, i.value);
                             })),
      Id(id),
      PackageId(std::move(packageId)),
      DiscountLabel(std::move(discountLabel)),
      Properties(std::move(properties)) {}

std::shared_ptr<PackageItem> Package::GetItemById(const Text& itemId) const {
    // Ids are compared as text, so "7" and "07" are different items; a null id matches an item
    // whose id is null.
    return ObjectList::first(Items, [&](const PackageItem& i) { return i.GetId() == itemId; });
}

bool Package::HasActivePromotion() const {
    const auto* sdk = Nuvolane::instanceIfAny();
    // The order matters: each test guards the dereference after it. The answer is not stored, so
    // it follows the promotions held at the time of the call.
    return sdk && sdk->Promotions && sdk->Promotions->HasPackagePromotionByPackageId(PackageId);
}

}  // namespace nativeextensions::sdk::helpers::packages

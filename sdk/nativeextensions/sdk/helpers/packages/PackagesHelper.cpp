/*
 * Looks up store packages by text id or number, and replaces the whole list when an update
 * arrives.
 */
#include "sdk/nativeextensions/sdk/helpers/packages/PackagesHelper.h"

#include "sdk/nativeextensions/sdk/data/packages/PackageData.h"
#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"
#include "sdk/nativeextensions/sdk/helpers/StrictList.h"

namespace nativeextensions::sdk::helpers::packages {

std::shared_ptr<Package> PackagesHelper::GetPackageByPackageId(const Text& packageId) const {
    return ObjectList::first(packages,
                             [&](const Package& p) { return p.GetPackageId() == packageId; });
}

std::shared_ptr<Package> PackagesHelper::GetPackageById(std::int32_t id) const {
    return ObjectList::first(packages, [&](const Package& p) { return p.GetId() == id; });
}

void PackagesHelper::UpdatePackages(const engine::json::Value& packagesObject) {
    const auto elements = StrictList::elements(packagesObject, "packages");
    // No list means no change, whereas a list that is present but empty passes this test and
    // clears the packages.
    if (!elements)
        return;
    // Collected aside, so that an exception at the second of three elements leaves the former list
    // whole instead of a partly filled one.
    std::vector<std::shared_ptr<Package>> fresh;
    for (const auto& element : *elements) {
        const auto r = data::packages::PackageData::FromJSONObject(element);
        fresh.push_back(
            std::make_shared<Package>(r.id, r.packageId, r.discountLabel, r.items, r.properties));
    }
    packages = std::move(fresh);
}

}  // namespace nativeextensions::sdk::helpers::packages

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/helpers/packages/Package.h"

namespace nativeextensions::sdk::helpers::packages {

// The façade's store packages, made by the start-up's second stage and replaced
// whole by every packages status.
class PackagesHelper {
public:
    using Text = std::optional<std::string>;

    std::vector<std::shared_ptr<Package>> packages;

    // The first package with that package id (whole text, with case), or null.
    std::shared_ptr<Package> GetPackageByPackageId(const Text& packageId) const;
    // The first package with that numeric id, or null.
    std::shared_ptr<Package> GetPackageById(std::int32_t id) const;

    // Replaces the list from the payload's "packages" text; a text that is not a
    // JSON array throws before anything changes.
    void UpdatePackages(const engine::json::Value& packagesObject);
};

}  // namespace nativeextensions::sdk::helpers::packages

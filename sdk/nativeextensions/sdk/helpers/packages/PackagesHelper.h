#pragma once

#include "engine/Json.h"

namespace nativeextensions::sdk::helpers::packages {

// The façade's store packages, made by the start-up's second stage and refilled by
// the status step of its data event.
class PackagesHelper {
public:
    void UpdatePackages(const engine::json::Value& packagesObject);
};

}  // namespace nativeextensions::sdk::helpers::packages

#include "sdk/nativeextensions/sdk/helpers/packages/PackagesHelper.h"

namespace nativeextensions::sdk::helpers::packages {

// The records and lookups of the store packages build on this; until then an
// update keeps nothing.
void PackagesHelper::UpdatePackages(const engine::json::Value&) {}

}  // namespace nativeextensions::sdk::helpers::packages

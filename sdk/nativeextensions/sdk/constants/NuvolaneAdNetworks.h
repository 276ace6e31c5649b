#pragma once

namespace nativeextensions::sdk::constants {

// Ad network names for callers that pass one; the bridge itself reads none.
class NuvolaneAdNetworks {
public:
    static constexpr const char* ADMOB = "Admob";
    static constexpr const char* CHARTBOOST = "Chartboost";
};

}  // namespace nativeextensions::sdk::constants

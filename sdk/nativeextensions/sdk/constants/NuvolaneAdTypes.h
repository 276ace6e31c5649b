#pragma once

namespace nativeextensions::sdk::constants {

// The kinds of ad; the ad events keep a payload's type only when it is one of these.
class NuvolaneAdTypes {
public:
    static constexpr const char* REWARD_VIDEO = "rewardVideo";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* MORE_APPS = "moreApps";
    static constexpr const char* BANNER = "banner";
};

}  // namespace nativeextensions::sdk::constants

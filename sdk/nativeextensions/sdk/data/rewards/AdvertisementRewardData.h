#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::rewards {

// The reward behind an advertisement.
class AdvertisementRewardData : public Record<AdvertisementRewardData> {
public:
    Text currencyName;
    Text currencyId;
    std::int32_t reward = 0;

    static constexpr auto fields() {
        return std::tuple{standard("currencyName", &AdvertisementRewardData::currencyName),
                          standard("currencyId", &AdvertisementRewardData::currencyId),
                          standard("reward", &AdvertisementRewardData::reward)};
    }
};

}  // namespace nativeextensions::sdk::data::rewards

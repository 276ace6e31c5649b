#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::rewards {

// The reward behind a notification.
class NotificationRewardData : public Record<NotificationRewardData> {
public:
    Text currencyName;
    Text currencyId;
    std::int32_t reward = 0;

    static constexpr auto fields() {
        return std::tuple{standard("currencyName", &NotificationRewardData::currencyName),
                          standard("currencyId", &NotificationRewardData::currencyId),
                          standard("reward", &NotificationRewardData::reward)};
    }
};

}  // namespace nativeextensions::sdk::data::rewards

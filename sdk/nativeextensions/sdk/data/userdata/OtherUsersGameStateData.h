#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::userdata {

// Other users' game states as one provider reports them.
class OtherUsersGameStateData : public Record<OtherUsersGameStateData> {
public:
    engine::json::Value data;
    Text provider;

    static constexpr auto fields() {
        return std::tuple{standard("data", &OtherUsersGameStateData::data),
                          standard("provider", &OtherUsersGameStateData::provider)};
    }
};

}  // namespace nativeextensions::sdk::data::userdata

#pragma once

#include <cmath>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::userdata {

// Facts about a merge-conflict side. Its times are assigned whether or not their
// key is there: an absent key gives NaN, a null one 0.
class MetaData : public Record<MetaData> {
public:
    double clientTime = std::nan("");
    double timezoneOffset = std::nan("");
    Text deviceModel;
    double serverTime = std::nan("");
    Text appVersion;

    // A time read without a presence test.
    struct Time {
        const char* key;
        double MetaData::*member;
        void parse(MetaData& r, const engine::json::Value& source) const;
        void emit(const MetaData& r, engine::json::Object& o) const;
    };

    static constexpr auto fields() {
        return std::tuple{Time{"clientTime", &MetaData::clientTime},
                          Time{"timezoneOffset", &MetaData::timezoneOffset},
                          standard("deviceModel", &MetaData::deviceModel),
                          Time{"serverTime", &MetaData::serverTime},
                          standard("appVersion", &MetaData::appVersion)};
    }
};

}  // namespace nativeextensions::sdk::data::userdata

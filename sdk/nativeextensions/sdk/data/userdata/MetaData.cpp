/*
 * Reads and writes the time fields of MetaData through a key and a member pointer.
 */
#include "sdk/nativeextensions/sdk/data/userdata/MetaData.h"

namespace nativeextensions::sdk::data::userdata {

void MetaData::Time::parse(MetaData& r, const engine::json::Value& source) const {
    const auto* v = source.get(key);
    // Assigns in both cases, so parsing into a used record replaces an old time with NaN.
    r.*member = v ? convert::toReal(*v) : std::nan("");
}

void MetaData::Time::emit(const MetaData& r, engine::json::Object& o) const {
    o.set(key, field::write(r.*member));
}

}  // namespace nativeextensions::sdk::data::userdata

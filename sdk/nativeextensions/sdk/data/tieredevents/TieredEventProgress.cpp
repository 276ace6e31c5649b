#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.h"

#include <cmath>
#include <limits>

namespace nativeextensions::sdk::data::tieredevents {

namespace json = engine::json;

void TieredEventProgress::readTiers(List<std::int32_t>& out, const json::Value& v) {
    std::vector<std::int32_t> tiers;
    for (const auto& e : convert::listElements(v)) {
        std::int32_t tier = 0;
        if (e.isNumber()) {
            const double d = e.asNumber();
            if (std::trunc(d) == d && d >= std::numeric_limits<std::int32_t>::min() &&
                d <= std::numeric_limits<std::int32_t>::max())
                tier = static_cast<std::int32_t>(d);
        }
        tiers.push_back(tier);
    }
    out = std::move(tiers);
}

json::Value TieredEventProgress::writeTiers(const List<std::int32_t>& tiers) {
    if (!tiers)
        return {};
    json::Array items;
    for (auto t : *tiers)
        items.emplace_back(static_cast<double>(t));
    return json::Value::array(std::move(items));
}

}  // namespace nativeextensions::sdk::data::tieredevents

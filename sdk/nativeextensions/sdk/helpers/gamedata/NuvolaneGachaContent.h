/*
 * Carries one gacha result as public, changeable fields, from which Item makes its read-only
 * GachaContent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::gamedata {

// One possible result of a gacha: a plain value.
class NuvolaneGachaContent {
public:
    // Declaring this constructor removes the default one, so a vector of these values cannot grow
    // through resize(n) alone.
    NuvolaneGachaContent(std::int32_t id, std::optional<std::string> type, std::int32_t amount,
                         std::int32_t weight, std::int32_t position,
                         std::optional<std::string> imageUrl);

    std::int32_t id = 0;
    std::optional<std::string> type;
    std::int32_t amount = 0;
    std::int32_t weight = 0;
    std::int32_t position = 0;
    std::optional<std::string> imageUrl;
};

}  // namespace nativeextensions::sdk::helpers::gamedata

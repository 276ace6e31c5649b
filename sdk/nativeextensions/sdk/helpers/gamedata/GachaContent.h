/*
 * Gives read-only access to one gacha result; Item creates these objects from the plain
 * NuvolaneGachaContent values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::gamedata {

// One possible result of a gacha item, as the catalog hands it out.
class GachaContent {
public:
    using Text = std::optional<std::string>;
    GachaContent(std::int32_t id, Text type, std::int32_t amount, std::int32_t weight,
                 std::int32_t position, Text imageUrl);

    std::int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    std::int32_t GetAmount() const { return Amount; }
    // Stored as given: no total is kept and nothing is drawn here.
    std::int32_t GetWeight() const { return Weight; }
    std::int32_t GetPosition() const { return Position; }
    // Hands out the raw URL, without the cache lookup and download request that an item's
    // GetImagePath makes.
    const Text& getImageUrl() const { return ImageUrl; }

private:
    std::int32_t Id;
    Text Type;
    std::int32_t Amount;
    std::int32_t Weight;
    std::int32_t Position;
    Text ImageUrl;
};

}  // namespace nativeextensions::sdk::helpers::gamedata

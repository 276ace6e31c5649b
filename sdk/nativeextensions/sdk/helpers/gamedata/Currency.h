/*
 * Keeps one currency's values unchanged after construction, with texts that may be null and plain
 * numbers that have no null form.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::gamedata {

// One currency of the catalog; its image URL is reached only through its picture.
class Currency {
public:
    using Text = std::optional<std::string>;
    Currency(std::int32_t id, Text name, std::int32_t type, Text imageUrl, Text displayName,
             Text displayDescription, std::int32_t limit);
    // Allows a subclass to be destroyed through a Currency pointer. Declaring it also suppresses
    // the implicit move operations, so moving a Currency copies its texts.
    virtual ~Currency() = default;

    std::int32_t GetId() const { return Id; }
    const Text& GetName() const { return Name; }
    std::int32_t GetType() const { return Type; }
    const Text& GetDisplayName() const { return DisplayName; }
    const Text& GetDisplayDescription() const { return DisplayDescription; }
    std::int32_t GetLimit() const { return Limit; }
    Text GetImagePath() const;
    bool HasImage() const;

private:
    std::int32_t Id;
    Text Name;
    std::int32_t Type;
    Text ImageUrl;
    Text DisplayName;
    Text DisplayDescription;
    std::int32_t Limit;
};

}  // namespace nativeextensions::sdk::helpers::gamedata

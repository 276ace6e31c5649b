#pragma once

#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::gamedata {

// A named image of a shop tab or entry.
class ImageEntry {
public:
    using Text = std::optional<std::string>;
    ImageEntry(Text name, Text imageUrl) : Name(std::move(name)), ImageUrl(std::move(imageUrl)) {}

    const Text& GetName() const { return Name; }
    const Text& GetImageUrl() const { return ImageUrl; }

private:
    Text Name;
    Text ImageUrl;
};

}  // namespace nativeextensions::sdk::helpers::gamedata

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::gamedata {

// The picture of a catalog object (currency, item, bundle), which the SDK
// downloads on demand.
class CatalogImage {
public:
    using Text = std::optional<std::string>;
    // The cached picture's local path; when there is none yet, asks for the
    // download (its end comes as an image-load event with this id and type) and
    // answers null.
    static Text GetImagePath(const Text& imageUrl, std::int32_t id, const char* imageType);
    static bool HasImage(const Text& imageUrl) { return imageUrl && !imageUrl->empty(); }
};

}  // namespace nativeextensions::sdk::helpers::gamedata

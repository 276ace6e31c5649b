#include "engine/SoundLibrary.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Json.h"

namespace engine {

void SoundLibrary::define(std::string symbol, double lengthMilliseconds) {
    if (!std::isfinite(lengthMilliseconds) || lengthMilliseconds < 0)
        throw SoundLibraryError("sound \"" + symbol + "\": length must be a number of 0 or more");
    lengths_[std::move(symbol)] = lengthMilliseconds;
}

std::optional<double> SoundLibrary::lengthOf(std::string_view symbol) const {
    auto it = lengths_.find(symbol);
    if (it == lengths_.end())
        return std::nullopt;
    return it->second;
}

SoundLibrary SoundLibrary::parse(std::string_view jsonText) {
    std::string error;
    auto value = json::tryParse(jsonText, &error);
    if (!value)
        throw SoundLibraryError("sound table: " + error);
    if (!value->isObject())
        throw SoundLibraryError("sound table: not a JSON object");
    SoundLibrary library;
    for (const auto& [symbol, length] : value->asObject()->members()) {
        if (!length.isNumber())
            throw SoundLibraryError("sound \"" + symbol +
                                    "\": length must be a number of 0 or more");
        library.define(symbol, length.asNumber());
    }
    return library;
}

SoundLibrary SoundLibrary::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SoundLibraryError("sound table: cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw SoundLibraryError("sound table: cannot read " + path);
    return parse(text.str());
}

std::string SoundLibrary::defaultPath() {
    return std::string(G77_ASSETS_DIR) + "/sounds.json";
}

}  // namespace engine

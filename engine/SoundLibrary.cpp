/*
 * Holds sound lengths by symbol and fills the table from JSON text. loadFile reads a file and
 * hands its text to parse, which checks each member and adds it through define. A member that
 * fails its check throws SoundLibraryError out of parse, so a caller never gets a half-filled
 * table.
 */
#include "engine/SoundLibrary.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/InputQuote.h"
#include "engine/Json.h"

namespace engine {

namespace {

std::string lengthFault(const std::string& symbol) {
    return "sound \"" + InputQuote::bounded(symbol) + "\": length must be a number from 0 to " +
           numberToString(SoundLibrary::maxLengthMilliseconds);
}

}  // namespace

void SoundLibrary::define(std::string symbol, double lengthMilliseconds) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too; both ends, 0 and 86400000, pass.
    if (!(lengthMilliseconds >= 0 && lengthMilliseconds <= maxLengthMilliseconds))
        throw SoundLibraryError(lengthFault(symbol));
    lengths_[std::move(symbol)] = lengthMilliseconds;
}

std::optional<double> SoundLibrary::lengthOf(std::string_view symbol) const {
    // The map's std::less<> lets it be searched by a string_view without building a string.
    auto it = lengths_.find(symbol);
    if (it == lengths_.end())
        return std::nullopt;
    return it->second;
}

SoundLibrary SoundLibrary::parse(std::string_view jsonText, const std::string& source) {
    std::string error;
    auto value = json::tryParse(jsonText, &error);
    if (!value)
        throw SoundLibraryError(source + ": " + error);
    if (!value->isObject())
        throw SoundLibraryError(source + ": not a JSON object");
    SoundLibrary library;
    for (const auto& [symbol, length] : value->asObject()->members()) {
        // Checked here, ahead of define's own check, so that the message also carries the source;
        // define would name only the symbol.
        if (!length.isNumber() ||
            !(length.asNumber() >= 0 && length.asNumber() <= maxLengthMilliseconds))
            throw SoundLibraryError(source + ": " + lengthFault(symbol));
        library.define(symbol, length.asNumber());
    }
    return library;
}

std::vector<std::string> SoundLibrary::symbols() const {
    std::vector<std::string> out;
    for (const auto& [symbol, length] : lengths_)
        out.push_back(symbol);
    return out;
}

SoundLibrary SoundLibrary::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SoundLibraryError("sound table: cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw SoundLibraryError("sound table: cannot read " + path);
    return parse(text.str(), "sound table " + path);
}

std::string SoundLibrary::defaultPath() {
    return std::string(G77_ASSETS_DIR) + "/sounds.json";
}

}  // namespace engine

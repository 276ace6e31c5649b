#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app's library sounds: symbol name to length in milliseconds. The table is
// data (assets/sounds.json): one JSON object whose members map each symbol to
// its length, e.g. {"click": 180, "track_menu": 64000}.
class SoundLibrary {
public:
    // The longest sound: a day, far beyond any real track.
    static constexpr double maxLengthMilliseconds = 86400000;

    // Adds or replaces a symbol. A length outside 0..maxLengthMilliseconds throws.
    void define(std::string symbol, double lengthMilliseconds);
    bool has(std::string_view symbol) const { return lengths_.find(symbol) != lengths_.end(); }
    std::optional<double> lengthOf(std::string_view symbol) const;
    std::size_t size() const { return lengths_.size(); }
    // Every symbol, in order of name.
    std::vector<std::string> symbols() const;

    // Reads a table; a text that is not such an object (or a length that is not a
    // number from 0 to maxLengthMilliseconds) throws SoundLibraryError naming the
    // source, the symbol and the fault.
    static SoundLibrary parse(std::string_view jsonText, const std::string& source = "sound table");
    // parse() of a file; an unreadable file throws SoundLibraryError.
    static SoundLibrary loadFile(const std::string& path);
    // The shipped table's path.
    static std::string defaultPath();

private:
    std::map<std::string, double, std::less<>> lengths_;
};

}  // namespace engine

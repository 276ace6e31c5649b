#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The bytes of one fuzz input, read front to back: choice bytes first, then
// texts. Reading past the end gives zeros and empty texts, so every input is
// a valid one.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t byte() {
        if (bytes_.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    std::string_view rest() const { return bytes_; }

    // The rest cut at every `separator`, at most `limit` parts (the last keeps
    // the remainder, separators included).
    std::vector<std::string_view> parts(char separator, std::size_t limit) const {
        std::vector<std::string_view> out;
        std::string_view left = bytes_;
        while (out.size() + 1 < limit) {
            const auto at = left.find(separator);
            if (at == std::string_view::npos)
                break;
            out.push_back(left.substr(0, at));
            left.remove_prefix(at + 1);
        }
        out.push_back(left);
        return out;
    }

private:
    std::string_view bytes_;
};

}  // namespace fuzz

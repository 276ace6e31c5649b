#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::test_support {

// Texts of every length from 1 to 20 bytes (past the 16 that short texts are
// compared by as words), each paired with a twin that differs from it in one
// byte, at every position. `salt` varies the letters between callers.
inline std::vector<std::pair<std::string, std::string>> oneByteTwins(std::size_t salt) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t n = 1; n <= 20; ++n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i)
            text += static_cast<char>('a' + (i * salt + n) % 26);
        for (std::size_t at = 0; at < n; ++at) {
            std::string twin = text;
            twin[at] = 'Z';
            pairs.emplace_back(text, twin);
        }
    }
    return pairs;
}

}  // namespace engine::test_support

#pragma once

#include <string_view>

namespace engine {

// The scheme part of an address ("https" of "https://a.b/c").
class UrlScheme {
public:
    // The scheme, or empty when the address has none by the URL grammar (a letter,
    // then letters, digits, '+', '-', '.', then ':'). A single letter before the
    // colon is not taken for a scheme.
    static std::string_view of(std::string_view address);
    // Schemes compare in any letter case.
    static bool is(std::string_view scheme, std::string_view name);
};

}  // namespace engine

/*
 * Cuts the scheme off an address as a view into the caller's text, and compares schemes with only
 * ASCII letters folded.
 */
#include "engine/UrlScheme.h"

namespace engine {

namespace {
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isSchemeChar(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string_view UrlScheme::of(std::string_view address) {
    const auto colon = address.find(':');
    // A colon at 0 or 1 gives no scheme, so "C:/x" has none; an empty address has no colon and
    // stops before address[0] is read.
    if (colon == std::string_view::npos || colon < 2 || !isLetter(address[0]))
        return {};
    // In "a/b:c" the colon is at 3, but the '/' at 1 makes the answer empty.
    for (std::size_t i = 1; i < colon; ++i)
        if (!isSchemeChar(address[i]))
            return {};
    return address.substr(0, colon);
}

bool UrlScheme::is(std::string_view scheme, std::string_view name) {
    if (scheme.size() != name.size())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (lower(scheme[i]) != lower(name[i]))
            return false;
    return true;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

namespace detail {
// Two words that between them cover every byte of a text of 0 to 16 bytes: for 8
// or more, the first and the last 8 bytes; for 4 to 7, the first and the last 4;
// below that, the first, middle and last byte. Both stay 0 for an empty text.
inline void shortTextWords(const char* p, std::size_t n, std::uint64_t& a, std::uint64_t& b) {
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t x;
        std::uint32_t y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        a = u[0] | (std::uint64_t{u[n / 2]} << 8) | (std::uint64_t{u[n - 1]} << 16);
    }
}
}  // namespace detail

// A fast 64-bit hash of a short text (event types, object names), read a word at a
// time; only for looking texts up, never for anything stored or compared across runs.
inline std::uint64_t textHash(std::string_view text) {
    const char* p = text.data();
    std::size_t n = text.size();
    auto load8 = [](const char* q) {
        std::uint64_t w;
        std::memcpy(&w, q, 8);
        return w;
    };
    auto mix = [](std::uint64_t x) {
        x ^= x >> 32;
        x *= 0xd6e8feb86659fd93ULL;
        x ^= x >> 32;
        return x;
    };
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ n;
    while (n > 16) {
        h = mix(h ^ load8(p)) + load8(p + 8);
        p += 16;
        n -= 16;
    }
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    detail::shortTextWords(p, n, a, b);
    return mix(h ^ a ^ mix(b + 0x632be59bd9b4e019ULL));
}

// A text of 1 to 16 bytes read as its length and two words that between them
// cover every byte, so that equal words mean equal texts.
struct ShortWords {
    std::size_t n = 0;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const ShortWords&) const = default;
};

// False (and w untouched) for an empty text or one over 16 bytes.
inline bool shortWords(std::string_view text, ShortWords& w) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n == 0 || n > 16)
        return false;
    w.n = n;
    w.a = 0;
    w.b = 0;
    detail::shortTextWords(p, n, w.a, w.b);
    return true;
}

// Equality of two texts that compares short ones a word at a time, with no call.
inline bool sameText(std::string_view x, std::string_view y) {
    if (x.size() != y.size())
        return false;
    ShortWords wx;
    ShortWords wy;
    if (shortWords(x, wx) && shortWords(y, wy))
        return wx == wy;
    return x == y;
}

}  // namespace engine

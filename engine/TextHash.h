#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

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
    auto load4 = [](const char* q) {
        std::uint32_t w;
        std::memcpy(&w, q, 4);
        return static_cast<std::uint64_t>(w);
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
    if (n >= 8) {
        a = load8(p);
        b = load8(p + n - 8);
    } else if (n >= 4) {
        a = load4(p);
        b = load4(p + n - 4);
    } else if (n > 0) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        a = u[0] | (static_cast<std::uint64_t>(u[n / 2]) << 8) |
            (static_cast<std::uint64_t>(u[n - 1]) << 16);
    }
    return mix(h ^ a ^ mix(b + 0x632be59bd9b4e019ULL));
}

}  // namespace engine

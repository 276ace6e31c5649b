#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/NativeExtension.h"

namespace sim {

// How the simulated native sides read the plain arguments of a call and answer
// an optional text.
class NativeArgReader {
public:
    // The text at position i, or nullopt when it is missing or not a text.
    static std::optional<std::string> text(const engine::NativeArgs& args, std::size_t i);
    // The integer at position i, 0 when missing. A real goes through engine::toInt32,
    // so the simulated side reads a count as the game's own conversions do.
    static std::int32_t integer(const engine::NativeArgs& args, std::size_t i);
    // The text, or a null answer.
    static engine::NativeValue orNull(const std::optional<std::string>& s);
};

}  // namespace sim

/*
 * Reads call arguments leniently: a position past the end or a value of an unfitting type gives
 * nullopt from text and 0 from integer.
 */
#include "sim/NativeArgReader.h"

#include "engine/Json.h"

namespace sim {

std::optional<std::string> NativeArgReader::text(const engine::NativeArgs& args, std::size_t i) {
    if (i < args.size()) {
        if (const auto* s = std::get_if<std::string>(&args[i]))
            return *s;
    }
    return std::nullopt;
}

std::int32_t NativeArgReader::integer(const engine::NativeArgs& args, std::size_t i) {
    if (i < args.size()) {
        if (const auto* n = std::get_if<std::int32_t>(&args[i]))
            return *n;
        // A real such as 3.0 is accepted as well; a boolean, a text or null falls through to 0.
        if (const auto* d = std::get_if<double>(&args[i]))
            return engine::toInt32(*d);
    }
    return 0;
}

engine::NativeValue NativeArgReader::orNull(const std::optional<std::string>& s) {
    return s ? engine::NativeValue(*s) : engine::NativeValue();
}

}  // namespace sim

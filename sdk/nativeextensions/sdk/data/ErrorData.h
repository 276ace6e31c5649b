/*
 * Holds an error's id, name and message and lists them once in fields(), so the inherited Record
 * code can parse and write them.
 */
#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data {

// The native side's error record.
class ErrorData : public Record<ErrorData> {
public:
    // Must stay: the constructor below suppresses the implicit one, and Record starts each parse
    // from `R r{}`.
    ErrorData() = default;
    ErrorData(std::int32_t id, Text name, Text message)
        : id(id), name(std::move(name)), message(std::move(message)) {}

    std::int32_t id = 0;
    Text name;
    Text message;

    static constexpr auto fields() {
        return std::tuple{standard("id", &ErrorData::id), standard("name", &ErrorData::name),
                          standard("message", &ErrorData::message)};
    }
};

}  // namespace nativeextensions::sdk::data

// Feeds arbitrary bytes to the JSON parser and the text-to-number conversion,
// and checks what they accept against the writer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string error;
    if (auto value = engine::json::tryParse(text, &error)) {
        // What parses is written so that it parses back to the same value.
        const std::string written = engine::json::stringify(*value);
        auto again = engine::json::tryParse(written);
        if (!again || !(*again == *value) || engine::json::stringify(*again) != written)
            std::abort();
    } else if (error.empty()) {
        std::abort();  // every refusal says why
    }

    // A number's text form reads back as the same number.
    const double d = engine::toNumber(text);
    if (!std::isnan(d) && engine::toNumber(engine::numberToString(d)) != d)
        std::abort();
    (void)engine::toInt32(d);
    return 0;
}

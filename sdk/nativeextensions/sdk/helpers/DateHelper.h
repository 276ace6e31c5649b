#pragma once

#include <optional>
#include <string>

#include "engine/LocalClock.h"

namespace nativeextensions::sdk::helpers {

// Date texts of the SDK's analytics.
class DateHelper {
public:
    // A date read from text. `valid` is false when one of its parts was no number
    // (the fields of `value` are then meaningless).
    struct ParsedDate {
        engine::LocalDateTime value;
        bool valid = true;
    };

    // YYYY-MM-DDThh:mm:ss.fffffff+hh:mm of the date's local time and offset; null
    // for a null date. The fraction is the milliseconds followed by four zeros.
    static std::optional<std::string> ToRFC3999(const std::optional<engine::LocalDateTime>& date);

    // Reads "YYYY?MM?DD?hh?mm?ss" (exactly 19 characters; the separators are not
    // checked) as a local date and time; null for null text or another length. The
    // offset is the device's current local offset.
    static std::optional<ParsedDate> ParseDateFromString(
        const std::optional<std::string>& dateString);

    // The device's local date and time now: the current loop's clock, or the
    // system clock when no loop runs.
    static engine::LocalDateTime localNow();
};

}  // namespace nativeextensions::sdk::helpers

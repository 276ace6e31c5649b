#include "sdk/nativeextensions/sdk/helpers/DateHelper.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/EventLoop.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::helpers {

std::optional<std::string> DateHelper::ToRFC3999(const std::optional<engine::LocalDateTime>& date) {
    if (!date) {
        return std::nullopt;
    }
    const engine::LocalDateTime& d = *date;
    const int offset = std::abs(d.utcOffsetMinutes);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d0000%c%02d:%02d", d.year,
                  d.month, d.day, d.hours, d.minutes, d.seconds, d.milliseconds,
                  d.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return std::string(buf);
}

std::optional<DateHelper::ParsedDate> DateHelper::ParseDateFromString(
    const std::optional<std::string>& dateString) {
    if (!dateString || dateString->size() != 19) {
        return std::nullopt;
    }
    const std::string& s = *dateString;
    bool valid = true;
    // Characters counted from 0 here: year 0-3, month 5-6, day 8-9, hour 11-12,
    // minute 14-15, second 17-18.
    auto part = [&](std::size_t pos, std::size_t len) {
        const double n = engine::toNumber(std::string_view(s).substr(pos, len));
        if (std::isnan(n)) {
            valid = false;
            return 0;
        }
        return static_cast<int>(n);
    };
    const int year = part(0, 4);
    const int month = part(5, 2);
    const int day = part(8, 2);
    const int hours = part(11, 2);
    const int minutes = part(14, 2);
    const int seconds = part(17, 2);
    const int offset = localNow().utcOffsetMinutes;
    ParsedDate result;
    result.valid = valid;
    if (valid) {
        result.value =
            engine::makeLocalDateTime(year, month, day, hours, minutes, seconds, 0, offset);
    }
    return result;
}

engine::LocalDateTime DateHelper::localNow() {
    if (auto* loop = engine::EventLoop::current()) {
        return loop->clock().now();
    }
    return engine::SystemClock().now();
}

}  // namespace nativeextensions::sdk::helpers

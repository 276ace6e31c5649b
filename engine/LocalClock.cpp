/*
 * Turns calendar fields into a day count since 1970, from which both the weekday and the UTC
 * instant are derived. The system clock splits the current time into local fields and passes them
 * through the same builder.
 */
#include "engine/LocalClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years run from March, so January and February belong to the year before and a leap day comes
    // last.
    y -= m <= 2 ? 1 : 0;
    // Rounds down for negative years too: -1 gives era -1 and year 399 within it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy =
        (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 checks it: era 4, yoe 369, doy 306 and doe 135080 make 584388 + 135080 - 719468 =
    // 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
}  // namespace

std::int64_t LocalDateTime::epochMilliseconds() const {
    const std::int64_t days = daysFromCivil(year, month, day);
    const std::int64_t localMs =
        ((days * 24 + hours) * 60 + minutes) * 60000LL + seconds * 1000LL + milliseconds;
    return localMs - static_cast<std::int64_t>(utcOffsetMinutes) * 60000LL;
}

LocalDateTime makeLocalDateTime(int year, int month, int day, int hours, int minutes, int seconds,
                                int milliseconds, int utcOffsetMinutes) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hours = hours;
    t.minutes = minutes;
    t.seconds = seconds;
    t.milliseconds = milliseconds;
    t.utcOffsetMinutes = utcOffsetMinutes;
    const std::int64_t days = daysFromCivil(year, month, day);
    // The remainder can be -6 to 6, and adding 11 keeps the sum positive: day 0 gives 4, day -1
    // gives 3.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return t;
}

LocalDateTime SystemClock::now() {
    using namespace std::chrono;
    const auto nowPoint = system_clock::now();
    const auto ms = duration_cast<milliseconds>(nowPoint.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    // tm counts years from 1900, months from 0 and the offset in seconds, so 3600 becomes 60
    // minutes.
    return makeLocalDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec, static_cast<int>(ms % 1000),
                             static_cast<int>(local.tm_gmtoff / 60));
}

}  // namespace engine

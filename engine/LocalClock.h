#pragma once

#include <cstdint>

namespace engine {

// The device's local date and time.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    int utcOffsetMinutes = 0;  // local time minus UTC, in minutes (+60 for UTC+1)
    int weekday = 4;           // 0 Sunday to 6 Saturday
    // Milliseconds since 1970-01-01T00:00:00Z of this instant.
    std::int64_t epochMilliseconds() const;
};

// Injectable local clock.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime now() = 0;
};

// The system's clock and time zone.
class SystemClock final : public LocalClock {
public:
    LocalDateTime now() override;
};

// A clock that shows a set time until it is set again.
class FixedClock final : public LocalClock {
public:
    explicit FixedClock(LocalDateTime t) : t_(t) {}
    LocalDateTime now() override { return t_; }
    void set(LocalDateTime t) { t_ = t; }

private:
    LocalDateTime t_;
};

// Builds a LocalDateTime from a local calendar time and its offset (weekday computed).
LocalDateTime makeLocalDateTime(int year, int month, int day, int hours, int minutes, int seconds,
                                int milliseconds, int utcOffsetMinutes);

}  // namespace engine

/*
 * Checks both directions of the date helper: a local date and time written as text with its UTC
 * offset, and a fixed-width text read back as local time. Writing is driven by a table of dates,
 * while reading first installs a fixed clock on an event loop, because the expected offset comes
 * from that clock. Null input gives null in both directions.
 */
#include "sdk/nativeextensions/sdk/helpers/DateHelper.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/EventLoop.h"

namespace nativeextensions::sdk::helpers {
namespace {

struct Rfc3999Case {
    const char* name;
    engine::LocalDateTime date;
    const char* expected;
};

TEST(DateHelperTest, ToRFC3999WritesLocalTimeSevenDigitFractionAndSignedOffset) {
    // Offsets are given in minutes: 330 is 5 * 60 + 30 and becomes +05:30. For -30 the hour part
    // is zero, so the sign has to come from the whole offset to give -00:30. Milliseconds are
    // padded to three digits and followed by four zeros, so 5 becomes 0050000.
    const Rfc3999Case cases[] = {
        {"one hour ahead", engine::makeLocalDateTime(2024, 3, 4, 5, 6, 7, 89, 60),
         "2024-03-04T05:06:07.0890000+01:00"},
        {"five milliseconds", engine::makeLocalDateTime(2024, 3, 4, 5, 6, 7, 5, 60),
         "2024-03-04T05:06:07.0050000+01:00"},
        {"five hours behind", engine::makeLocalDateTime(2024, 3, 4, 5, 6, 7, 89, -300),
         "2024-03-04T05:06:07.0890000-05:00"},
        {"five and a half hours ahead", engine::makeLocalDateTime(2024, 3, 4, 5, 6, 7, 89, 330),
         "2024-03-04T05:06:07.0890000+05:30"},
        {"half an hour behind", engine::makeLocalDateTime(2024, 3, 4, 5, 6, 7, 89, -30),
         "2024-03-04T05:06:07.0890000-00:30"},
        {"nine and a half hours behind", engine::makeLocalDateTime(2024, 3, 4, 5, 6, 7, 89, -570),
         "2024-03-04T05:06:07.0890000-09:30"},
        {"at UTC", engine::makeLocalDateTime(2024, 3, 4, 5, 6, 7, 89, 0),
         "2024-03-04T05:06:07.0890000+00:00"},
        {"small year and last moment of the day",
         engine::makeLocalDateTime(987, 12, 31, 23, 59, 59, 999, 0),
         "0987-12-31T23:59:59.9990000+00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateHelper::ToRFC3999(c.date), c.expected) << c.name;
    }
}

TEST(DateHelperTest, ToRFC3999OfNullDateIsNull) {
    EXPECT_EQ(DateHelper::ToRFC3999(std::nullopt), std::nullopt);
}

TEST(DateHelperTest, ParseDateFromStringReadsFixedPlacesAsLocalTime) {
    // The loop and its clock must be in place before parsing. The text names no offset, and the
    // clock's 120 minutes are expected in the result.
    engine::EventLoop loop;
    loop.setClock(std::make_unique<engine::FixedClock>(
        engine::makeLocalDateTime(2030, 1, 1, 0, 0, 0, 0, 120)));
    const auto parsed = DateHelper::ParseDateFromString("2021-03-04T05:06:07");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->valid);
    EXPECT_EQ(parsed->value.year, 2021);
    EXPECT_EQ(parsed->value.month, 3);
    EXPECT_EQ(parsed->value.day, 4);
    EXPECT_EQ(parsed->value.hours, 5);
    EXPECT_EQ(parsed->value.minutes, 6);
    EXPECT_EQ(parsed->value.seconds, 7);
    EXPECT_EQ(parsed->value.milliseconds, 0);
    EXPECT_EQ(parsed->value.utcOffsetMinutes, 120);
    // The separators are not read.
    const auto other = DateHelper::ParseDateFromString("2021x03x04 05x06x07");
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->valid);
    EXPECT_EQ(other->value.epochMilliseconds(), parsed->value.epochMilliseconds());
}

TEST(DateHelperTest, ParseDateFromStringGivesNullForNullOrWrongLengthAndInvalidForNonNumbers) {
    EXPECT_EQ(DateHelper::ParseDateFromString(std::nullopt), std::nullopt);
    // The accepted length is 19 characters; this text has 18 and the next one 20.
    EXPECT_EQ(DateHelper::ParseDateFromString("2021-03-04T05:06:0"), std::nullopt);
    EXPECT_EQ(DateHelper::ParseDateFromString("2021-03-04T05:06:070"), std::nullopt);
    EXPECT_EQ(DateHelper::ParseDateFromString(""), std::nullopt);
    // The length is right, so a result is returned, but the month is not a number and valid is
    // false. Callers therefore have to check both the optional and the flag.
    const auto bad = DateHelper::ParseDateFromString("2021-MM-04T05:06:07");
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->valid);
}

}  // namespace
}  // namespace nativeextensions::sdk::helpers

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Json.h"

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(NumberToString, UsesTheShortestEcmaScriptForm) {
    struct Case {
        double in;
        const char* out;
    };
    const Case cases[] = {
        {7, "7"},
        {2.5, "2.5"},
        {-0.0, "0"},
        {0, "0"},
        {-7, "-7"},
        {123456789012, "123456789012"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1.5e-7, "1.5e-7"},
        {1e-7, "1e-7"},
        {1e-6, "0.000001"},
        {0.000001234, "0.000001234"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {-1.5e300, "-1.5e+300"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {4294967296.5, "4294967296.5"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberToString(c.in), c.out) << c.out;
}

TEST(ToInt32, TruncatesTowardZeroAndWrapsInto32Bits) {
    struct Case {
        double in;
        std::int32_t out;
    };
    const Case cases[] = {
        {7.9, 7},
        {-7.9, -7},
        {-0.5, 0},
        {2147483647, 2147483647},
        {2147483648.0, -2147483647 - 1},
        {4294967297.0, 1},  // 2^32 + 1
        {-4294967297.0, -1},
        {-2147483649.0, 2147483647},
        {1e20, 1661992960},
        {-1e20, -1661992960},
        {kNaN, 0},
        {kInf, 0},
        {-kInf, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toInt32(c.in), c.out) << c.in;
}

TEST(ToNumber, ReadsDecimalTextAfterTrimmingAndGivesNaNForOtherText) {
    struct Case {
        const char* in;
        double out;  // NaN: expect NaN
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"12", 12},
        {" \t\n12\r ", 12},
        {"\xC2\xA0\x35\xE3\x80\x80", 5},  // "5" between no-break and ideographic spaces
        {"+5", 5},
        {"-2.5", -2.5},
        {"5.", 5},
        {".5", 0.5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"-1.5e+2", -150},
        {"007", 7},
        {"Infinity", kInf},
        {"-Infinity", -kInf},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
        {"0.0000001e-400", 0},
        {"1000000e-308", 1e-302},
        {"12px", kNaN},
        {"1 2", kNaN},
        {"0x10", kNaN},
        {".", kNaN},
        {"-", kNaN},
        {"e5", kNaN},
        {"1e", kNaN},
        {"1e+", kNaN},
        {"++1", kNaN},
        {"infinity", kNaN},
        {"NaN", kNaN},
        {"true", kNaN},
        {"1,5", kNaN},
        {"\xE2\x80", kNaN},  // a blank's first bytes, cut short
        {"5\xE2\x80", kNaN},
        {"\xE2\x80\x8A\x35\xE2\x80\xA8", 5},  // "5" between a hair space and a line separator
    };
    for (const auto& c : cases) {
        const double got = toNumber(std::string_view(c.in));
        if (std::isnan(c.out)) {
            EXPECT_TRUE(std::isnan(got)) << '"' << c.in << "\" gave " << got;
        } else {
            EXPECT_EQ(got, c.out) << '"' << c.in << '"';
        }
    }
    EXPECT_TRUE(std::signbit(toNumber(std::string_view("-0"))));
}

TEST(ToNumber, ConvertsEachValueType) {
    EXPECT_EQ(toNumber(json::Value()), 0);
    EXPECT_EQ(toNumber(json::Value(true)), 1);
    EXPECT_EQ(toNumber(json::Value(false)), 0);
    EXPECT_EQ(toNumber(json::Value(2.5)), 2.5);
    EXPECT_EQ(toNumber(json::Value("12")), 12);
    EXPECT_TRUE(std::isnan(toNumber(json::Value("abc"))));
    EXPECT_TRUE(std::isnan(toNumber(json::Value::array())));
    EXPECT_TRUE(std::isnan(toNumber(json::Value::object())));
}

TEST(ToInt32, OfAValueCountsTextAsItsNumberAndOtherTextAsZero) {
    EXPECT_EQ(toInt32(toNumber(json::Value("12"))), 12);
    EXPECT_EQ(toInt32(toNumber(json::Value("abc"))), 0);
    EXPECT_EQ(toInt32(toNumber(json::Value(true))), 1);
    EXPECT_EQ(toInt32(toNumber(json::parse("4294967297"))), 1);
}

TEST(ToText, WritesEachValueType) {
    EXPECT_EQ(toText(json::Value(15)), "15");
    EXPECT_EQ(toText(json::Value(2.5)), "2.5");
    EXPECT_EQ(toText(json::Value(kNaN)), "NaN");
    EXPECT_EQ(toText(json::Value(true)), "true");
    EXPECT_EQ(toText(json::Value(false)), "false");
    EXPECT_EQ(toText(json::Value()), "null");
    EXPECT_EQ(toText(json::Value("as is")), "as is");
    EXPECT_EQ(toText(json::parse(R"({"a":[1,null]})")), R"({"a":[1,null]})");
}

TEST(ToBoolean, IsFalseOnlyForFalseZeroNaNEmptyTextAndNull) {
    EXPECT_FALSE(toBoolean(json::Value(false)));
    EXPECT_FALSE(toBoolean(json::Value(0)));
    EXPECT_FALSE(toBoolean(json::Value(-0.0)));
    EXPECT_FALSE(toBoolean(json::Value(kNaN)));
    EXPECT_FALSE(toBoolean(json::Value("")));
    EXPECT_FALSE(toBoolean(json::Value()));

    EXPECT_TRUE(toBoolean(json::Value(true)));
    EXPECT_TRUE(toBoolean(json::Value(-1)));
    EXPECT_TRUE(toBoolean(json::Value(kInf)));
    EXPECT_TRUE(toBoolean(json::Value("false")));
    EXPECT_TRUE(toBoolean(json::Value("0")));
    EXPECT_TRUE(toBoolean(json::Value::array()));
    EXPECT_TRUE(toBoolean(json::Value::object()));
}

}  // namespace
}  // namespace engine

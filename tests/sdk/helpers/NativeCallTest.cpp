/*
 * Pins down how native answers are read and how native arguments are built, using plain values and
 * no native call. The three readers accept a text answer alone and differ in what they give
 * otherwise: false for the boolean, 0 for the number and nullopt for the text. join turns a value
 * into log text and also labels the failing rows of the tables.
 */
#include "sdk/nativeextensions/sdk/helpers/NativeCall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nativeextensions::sdk::helpers {
namespace {

using engine::NativeValue;

// The match neither trims nor goes by truthiness: "0" is true while "1" is false, and "00" fails
// because only the exact text "0" counts. A real boolean true reads as false, since it is no text.
TEST(NativeCallAnswerTest, BoolTextIsTrueOnlyForTrueInAnyCaseOrExactlyZero) {
    const struct {
        NativeValue answer;
        bool expected;
    } cases[] = {
        {std::string("true"), true},   {std::string("TRUE"), true},
        {std::string("tRuE"), true},   {std::string("0"), true},
        {std::string("false"), false}, {std::string("1"), false},
        {std::string(""), false},      {std::string(" true"), false},
        {std::string("true "), false}, {std::string("00"), false},
        {std::string("truex"), false}, {std::string("tru"), false},
        {NativeValue{}, false},        {true, false},
        {std::int32_t{0}, false},      {0.0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NativeCall::readBoolText(c.answer), c.expected) << NativeCall::join(c.answer);
    }
}

// Null and the empty text give 0, but a text that is not a number as a whole gives NaN: "2.5x" is
// not cut down to 2.5. Blanks around the number are accepted.
TEST(NativeCallAnswerTest, RealReadsTheAnswerTextAsANumber) {
    const struct {
        NativeValue answer;
        double expected;  // NaN where no number
    } cases[] = {
        {NativeValue{}, 0},
        {std::string(""), 0},
        {std::string("2.5"), 2.5},
        {std::string("-7"), -7},
        {std::string("1e3"), 1000},
        {std::string(" 4 "), 4},
        {std::string("abc"), NAN},
        {std::string("2.5x"), NAN},
        // Only a text answer counts; a number or a boolean is read as null.
        {3.5, 0},
        {std::int32_t{9}, 0},
        {true, 0},
    };
    for (const auto& c : cases) {
        const double got = NativeCall::readReal(c.answer);
        // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct NaN; those rows need
        // isnan.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(got)) << NativeCall::join(c.answer);
        } else {
            EXPECT_EQ(got, c.expected) << NativeCall::join(c.answer);
        }
    }
}

// An empty text stays a text, so callers can tell it from nullopt.
TEST(NativeCallAnswerTest, TextKeepsOnlyTextAnswers) {
    EXPECT_EQ(NativeCall::readText(std::string("id-1")), "id-1");
    EXPECT_EQ(NativeCall::readText(std::string("")), "");
    EXPECT_EQ(NativeCall::readText(NativeValue{}), std::nullopt);
    EXPECT_EQ(NativeCall::readText(std::int32_t{42}), std::nullopt);
    EXPECT_EQ(NativeCall::readText(1.5), std::nullopt);
    EXPECT_EQ(NativeCall::readText(false), std::nullopt);
}

TEST(NativeCallAnswerTest, JoinWritesValuesAsLogText) {
    EXPECT_EQ(NativeCall::join(NativeValue{}), "null");
    EXPECT_EQ(NativeCall::join(NativeValue{true}), "true");
    EXPECT_EQ(NativeCall::join(NativeValue{false}), "false");
    EXPECT_EQ(NativeCall::join(NativeValue{std::int32_t{-3}}), "-3");
    EXPECT_EQ(NativeCall::join(NativeValue{2.5}), "2.5");
    EXPECT_EQ(NativeCall::join(NativeValue{std::string("x")}), "x");
    EXPECT_EQ(NativeCall::join(NativeCall::Text{}), "null");
    EXPECT_EQ(NativeCall::join(NativeCall::Text{"p"}), "p");
}

// A const char* converts to bool by a standard conversion, which C++ ranks above the one to
// std::string; "lit" must still arrive as a string.
TEST(NativeCallAnswerTest, ArgumentsKeepNullTextAndLiteralTextApart) {
    const auto a = NativeCall::args(NativeCall::Text{}, "lit", std::string("s"), true,
                                    std::int32_t{4}, 1.5, nullptr);
    // ASSERT ends the test on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(a.size(), 7u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(a[0]));
    EXPECT_EQ(std::get<std::string>(a[1]), "lit");
    EXPECT_EQ(std::get<std::string>(a[2]), "s");
    EXPECT_EQ(std::get<bool>(a[3]), true);
    EXPECT_EQ(std::get<std::int32_t>(a[4]), 4);
    EXPECT_EQ(std::get<double>(a[5]), 1.5);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(a[6]));
}

}  // namespace
}  // namespace nativeextensions::sdk::helpers

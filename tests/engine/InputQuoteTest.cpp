#include "engine/InputQuote.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using engine::InputQuote;

struct QuoteCase {
    const char* name;
    std::string input;
    std::size_t limit;
    std::string expected;
};

class InputQuoteCases : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(InputQuoteCases, EscapesAndBounds) {
    const QuoteCase& c = GetParam();
    EXPECT_EQ(InputQuote::bounded(c.input, c.limit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputQuoteCases,
    ::testing::Values(
        QuoteCase{"plain", "tap selectlevel", 120, "tap selectlevel"},
        QuoteCase{"empty", "", 120, ""},
        QuoteCase{"controls", "a\nb\tc\rd\\e\x01\x7f", 120, "a\\nb\\tc\\rd\\\\e\\x01\\x7f"},
        QuoteCase{"nul", std::string("a\0b", 3), 120, "a\\x00b"},
        QuoteCase{"utf8 kept", "\xD0\xA1HANGE_LANG", 120, "\xD0\xA1HANGE_LANG"},
        QuoteCase{"lone continuation", "a\x80z", 120, "a\\x80z"},
        QuoteCase{"overlong", "\xC0\xAF", 120, "\\xc0\\xaf"},
        QuoteCase{"surrogate", "\xED\xA0\x80", 120, "\\xed\\xa0\\x80"},
        QuoteCase{"truncated sequence at end", "ab\xE2\x82", 120, "ab\\xe2\\x82"},
        QuoteCase{"cut", "abcdefghij", 4, "abcd... (10 bytes)"},
        QuoteCase{"exact limit", "abcd", 4, "abcd"},
        QuoteCase{"cut never splits a character", "ab\xD0\xA1", 3, "ab... (4 bytes)"}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(InputQuote, HugeInputStaysShort) {
    const std::string huge(20 * 1024 * 1024, 'x');
    const std::string q = InputQuote::quoted(huge);
    EXPECT_LT(q.size(), 160u);
    EXPECT_EQ(q.front(), '\'');
    EXPECT_NE(q.find("(20971520 bytes)"), std::string::npos);
}

}  // namespace

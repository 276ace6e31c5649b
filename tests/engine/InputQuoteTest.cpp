/*
 * Checks how InputQuote turns arbitrary bytes into text that can be shown on one line. The table
 * runs bounded, which escapes control bytes, backslashes and malformed UTF-8 and cuts long input
 * with a note of its full size. printable follows a looser rule for whole lines, and quoted is
 * tried on a very large string.
 */
#include "engine/InputQuote.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using engine::InputQuote;

struct QuoteCase {
    const char* name;
    std::string input;
    // Counted in bytes. Plain input of exactly this length passes whole, and longer input is cut
    // and followed by its full size. The cut moves back to a character boundary: "ab" plus a
    // two-byte letter at limit 3 gives "ab... (4 bytes)".
    std::size_t limit;
    std::string expected;
};

class InputQuoteCases : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(InputQuoteCases, EscapesAndBounds) {
    const QuoteCase& c = GetParam();
    EXPECT_EQ(InputQuote::bounded(c.input, c.limit), c.expected);
}

// The nul row passes a length, since a plain literal would end at the zero byte. Rejected
// sequences are escaped byte by byte: C0 AF is an overlong spelling of 2F, so both of its bytes
// are written out.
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
        QuoteCase{"lead bytes past U+10FFFF", "\xF5\x80\x80\x80\xF6\xF7\xBF", 120,
                  "\\xf5\\x80\\x80\\x80\\xf6\\xf7\\xbf"},
        QuoteCase{"last code point kept", "\xF4\x8F\xBF\xBF", 120, "\xF4\x8F\xBF\xBF"},
        // Each boundary: the byte or form just past it escaped, the one just inside kept.
        QuoteCase{"first code point past U+10FFFF", "\xF4\x90\x80\x80|\xF4\x8F\x80\x80", 120,
                  "\\xf4\\x90\\x80\\x80|\xF4\x8F\x80\x80"},
        QuoteCase{"overlong three-byte form", "\xE0\x80\x80|\xE0\x9F\xBF|\xE0\xA0\x80", 120,
                  "\\xe0\\x80\\x80|\\xe0\\x9f\\xbf|\xE0\xA0\x80"},
        QuoteCase{"overlong four-byte form", "\xF0\x8F\xBF\xBF|\xF0\x90\x80\x80", 120,
                  "\\xf0\\x8f\\xbf\\xbf|\xF0\x90\x80\x80"},
        QuoteCase{"continuation byte past 0xBF", "\xE2\x82\xC0|\xE2\x82\xBF", 120,
                  "\\xe2\\x82\\xc0|\xE2\x82\xBF"},
        QuoteCase{"last code point before the surrogates", "\xED\x9F\xBF", 120, "\xED\x9F\xBF"},
        QuoteCase{"last C1 control", "\xC2\x9F|\xC2\xA0", 120, "\\xc2\\x9f|\xC2\xA0"},
        QuoteCase{"last C0 control", "\x1F|\x20|\x7E", 120, "\\x1f| |~"},
        QuoteCase{"escape and C1 controls",
                  "a\x1b[2J\x9b"
                  "1m\xC2\x9b"
                  "2m\xC2\xA0",
                  120,
                  "a\\x1b[2J\\x9b"
                  "1m\\xc2\\x9b"
                  "2m\xC2\xA0"},
        QuoteCase{"cut", "abcdefghij", 4, "abcd... (10 bytes)"},
        QuoteCase{"exact limit", "abcd", 4, "abcd"},
        QuoteCase{"limit + 1", "abcde", 4, "abcd... (5 bytes)"},
        QuoteCase{"cut never splits a character", "ab\xD0\xA1", 3, "ab... (4 bytes)"}),
    [](const auto& info) {
        // GoogleTest takes letters, digits and underscores here, so "limit + 1" becomes
        // "limit___1". Names that differ only in punctuation would collide.
        std::string n = info.param.name;
        // The cast in the test below is needed because isalnum is undefined for negative char
        // values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// A whole line keeps its text (backslashes, tabs and the newlines that end it
// included) and loses only what a terminal would act on or what would split it.
TEST(InputQuote, APrintableLineKeepsItsTextAndEscapesControls) {
    // Unlike bounded, printable leaves tabs and backslashes alone and does not shorten the
    // 300-character row. A carriage return is still escaped.
    const struct {
        std::string line;
        std::string written;
    } cases[] = {
        {"[3] trace  {\"a\":\"b\\\"c\"}\tx\n", "[3] trace  {\"a\":\"b\\\"c\"}\tx\n"},
        {"\xD0\xA1 \xF0\x9F\x98\x80 \xC2\xA0", "\xD0\xA1 \xF0\x9F\x98\x80 \xC2\xA0"},
        {"a\x1b]0;x\x07"
         "b\x7f\r\x9b\xC2\x9b\xC2\x80\xF5\xff",
         "a\\x1b]0;x\\x07b\\x7f\\r\\x9b\\xc2\\x9b\\xc2\\x80\\xf5\\xff"},
        {std::string(300, 'x'), std::string(300, 'x')},
        // A newline inside a line, as a decoded value brings it, starts no line of
        // its own (that would look like "[999] save ..."); those that end it stay.
        {"[3] trace  age: 16\n[999] save   X\n\n", "[3] trace  age: 16\\n[999] save   X\n\n"},
        {"\n", "\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InputQuote::printable(c.line), c.written) << c.line;
}

TEST(InputQuote, HugeInputStaysShort) {
    // 20 * 1024 * 1024 is the 20971520 expected in the size note.
    const std::string huge(20 * 1024 * 1024, 'x');
    const std::string q = InputQuote::quoted(huge);
    // No limit is passed, so quoted has to bound the result itself, with the quotes and size note
    // included.
    EXPECT_LT(q.size(), 160u);
    EXPECT_EQ(q.front(), '\'');
    EXPECT_NE(q.find("(20971520 bytes)"), std::string::npos);
}

}  // namespace

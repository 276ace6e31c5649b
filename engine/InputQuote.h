#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Makes outside input safe to put in a message: the input is shown only in the
// form SecretMask lets it be (so no message that quotes it can show a secret),
// at most `limit` bytes of that are shown (cut on a character boundary, with "..." and the full
// size after a cut), and control bytes (C0, DEL and C1, the last also when written as UTF-8) and
// bytes that are not well-formed UTF-8 are written as \n, \t, \r,
// \\ or \xHH so that a message is one printable line.
class InputQuote {
public:
    static constexpr std::size_t defaultLimit = 120;

    // The masked, escaped, bounded text without quotes around it.
    static std::string bounded(std::string_view text, std::size_t limit = defaultLimit);
    // A whole line as it is written out (transcripts, trace lines), not masked:
    // what it quotes from outside was masked where it was put in. Control bytes
    // and bytes that are not UTF-8 escaped as in bounded(), nothing cut, and a
    // backslash, a tab and newlines that end the line kept as they are, so that
    // text keeps its form; a newline with more after it is escaped, so that no
    // line can be made to look like another.
    static std::string printable(std::string_view text);
    // bounded() between single quotes: 'text'.
    static std::string quoted(std::string_view text, std::size_t limit = defaultLimit);
    // bounded() of a part cut from a longer outside text (a word of a line): the
    // cut may have left a token's name in the whole and its value in the part, so
    // a part is shown as it is only when the whole spells no token.
    static std::string boundedPart(std::string_view whole, std::string_view part,
                                   std::size_t limit = defaultLimit);
    // boundedPart() between single quotes.
    static std::string quotedPart(std::string_view whole, std::string_view part,
                                  std::size_t limit = defaultLimit);
    // Length of the well-formed UTF-8 sequence at text[i] (RFC 3629: no overlong
    // forms, no surrogates, nothing past U+10FFFF; 1 for ASCII), or 0 when it is not one.
    static std::size_t utf8SequenceLength(std::string_view text, std::size_t i);
    // Value of a hexadecimal digit (either case), or -1 for any other byte.
    static int hexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
};

}  // namespace engine

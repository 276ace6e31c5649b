#include "engine/InputQuote.h"

#include "engine/SecretMask.h"

namespace engine {

namespace {

void appendHex(std::string& out, unsigned char c) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 0xF];
}

// A C1 control written as UTF-8 (U+0080 to U+009F): well-formed, yet a terminal
// may read U+009B as the start of an escape sequence.
bool isC1(std::string_view text, std::size_t i, std::size_t len) {
    return len == 2 && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

// The one escaper behind bounded() and printable(). A whole line (`line`) keeps
// its backslashes and tabs as they are, and newlines that end it: they are text
// there. A newline with more after it is escaped, so that no text from outside
// starts a line of its own.
std::string escape(std::string_view text, std::size_t limit, bool line) {
    std::string out;
    out.reserve(text.size() < limit ? text.size() + 8 : limit + 32);
    const std::size_t endingNewlines = text.find_last_not_of('\n') + 1;  // npos + 1 == 0
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : InputQuote::utf8SequenceLength(text, i);
        const bool wellFormed = len != 0;
        if (!wellFormed)
            len = 1;
        if (i + len > limit)
            break;
        if (!wellFormed || isC1(text, i, len)) {
            for (std::size_t k = 0; k < len; ++k)
                appendHex(out, static_cast<unsigned char>(text[i + k]));
        } else if (len > 1) {
            out.append(text.substr(i, len));
        } else if (line && (c == '\\' || c == '\t' || (c == '\n' && i >= endingNewlines))) {
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c);
        } else {
            out += static_cast<char>(c);
        }
        i += len;
    }
    if (i < text.size())
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace

std::string InputQuote::bounded(std::string_view text, std::size_t limit) {
    return escape(SecretMask::text(text), limit, false);
}

std::string InputQuote::printable(std::string_view text) {
    return escape(text, text.size(), true);
}

std::size_t InputQuote::utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80)
        return 1;
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0)
            lo = 0xA0;
        if (b0 == 0xED)
            hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0)
            lo = 0x90;
        if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > text.size())
        return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return len;
}

std::string InputQuote::quoted(std::string_view text, std::size_t limit) {
    return "'" + bounded(text, limit) + "'";
}

std::string InputQuote::boundedPart(std::string_view whole, std::string_view part,
                                    std::size_t limit) {
    if (!SecretMask::spellsToken(part) && SecretMask::spellsToken(whole))
        return SecretMask::withheld(part.size());
    return bounded(part, limit);
}

std::string InputQuote::quotedPart(std::string_view whole, std::string_view part,
                                   std::size_t limit) {
    return "'" + boundedPart(whole, part, limit) + "'";
}

}  // namespace engine

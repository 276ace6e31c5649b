/*
 * Converts between numbers, text, truth values and JSON values in the manner of ECMAScript. The
 * JSON overloads pick a case by the value's type and pass numbers and strings to the plain number
 * and text functions. Text is trimmed and checked against the decimal grammar by hand before
 * std::from_chars computes the value, and text that does not fit gives NaN instead of an
 * exception.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Json.h"

namespace engine {

namespace {

// Number of bytes of ECMAScript white space or line terminator at s[i], or 0.
std::size_t blankLength(std::string_view s, std::size_t i) {
    // Past the end this yields 0, which matches no blank byte, so a sequence cut short by the end
    // counts as no blank.
    const auto b = [&](std::size_t k) {
        return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u;
    };
    const unsigned c = b(i);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D))
        return 1;
    if (c == 0xC2 && b(i + 1) == 0xA0)
        return 2;  // U+00A0
    if (c == 0xE1 && b(i + 1) == 0x9A && b(i + 2) == 0x80)
        return 3;  // U+1680
    if (c == 0xE2 && b(i + 1) == 0x80) {
        const unsigned c2 = b(i + 2);
        if ((c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)
            return 3;  // U+2000..200A, 2028, 2029, 202F
    }
    if (c == 0xE2 && b(i + 1) == 0x81 && b(i + 2) == 0x9F)
        return 3;  // U+205F
    if (c == 0xE3 && b(i + 1) == 0x80 && b(i + 2) == 0x80)
        return 3;  // U+3000
    if (c == 0xEF && b(i + 1) == 0xBB && b(i + 2) == 0xBF)
        return 3;  // U+FEFF
    return 0;
}

// Returns a view into the caller's text, so the result is valid only as long as that text.
std::string_view trimBlanks(std::string_view s) {
    std::size_t start = 0;
    while (start < s.size()) {
        const std::size_t n = blankLength(s, start);
        if (n == 0)
            break;
        start += n;
    }
    s.remove_prefix(start);
    // Trailing blanks: try each blank length ending at the end.
    for (bool trimmed = true; trimmed && !s.empty();) {
        trimmed = false;
        for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
            // The length must equal n so that the blank ends exactly at the end. For U+00A0 (C2
            // A0), n = 1 sees a lone A0 and fails, then n = 2 matches.
            if (blankLength(s, s.size() - n) == n) {
                s.remove_suffix(n);
                trimmed = true;
                break;
            }
        }
    }
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of an unsigned decimal literal that std::from_chars found out of range:
// infinity when its magnitude is above one, zero when below.
double outOfRange(std::string_view digits) {
    std::size_t i = 0;
    // 1e400 gives 1 + 400, so infinity; 0.001e-400 gives -2 - 400, so zero.
    long long magnitude = 0;  // decimal exponent of the first significant digit, plus one
    bool seenSignificant = false;
    bool afterPoint = false;
    for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
        if (digits[i] == '.') {
            afterPoint = true;
        } else if (!seenSignificant && digits[i] == '0') {
            if (afterPoint)
                --magnitude;
        } else {
            seenSignificant = true;
            if (!afterPoint)
                ++magnitude;
        }
    }
    long long exponent = 0;
    if (i < digits.size()) {
        ++i;
        bool negative = false;
        if (i < digits.size() && (digits[i] == '+' || digits[i] == '-'))
            negative = digits[i++] == '-';
        // The cap keeps a very long exponent from overflowing the integer while it stays huge.
        for (; i < digits.size(); ++i)
            exponent = std::min(exponent * 10 + (digits[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

std::string numberToString(double d) {
    if (std::isnan(d))
        return "NaN";
    if (d == 0)
        return "0";  // -0 as well
    if (std::isinf(d))
        return d < 0 ? "-Infinity" : "Infinity";
    std::string out = d < 0 ? "-" : "";
    // Shortest round-trip digits, then laid out by ECMAScript's Number::toString.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    // The text looks like 1.5e+03; without a fraction the e stands at index 1 and there is only
    // one digit.
    std::string digits(1, sci[0]);
    if (e > 1)
        digits.append(sci.substr(2, e - 2));  // skip the point
    int exponent = 0;
    // std::from_chars takes a minus but no plus, so a plus is skipped together with the e.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // digits * 10^(n-k) is the value
    // Whole numbers: 1500 has digits 15, k = 2 and n = 4, so two zeros follow.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 12.5 has digits 125 and n = 2.
        out.append(digits, 0, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // 0.00015 has n = -3, so three zeros come between the point and 15.
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        // Exponent form for the rest: 1e21 has n = 22 and gives 1e+21, while 1.5e-7 has n = -6 and
        // gives 1.5e-7.
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'e';
        out += n - 1 < 0 ? '-' : '+';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

// Wraps modulo 2^32 into the signed range: 4294967295 gives -1 and 2147483648 gives -2147483648.
std::int32_t toInt32(double d) {
    if (!std::isfinite(d))
        return 0;
    double m = std::fmod(std::trunc(d), 4294967296.0);  // exact for every double
    // std::fmod keeps the sign of its first argument, so -1 becomes 4294967295 here and -1 again
    // below; m then fits the cast.
    if (m < 0)
        m += 4294967296.0;
    if (m >= 2147483648.0)
        m -= 4294967296.0;
    return static_cast<std::int32_t>(m);
}

double toNumber(std::string_view text) {
    std::string_view s = trimBlanks(text);
    if (s.empty())
        return 0;
    bool negative = false;
    // The sign comes off first because std::from_chars rejects a plus; multiplying at the end
    // keeps -0 negative.
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const double sign = negative ? -1.0 : 1.0;
    if (s == "Infinity")
        return sign * std::numeric_limits<double>::infinity();
    // Decimal literal: digits [. digits] or . digits, then an optional exponent.
    std::size_t i = 0, mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++mantissaDigits;
    }
    // A lone point or a bare exponent has no digits, while 5. and .5 pass.
    if (mantissaDigits == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return std::numeric_limits<double>::quiet_NaN();
    }
    // Anything left over, as in 12px, spoils the whole text.
    if (i != s.size())
        return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    const auto res =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // std::from_chars leaves value unchanged when out of range, so overflow and underflow are told
    // apart from the digits.
    if (res.ec == std::errc::result_out_of_range)
        value = outOfRange(s);
    else if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        return std::numeric_limits<double>::quiet_NaN();
    return sign * value;
}

double toNumber(const json::Value& v) {
    switch (v.type()) {
        case json::Type::Null:
            return 0;
        case json::Type::Boolean:
            return v.asBool() ? 1 : 0;
        case json::Type::Number:
            return v.asNumber();
        case json::Type::String:
            return toNumber(v.asString());
        case json::Type::Array:
        case json::Type::Object:
            return std::numeric_limits<double>::quiet_NaN();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::string toText(const json::Value& v) {
    switch (v.type()) {
        case json::Type::Null:
            return "null";
        case json::Type::Boolean:
            return v.asBool() ? "true" : "false";
        case json::Type::Number:
            return numberToString(v.asNumber());
        case json::Type::String:
            // Unquoted here, unlike strings inside an array or object.
            return v.asString();
        case json::Type::Array:
        case json::Type::Object:
            return json::stringify(v);
    }
    return {};
}

bool toBoolean(const json::Value& v) {
    switch (v.type()) {
        case json::Type::Null:
            return false;
        case json::Type::Boolean:
            return v.asBool();
        case json::Type::Number: {
            const double d = v.asNumber();
            // -0 equals 0, so it is false too.
            return !(d == 0 || std::isnan(d));
        }
        case json::Type::String:
            // Only the length counts: the texts false and 0 are both true.
            return !v.asString().empty();
        case json::Type::Array:
        case json::Type::Object:
            return true;
    }
    return false;
}

}  // namespace engine

#include "sdk/nativeextensions/sdk/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "engine/InputQuote.h"

namespace nativeextensions::sdk {

namespace json = engine::json;

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the quote at text[i] is escaped (an odd run of backslashes before it).
bool escaped(std::string_view text, std::size_t i) {
    std::size_t run = 0;
    while (i > run && text[i - 1 - run] == '\\')
        ++run;
    return run % 2 == 1;
}

// The key's text with JSON escapes read, as far as naming a key needs: \uXXXX of
// an ASCII character gives it, \" \\ \/ theirs, other escapes a stand-in.
std::string keyText(std::string_view raw) {
    std::string key;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            key += raw[i];
            continue;
        }
        const char e = raw[++i];
        if (e != 'u') {
            key += (e == '"' || e == '\\' || e == '/') ? e : '?';
            continue;
        }
        int code = 0;
        std::size_t k = 0;
        for (; k < 4 && i + 1 + k < raw.size(); ++k) {
            const int d = engine::InputQuote::hexDigit(raw[i + 1 + k]);
            if (d < 0)
                break;
            code = code * 16 + d;
        }
        i += k;
        key += (k == 4 && code < 0x80) ? static_cast<char>(code) : '?';
    }
    return key;
}

// Whether the colon at text[colon] ends a key that names a token: a quoted text
// (its closing quote not escaped), blanks allowed before the colon.
bool secretKeyBefore(std::string_view text, std::size_t colon) {
    std::size_t close = colon;
    while (close > 0 && isBlank(text[close - 1]))
        --close;
    if (close == 0 || text[close - 1] != '"' || escaped(text, close - 1))
        return false;
    --close;
    std::size_t open = close;
    while (open > 0) {
        --open;
        if (text[open] == '"' && !escaped(text, open))
            return LogMask::isSecretKey(keyText(text.substr(open + 1, close - open - 1)));
    }
    return false;
}

// The end of the quoted text that begins at text[i] (after its closing quote),
// or the end of the text when it is not closed.
std::size_t quotedEnd(std::string_view text, std::size_t i) {
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        if (text[j] == '\\')
            ++j;
        else if (text[j] == '"')
            return j + 1;
    }
    return text.size();
}

// The end of the value that begins at text[i]: a quoted text, a list or object
// (to its matching close), or a bare word; the end of the text when unclosed.
std::size_t valueEnd(std::string_view text, std::size_t i) {
    if (i >= text.size())
        return i;
    if (text[i] == '"')
        return quotedEnd(text, i);
    if (text[i] == '{' || text[i] == '[') {
        std::size_t depth = 0;
        for (std::size_t j = i; j < text.size(); ++j) {
            const char c = text[j];
            if (c == '"') {
                j = quotedEnd(text, j) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return j + 1;
            }
        }
        return text.size();
    }
    std::size_t j = i;
    while (j < text.size() && !isBlank(text[j]) && text[j] != ',' && text[j] != '}' &&
           text[j] != ']')
        ++j;
    return j;
}

// The names the JSON parser gives what it expected ("...; expected <name>").
constexpr std::array<std::string_view, 16> kParserExpectations = {"<uninitialized>",
                                                                  "true literal",
                                                                  "false literal",
                                                                  "null literal",
                                                                  "string literal",
                                                                  "number literal",
                                                                  "'['",
                                                                  "'{'",
                                                                  "']'",
                                                                  "'}'",
                                                                  "':'",
                                                                  "','",
                                                                  "<parse error>",
                                                                  "end of input",
                                                                  "'[', '{', or a literal",
                                                                  "unknown token"};

}  // namespace

bool LogMask::isSecretKey(std::string_view key) {
    constexpr std::string_view suffix = "token";
    if (key.size() < suffix.size())
        return false;
    auto tail = key.substr(key.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool LogMask::holdsSecret(const json::Value& v) {
    if (v.isArray()) {
        return std::any_of(v.asArray()->begin(), v.asArray()->end(),
                           [](const json::Value& e) { return holdsSecret(e); });
    }
    if (v.isObject()) {
        for (const auto& [key, member] : v.asObject()->members()) {
            if ((isSecretKey(key) && !member.isNull()) || holdsSecret(member))
                return true;
        }
    }
    return false;
}

json::Value LogMask::masked(const json::Value& v) {
    if (v.isArray()) {
        json::Array items;
        for (const auto& e : *v.asArray())
            items.push_back(masked(e));
        return json::Value::array(std::move(items));
    }
    if (v.isObject()) {
        auto obj = std::make_shared<json::Object>();
        for (const auto& [key, member] : v.asObject()->members()) {
            obj->set(key,
                     isSecretKey(key) && !member.isNull() ? json::Value(MASK) : masked(member));
        }
        return json::Value(obj);
    }
    return v;
}

std::string LogMask::jsonText(const json::Value& v) {
    return json::stringify(holdsSecret(v) ? masked(v) : v);
}

std::string LogMask::text(const std::string& jsonText) {
    auto parsed = json::tryParse(jsonText);
    if (!parsed)
        return engine::InputQuote::bounded(raw(jsonText));
    if (!holdsSecret(*parsed))
        return jsonText;
    return json::stringify(masked(*parsed));
}

std::string LogMask::level(const std::optional<std::string>& level) {
    return level ? text(*level) : "null";
}

std::string LogMask::raw(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        out += c;
        if (c != ':' || !secretKeyBefore(text, i - 1))
            continue;
        while (i < text.size() && isBlank(text[i]))
            out += text[i++];
        const std::size_t end = valueEnd(text, i);
        if (end == i || text.substr(i, end - i) == "null")
            continue;
        out += '"';
        out += MASK;
        out += '"';
        i = end;
    }
    return out;
}

std::string LogMask::parseError(std::string_view error) {
    // The parser writes "...; last read: '<input>'", then maybe "; expected <what>"
    // where <what> is one of its own names. What is left is the parser's own text,
    // which may run past the bound for input: it gets a longer one.
    constexpr std::size_t limit = 2 * engine::InputQuote::defaultLimit;
    constexpr std::string_view lastRead = "; last read: '";
    const auto at = error.find(lastRead);
    if (at == std::string_view::npos)
        return engine::InputQuote::bounded(error, limit);
    std::string kept(error.substr(0, at));
    for (std::string_view what : kParserExpectations) {
        const std::string tail = "'; expected " + std::string(what);
        if (error.size() >= at + lastRead.size() + tail.size() && error.ends_with(tail)) {
            kept += "; expected ";
            kept += what;
            break;
        }
    }
    return engine::InputQuote::bounded(kept, limit);
}

std::string LogMask::secret(std::string_view value) {
    return value.empty() ? "" : MASK;
}

}  // namespace nativeextensions::sdk

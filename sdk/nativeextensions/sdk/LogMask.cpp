#include "sdk/nativeextensions/sdk/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "engine/InputQuote.h"

namespace nativeextensions::sdk {

namespace json = engine::json;

namespace {

// How deep the mask reads into texts that hold JSON inside texts.
constexpr int kMaxNesting = 4;
// The most backslashes before a key's quotes that the mask reads it through:
// a key kMaxNesting texts deep.
constexpr std::size_t kMaxEscapes = (std::size_t{1} << kMaxNesting) - 1;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The four hex digits at raw[i], or -1.
int hex4(std::string_view raw, std::size_t i) {
    if (i + 4 > raw.size())
        return -1;
    int code = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int d = engine::InputQuote::hexDigit(raw[i + k]);
        if (d < 0)
            return -1;
        code = code * 16 + d;
    }
    return code;
}

// The body of a quoted text with its escapes read (\uXXXX, surrogate pairs
// included, \n and the like); a broken escape is kept as it stands, as a text
// cut short ends in one.
std::string unescaped(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                int code = hex4(raw, i + 1);
                if (code < 0) {
                    out += "\\u";
                    break;
                }
                i += 4;
                if (code >= 0xD800 && code < 0xDC00 && i + 2 < raw.size() && raw[i + 1] == '\\' &&
                    raw[i + 2] == 'u') {
                    const int low = hex4(raw, i + 3);
                    if (low >= 0xDC00 && low < 0xE000) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                if (code >= 0xD800 && code < 0xE000)
                    out += '?';  // a lone surrogate
                else
                    appendUtf8(out, static_cast<unsigned>(code));
                break;
            }
            default:
                out += e;  // \" \\ \/ \' and what a looser writer allows
        }
    }
    return out;
}

// The run of backslashes right before text[i].
std::size_t backslashesBefore(std::string_view text, std::size_t i) {
    std::size_t run = 0;
    while (i > run && text[i - 1 - run] == '\\')
        ++run;
    return run;
}

// Whether the character at text[i] is escaped (an odd run of backslashes before it).
bool escaped(std::string_view text, std::size_t i) {
    return backslashesBefore(text, i) % 2 == 1;
}

// The end of the comment ("/* ... */") at text[i], or i when none begins there.
std::size_t commentEnd(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size() || text[i] != '/' || text[i + 1] != '*')
        return i;
    const auto close = text.find("*/", i + 2);
    return close == std::string_view::npos ? text.size() : close + 2;
}

// Past blanks and comments from text[i].
std::size_t skipFiller(std::string_view text, std::size_t i) {
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
        } else if (const std::size_t end = commentEnd(text, i); end != i) {
            i = end;
        } else {
            break;
        }
    }
    return i;
}

// The end of the text quoted by text[i] (a double or a single quote): after its
// closing quote, or the end of the text when it is not closed.
std::size_t quotedEnd(std::string_view text, std::size_t i, bool* closed = nullptr) {
    const char quote = text[i];
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        if (text[j] == '\\') {
            ++j;
        } else if (text[j] == quote) {
            if (closed != nullptr)
                *closed = true;
            return j + 1;
        }
    }
    if (closed != nullptr)
        *closed = false;
    return text.size();
}

// The end of the value that begins at text[i]: a quoted text, a list or object
// (to its matching close), or a bare word; the end of the text when unclosed.
std::size_t valueEnd(std::string_view text, std::size_t i) {
    if (i >= text.size())
        return i;
    if (text[i] == '"' || text[i] == '\'')
        return quotedEnd(text, i);
    if (text[i] == '{' || text[i] == '[') {
        std::size_t depth = 0;
        for (std::size_t j = i; j < text.size(); ++j) {
            const char c = text[j];
            if (c == '"' || c == '\'') {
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

// The end of the value at text[i] after a key whose quotes have `run`
// backslashes before them: a text quoted the same way (to its quote with that
// run before it), else as valueEnd reads it.
std::size_t escapedValueEnd(std::string_view text, std::size_t i, std::size_t run) {
    const bool quoted = i + run < text.size() &&
                        text.substr(i, run).find_first_not_of('\\') == std::string_view::npos &&
                        (text[i + run] == '"' || text[i + run] == '\'');
    if (!quoted)
        return valueEnd(text, i);
    const char q = text[i + run];
    for (std::size_t j = i + run + 1; j < text.size(); ++j) {
        if (text[j] == q && backslashesBefore(text, j) == run)
            return j + 1;
    }
    return text.size();
}

// Whether a bare word at text[i] stands where an object's key does: after '{' or ','.
bool atKeyPlace(std::string_view text, std::size_t i) {
    while (i > 0 && isBlank(text[i - 1]))
        --i;
    return i > 0 && (text[i - 1] == '{' || text[i - 1] == ',');
}

bool looksLikeJson(std::string_view text) {
    const auto at = text.find_first_not_of(" \t\r\n");
    return at != std::string_view::npos && (text[at] == '{' || text[at] == '[' || text[at] == '"');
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

std::optional<json::Value> LogMask::masked(const json::Value& v, int depth) {
    if (v.isArray()) {
        const auto& items = *v.asArray();
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto first = masked(items[i], depth);
            if (!first)
                continue;
            // Copied only once there is something to mask.
            json::Array out(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i));
            out.push_back(std::move(*first));
            for (++i; i < items.size(); ++i) {
                auto m = masked(items[i], depth);
                out.push_back(m ? std::move(*m) : items[i]);
            }
            return json::Value::array(std::move(out));
        }
        return std::nullopt;
    }
    if (v.isObject()) {
        std::shared_ptr<json::Object> out;
        const auto& members = v.asObject()->members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto& [key, member] = members[i];
            std::optional<json::Value> m;
            if (isSecretKey(key) && !member.isNull())
                m = json::Value(MASK);
            else
                m = masked(member, depth);
            if (!m && !out)
                continue;
            if (!out) {
                out = std::make_shared<json::Object>();
                for (std::size_t k = 0; k < i; ++k)
                    out->set(members[k].first, members[k].second);
            }
            out->set(key, m ? std::move(*m) : member);
        }
        return out ? std::optional<json::Value>(json::Value(out)) : std::nullopt;
    }
    // A text may hold JSON itself (a wallet, an inventory, a token level).
    if (v.isString() && depth < kMaxNesting) {
        if (auto m = maskedText(v.asString(), depth + 1))
            return json::Value(std::move(*m));
    }
    return std::nullopt;
}

std::optional<std::string> LogMask::maskedText(std::string_view text, int depth) {
    // Only a text with a colon can hold a key.
    if (text.find(':') == std::string_view::npos)
        return std::nullopt;
    if (looksLikeJson(text)) {
        if (auto parsed = json::tryParse(text)) {
            auto m = masked(*parsed, depth);
            return m ? std::optional<std::string>(json::stringify(*m)) : std::nullopt;
        }
    }
    std::string r = raw(text, depth, true);
    return r != text ? std::optional<std::string>(std::move(r)) : std::nullopt;
}

std::string LogMask::jsonText(const json::Value& v) {
    const auto m = masked(v, 0);
    return json::stringify(m ? *m : v);
}

std::string LogMask::text(const std::string& jsonText) {
    auto parsed = json::tryParse(jsonText);
    if (!parsed)
        return engine::InputQuote::bounded(raw(jsonText));
    const auto m = masked(*parsed, 0);
    return m ? json::stringify(*m) : jsonText;
}

std::string LogMask::level(const std::optional<std::string>& level) {
    return level ? text(*level) : "null";
}

std::string LogMask::raw(std::string_view text) {
    return raw(text, 0, true);
}

std::string LogMask::raw(std::string_view text, int depth, bool readComments) {
    std::string out;
    out.reserve(text.size());
    // Comments met so far, by where they end: a key may stand before one.
    std::vector<std::pair<std::size_t, std::size_t>> comments;  // (end, begin)
    auto skipBack = [&](std::size_t at) {
        while (at > 0) {
            if (isBlank(text[at - 1])) {
                --at;
            } else if (!comments.empty() && comments.back().first == at) {
                at = comments.back().second;
            } else {
                break;
            }
        }
        return at;
    };
    // The key that ends at text[close - 1], if one may: a text in double or
    // single quotes, or a bare word after '{' or ','. `placed` also asks a quoted
    // one to stand first or after '{' or ','. A key whose quotes are escaped (the
    // same run of backslashes before each) stands in a text inside the text: it is
    // found here whatever quotes come before it, and `run` tells its escaping.
    auto keyEndingAt = [&](std::size_t close, bool placed,
                           std::size_t* run = nullptr) -> std::optional<std::string> {
        if (close == 0)
            return std::nullopt;
        const char q = text[close - 1];
        if (q == '"' || q == '\'') {
            // An even run before a quote is backslashes of the key's own text.
            std::size_t escapes = backslashesBefore(text, close - 1);
            if (escapes % 2 == 0)
                escapes = 0;
            else if (escapes > kMaxEscapes)
                return std::nullopt;
            const std::size_t bodyEnd = close - 1 - escapes;
            for (std::size_t open = bodyEnd; open > 0;) {
                --open;
                if (text[open] != q ||
                    (escapes == 0 ? escaped(text, open) : backslashesBefore(text, open) != escapes))
                    continue;
                const std::size_t before = skipBack(open - escapes);
                if (placed && before != 0 && text[before - 1] != '{' && text[before - 1] != ',')
                    return std::nullopt;
                std::string key = unescaped(text.substr(open + 1, bodyEnd - open - 1));
                for (std::size_t level = 1; level < escapes; level = 2 * level + 1)
                    key = unescaped(key);
                if (run != nullptr)
                    *run = escapes;
                return key;
            }
            return std::nullopt;
        }
        std::size_t start = close;
        while (start > 0 && isWordChar(text[start - 1]))
            --start;
        if (start == close || !atKeyPlace(text, start))
            return std::nullopt;
        return std::string(text.substr(start, close - start));
    };
    // Whether the colon at text[colon] ends a key that names a token; `run`: the
    // backslashes before each of its quotes.
    auto secretKeyBefore = [&](std::size_t colon, std::size_t& run) {
        run = 0;
        const auto key = keyEndingAt(skipBack(colon), false, &run);
        return key && isSecretKey(*key);
    };
    // The end of a "//" comment at text[at] (its newline), or `at` when none
    // begins there: only right after a whole key, where it cannot be part of a
    // URL, and only when a newline ends it, so that a colon may follow.
    std::size_t newline = 0;  // the first newline not before the last "//" looked at
    auto lineCommentEnd = [&](std::size_t at) {
        if (at + 1 >= text.size() || text[at] != '/' || text[at + 1] != '/' ||
            !keyEndingAt(skipBack(at), true))
            return at;
        // Looked for once per newline, not once per "//": a long line stays linear.
        if (newline != std::string_view::npos && newline < at + 2)
            newline = text.find('\n', at + 2);
        return newline != std::string_view::npos ? newline : at;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t stop = readComments ? commentEnd(text, i) : i;
        if (readComments && stop == i)
            stop = lineCommentEnd(i);
        if (stop != i) {
            // Kept, with what it may quote masked as well. Comments do not nest:
            // its body is read at this depth, without comments of its own.
            const std::string_view body = text.substr(i + 2, stop - i - 2);
            out.append(text.substr(i, 2));
            out += raw(body, depth, false);
            comments.emplace_back(stop, i);
            i = stop;
            continue;
        }
        const char c = text[i++];
        out += c;
        std::size_t run = 0;
        if (c != ':' || !secretKeyBefore(i - 1, run))
            continue;
        // The value: "***" (a null stays null; a text cut here has none), its
        // quotes escaped as the key's are.
        const std::size_t at = skipFiller(text, i);
        out.append(text.substr(i, at - i));
        i = at;
        const std::size_t end = run == 0 ? valueEnd(text, i) : escapedValueEnd(text, i, run);
        if (end == i || text.substr(i, end - i) == "null")
            continue;
        out.append(run, '\\');
        out += '"';
        out += MASK;
        out.append(run, '\\');
        out += '"';
        i = end;
    }
    if (depth >= kMaxNesting)
        return out;
    // A quoted text may hold JSON itself, its quotes escaped: read into it.
    std::string inner;
    for (std::size_t k = 0; k < out.size();) {
        if (out[k] != '"') {
            inner += out[k++];
            continue;
        }
        bool closed = false;
        const std::size_t end = quotedEnd(out, k, &closed);
        const std::string_view whole = std::string_view(out).substr(k, end - k);
        const std::string_view body = whole.substr(1, whole.size() - (closed ? 2 : 1));
        std::optional<std::string> m;
        if (body.find(':') != std::string_view::npos)
            m = maskedText(unescaped(body), depth + 1);
        if (m) {
            const std::string quoted = json::stringify(json::Value(*m));
            inner.append(quoted, 0, quoted.size() - (closed ? 0 : 1));
        } else {
            inner.append(whole);
        }
        k = end;
    }
    return inner;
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

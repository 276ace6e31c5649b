#include "engine/SecretMask.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/InputQuote.h"

namespace engine {

namespace {

constexpr std::string_view kToken = "token";

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool holdsTokenWord(std::string_view text) {
    return std::search(text.begin(), text.end(), kToken.begin(), kToken.end(),
                       [](char a, char b) { return lower(a) == b; }) != text.end();
}

// The value of `count` hexadecimal digits at text[at], or -1.
long hexValue(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size())
        return -1;
    long v = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const int d = InputQuote::hexDigit(text[at + k]);
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

// One round of decoding: \uXXXX and \xHH become their character (any code point
// past ASCII as '?', as no letter of "token" is one), a backslash before any
// other character is dropped, and so is one that ends the text.
std::string decodeOnce(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 == text.size())
            break;
        const char next = text[i + 1];
        const std::size_t digits = next == 'u' ? 4 : next == 'x' ? 2 : 0;
        if (const long code = digits ? hexValue(text, i + 2, digits) : -1; code >= 0) {
            out += code < 0x80 ? static_cast<char>(code) : '?';
            i += 1 + digits;
        } else {
            out += next;
            ++i;
        }
    }
    return out;
}

// A key that is one plain word (letters, digits, "_", "$", "-", "."): it shows
// itself as it is and hides nothing behind escapes or quotes.
bool isPlainName(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '$' || c == '-' || c == '.';
    });
}

}  // namespace

bool SecretMask::isSecretKey(std::string_view key) {
    return key.size() >= kToken.size() && holdsTokenWord(key.substr(key.size() - kToken.size()));
}

bool SecretMask::hidesValue(std::string_view key) {
    return isSecretKey(key) || (!isPlainName(key) && spellsToken(key));
}

bool SecretMask::spellsToken(std::string_view text) {
    std::string decoded;
    std::string_view now = text;
    for (int round = 0;; ++round) {
        if (holdsTokenWord(now))
            return true;
        if (now.find('\\') == std::string_view::npos)
            return false;
        if (round == kMaxNesting)
            return true;
        decoded = decodeOnce(now);
        now = decoded;
    }
}

std::string SecretMask::withheld(std::size_t bytes) {
    return "<withheld: " + std::to_string(bytes) + " bytes>";
}

std::string SecretMask::text(std::string_view outside) {
    return text(outside, 0);
}

std::string SecretMask::level(const std::optional<std::string>& level) {
    if (!level)
        return "null";
    return json::tryParse(*level) ? text(*level, 0) : InputQuote::bounded(*level);
}

std::string SecretMask::text(std::string_view outside, int depth) {
    if (!spellsToken(outside))
        return std::string(outside);
    if (depth < kMaxNesting) {
        // Re-written even when nothing in the value is masked: the text as it
        // came may hold what its value lost (a repeated key's first value).
        if (auto parsed = json::tryParse(outside)) {
            const auto m = masked(*parsed, depth);
            return json::stringify(m ? *m : *parsed);
        }
    }
    return withheld(outside.size());
}

std::string SecretMask::jsonText(const json::Value& v) {
    const auto m = masked(v, 0);
    return json::stringify(m ? *m : v);
}

std::optional<json::Value> SecretMask::masked(const json::Value& v, int depth) {
    if (v.isString()) {
        if (!spellsToken(v.asString()))
            return std::nullopt;
        return json::Value(text(v.asString(), depth + 1));
    }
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
    if (!v.isObject())
        return std::nullopt;
    std::shared_ptr<json::Object> out;
    const auto& members = v.asObject()->members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& [key, member] = members[i];
        // A key that is no plain word yet spells a token is withheld too.
        const bool hiddenKey = !isPlainName(key) && spellsToken(key);
        std::optional<json::Value> m;
        if (hidesValue(key) && !member.isNull())
            m = json::Value(MASK);
        else
            m = masked(member, depth);
        if (!m && !hiddenKey && !out)
            continue;
        if (!out) {
            out = std::make_shared<json::Object>();
            for (std::size_t k = 0; k < i; ++k)
                out->set(members[k].first, members[k].second);
        }
        out->set(hiddenKey ? withheld(key.size()) : key, m ? std::move(*m) : member);
    }
    return out ? std::optional<json::Value>(json::Value(out)) : std::nullopt;
}

}  // namespace engine

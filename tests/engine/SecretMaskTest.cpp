#include "engine/SecretMask.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/InputQuote.h"
#include "engine/Json.h"

namespace engine {
namespace {

// `inner` as the text of an "inventory" member, `depth` texts deep.
std::string nested(std::string inner, int depth) {
    for (int i = 0; i < depth; ++i) {
        json::Value v = json::Value::object();
        v.asObject()->set("inventory", json::Value(inner));
        inner = json::stringify(v);
    }
    return inner;
}

// What a reader that undoes every escape, as often as it takes, would see:
// the secret must not be there.
std::string decodedFully(std::string text) {
    for (int round = 0; round < 64; ++round) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\' || i + 1 == text.size()) {
                out += text[i];
                continue;
            }
            const char next = text[++i];
            const std::size_t digits = next == 'u' ? 4 : next == 'x' ? 2 : 0;
            if (digits && i + digits < text.size() &&
                std::all_of(text.begin() + i + 1, text.begin() + i + 1 + digits,
                            [](char c) { return InputQuote::hexDigit(c) >= 0; })) {
                const int code = std::stoi(text.substr(i + 1, digits), nullptr, 16);
                out += code < 0x80 ? static_cast<char>(code) : '?';
                i += digits;
            } else {
                out += next;
            }
        }
        if (out == text)
            break;
        text = out;
    }
    return text;
}

TEST(SecretMaskTest, EachShapeIsShownOnlyInAFormThatHoldsNoSecret) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        // No spelling of a token: as it came, whatever it is.
        {R"({ "status" : "ok" })", R"({ "status" : "ok" })"},
        {R"({"wallet":"{\"coins\":5}","note":"a: b")",
         R"({"wallet":"{\"coins\":5}","note":"a: b")"},
        {"broken {'x': 1", "broken {'x': 1"},
        // Parses: re-written, each secret masked at any depth.
        {R"({ "socialToken" : "s", "id" : 1 })", R"({"socialToken":"***","id":1})"},
        {R"({"a":{"AuthToken":"x"},"b":[{"purchaseToken":{"k":1}}]})",
         R"({"a":{"AuthToken":"***"},"b":[{"purchaseToken":"***"}]})"},
        {R"({"token":null,"tokens":"kept"})", R"({"token":null,"tokens":"kept"})"},
        // A repeated key whose later value is null: the text as it came holds the first.
        {R"({"token":"S3CRET","token":null})", R"({"token":null})"},
        {R"({"inventory":"{\"token\":\"S3CRET\",\"token\":null}"})",
         R"({"inventory":"{\"token\":null}"})"},
        // A token five texts deep, and far past the bound: masked, or the deepest
        // text that may still hold it withheld.
        {nested(R"({"token":"S3CRET"})", 5), nested(R"({"token":"***"})", 5)},
        // Mixed escapes that decode to two members.
        {R"({"inventory":"{\"token\":\"x\u0022,\u0022accessToken\u0022:\"S3CRET\"}"})",
         R"({"inventory":"{\"token\":\"***\",\"accessToken\":\"***\"}"})"},
        // Keys that are no plain word: withheld, their values masked.
        {R"({"x\"token":"S3CRET"})", R"({"<withheld: 7 bytes>":"***"})"},
        {R"({"{\"token\":\"S3CRET\"}token":1})", R"({"<withheld: 23 bytes>":"***"})"},
        {R"({"to\\u006ben":"S3CRET"})", R"({"<withheld: 10 bytes>":"***"})"},
        // A text inside that does not parse, or prose that names a token.
        {R"({"note":"token: S3CRET","n":1})", R"({"note":"<withheld: 13 bytes>","n":1})"},
        {R"(["a","\"token\""])", R"(["a","\"<withheld: 5 bytes>\""])"},
        // Does not parse and spells a token: withheld whole.
        {R"({"inventory":"{\"token\":\"x\u0022,\u0022accessToken\u0022:\"S3CRET\"}")",
         "<withheld: 71 bytes>"},
        {R"({"inventory":"{\"token\":\u0022Bearer S3CRET\u0022")", "<withheld: 51 bytes>"},
        {R"({"a":"{\"token\"\u003a\"S3CRET\"")", "<withheld: 33 bytes>"},
        {"\xEF\xBB\xBF\"token\": \\n \"S3CRET\"", "<withheld: 23 bytes>"},
        {R"(word {"token": "S3CRET"})", "<withheld: 24 bytes>"},
        {"{\xC3\xA4token:\"S\"}", "<withheld: 13 bytes>"},
        {R"({\u0074oken:"S"})", "<withheld: 16 bytes>"},
        {R"({"token":"S3CRET)", "<withheld: 16 bytes>"},
        {"not json token=abc", "<withheld: 18 bytes>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecretMask::text(c.text), c.shown) << c.text;
        // Showing what is shown changes nothing.
        EXPECT_EQ(SecretMask::text(c.shown), c.shown) << c.shown;
    }
    // Past the bound, the text that may still hold the token is withheld whole.
    const std::string deep = nested(R"({"token":"S3CRET"})", SecretMask::kMaxNesting + 1);
    const std::string shown = SecretMask::text(deep);
    EXPECT_EQ(decodedFully(shown).find("S3CRET"), std::string::npos);
    EXPECT_NE(shown.find("<withheld: "), std::string::npos);
}

TEST(SecretMaskTest, ATokenIsFoundUnderEveryEscapeInAnyCaseAndNothingElseIsTakenForOne) {
    const struct {
        const char* text;
        bool spells;
    } cases[] = {
        {"ToKeN", true},
        {R"(t\u006fken)", true},
        {R"(t\\u006Fken)", true},
        {R"(t\\\\\\\\u006fken)", true},
        {R"(t\u005cu006fken)", true},  // an escaped backslash that starts another escape
        {R"(t\x6fken)", true},
        {R"(to\"ken)", false},  // a quote stays a quote
        {R"(tok\\en)", true},
        {"tok\\", false},
        {"toke n", false},
        {"tokes", false},
        {R"(t\u00f6ken)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecretMask::spellsToken(c.text), c.spells) << c.text;
    // Escapes nested deeper than the mask reads: counted as one, whatever they hide.
    const std::string deep = std::string(std::size_t{1} << (SecretMask::kMaxNesting + 1), '\\');
    EXPECT_TRUE(SecretMask::spellsToken("a" + deep + "b"));
    EXPECT_FALSE(SecretMask::spellsToken("a" + deep.substr(0, 64) + "b"));
}

TEST(SecretMaskTest, AValueShownApartFromItsKeyIsHiddenByTheKeyAndAPartByItsWhole) {
    const struct {
        const char* key;
        bool hides;
    } keys[] = {
        {"authToken", true}, {"TOKEN", true},   {"\xC3\xA4token", true}, {R"(x\u0074oken)", true},
        {"my token ", true}, {"tokens", false}, {"tokenx", false},       {"t\xC3\xB6ken", false},
    };
    for (const auto& k : keys)
        EXPECT_EQ(SecretMask::hidesValue(k.key), k.hides) << k.key;

    const struct {
        const char* whole;
        const char* part;
        std::string shown;
    } parts[] = {
        {"--device-maker token S3CRET", "S3CRET", "<withheld: 6 bytes>"},
        {R"(date {"idToken" : "S3CRET)", R"("S3CRET)", "<withheld: 7 bytes>"},
        {"--seed S3CRET", "S3CRET", "S3CRET"},
        // A part that spells a token itself is shown as any outside text is.
        {R"(config K {"token":"S3CRET"})", R"({"token":"S3CRET"})", R"({"token":"***"})"},
        {"", "S3CRET", "S3CRET"},
    };
    for (const auto& p : parts) {
        EXPECT_EQ(InputQuote::boundedPart(p.whole, p.part), p.shown) << p.whole;
        EXPECT_EQ(InputQuote::quotedPart(p.whole, p.part), "'" + p.shown + "'") << p.whole;
    }
}

TEST(SecretMaskTest, ALevelThatDoesNotParseIsBoundedAndOneThatParsesKeepsItsLength) {
    EXPECT_EQ(SecretMask::level(std::nullopt), "null");
    const std::string broken = R"({"pad":")" + std::string(500, 'x');
    EXPECT_EQ(SecretMask::level(broken), InputQuote::bounded(broken));
    const std::string whole = R"({"pad":")" + std::string(500, 'x') + R"("})";
    EXPECT_EQ(SecretMask::level(whole), whole);
    // The value itself keeps its secret; only what is shown is masked.
    const auto v = json::parse(R"({"token":"abc"})");
    EXPECT_EQ(SecretMask::jsonText(v), R"({"token":"***"})");
    EXPECT_EQ(v.get("token")->asString(), "abc");
}

// Hostile levels built at random: JSON nested in texts, keys in many spellings,
// repeated keys, then damaged (cut, a word before, quotes and colons escaped).
class HostileLevels {
public:
    explicit HostileLevels(unsigned seed) : rng_(seed) {}

    std::string next() {
        std::string text = json::stringify(value(0, false));
        switch (pick(6)) {
            case 0:
                text = text.substr(0, pick(text.size() + 1));
                break;
            case 1:
                text = (pick(2) ? "\xEF\xBB\xBF" : "note ") + text;
                break;
            case 2:
                replaceAll(text, "\\\"", pick(2) ? "\\u0022" : "\\\\\"");
                break;
            case 3:
                replaceAll(text, ":", "\\u003a");
                break;
            default:
                break;
        }
        return text;
    }

    static inline const std::string kSecret = "S3CRETVAL";

private:
    // A value; its texts are secrets only under a key that names a token.
    json::Value value(int depth, bool secret) {
        if (depth > 3 || pick(4) == 0)
            return json::Value(secret ? kSecret + std::to_string(pick(100)) : "kept");
        if (pick(3) == 0) {
            json::Array items;
            for (std::size_t i = pick(3) + 1; i > 0; --i)
                items.push_back(value(depth + 1, secret));
            return json::Value::array(std::move(items));
        }
        static const char* const keys[] = {"token", "authToken", "TOKEN", "idToken", "note"};
        std::string body = "{";
        for (std::size_t i = pick(3) + 1; i > 0; --i) {
            const std::string key = keys[pick(5)];
            body += "\"" + key + "\":" + json::stringify(value(depth + 1, key != "note")) + ",";
            if (pick(4) == 0)
                body += "\"" + key + "\":null,";
        }
        body.back() = '}';
        // Half the time the object arrives as a text inside its parent.
        if (depth > 0 && pick(2) == 0)
            return json::Value(body);
        return json::parse(body);
    }

    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }
    static void replaceAll(std::string& s, const std::string& from, const std::string& to) {
        for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    }

    std::mt19937 rng_;
};

TEST(SecretMaskTest, NoHostileLevelShowsItsSecretInAnyQuotingOfIt) {
    HostileLevels levels(20270105);
    for (int i = 0; i < 400; ++i) {
        const std::string level = levels.next();
        for (const std::string& shown :
             {SecretMask::text(level), SecretMask::level(level), InputQuote::quoted(level, 4096)}) {
            EXPECT_EQ(decodedFully(shown).find(HostileLevels::kSecret), std::string::npos)
                << level << "\nshown: " << shown;
        }
    }
}

}  // namespace
}  // namespace engine

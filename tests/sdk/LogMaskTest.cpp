#include "sdk/nativeextensions/sdk/LogMask.h"

#include <gtest/gtest.h>

namespace nativeextensions::sdk {
namespace {

struct MaskCase {
    const char* text;
    const char* logged;
};

TEST(LogMaskTest, TokenValuesAreMaskedAndEverythingElseKeepsItsText) {
    const MaskCase cases[] = {
        {R"({"token":"abc"})", R"({"token":"***"})"},
        {R"({"socialToken":"s","id":1})", R"({"socialToken":"***","id":1})"},
        {R"({"a":{"AuthToken":"x"},"b":[{"purchaseToken":"p"}]})",
         R"({"a":{"AuthToken":"***"},"b":[{"purchaseToken":"***"}]})"},
        // The token's only place is inside a list.
        {R"({"b":[{"purchaseToken":"p"}]})", R"({"b":[{"purchaseToken":"***"}]})"},
        // Texts that hold JSON themselves, as a wallet, an inventory or a token level arrive.
        {R"({"wallet":"{\"token\":\"S3CRET\"}"})", R"({"wallet":"{\"token\":\"***\"}"})"},
        {R"("{\"token\":\"S3CRET\"}")", R"("{\"token\":\"***\"}")"},
        {R"({"inventory":"[{\"content\":\"{\\\"idToken\\\":7}\"}]","n":1})",
         R"({"inventory":"[{\"content\":\"{\\\"idToken\\\":\\\"***\\\"}\"}]","n":1})"},
        {R"({"wallet":"{\"token\":\"S3CRET\""})", R"({"wallet":"{\"token\":\"***\""})"},
        {R"({"wallet":"{\"token\" // c\n : \"S3CRET\"}"})",
         R"({"wallet":"{\"token\" // c\n : \"***\"}"})"},
        {R"({"wallet":"{\"coins\":5}","note":"a: b"})",
         R"({"wallet":"{\"coins\":5}","note":"a: b"})"},
        {R"({ "token" : null })", R"({ "token" : null })"},
        {R"({ "tokens" : "kept" })", R"({ "tokens" : "kept" })"},
        {R"({ "name" : "token" })", R"({ "name" : "token" })"},
        {"not json token=abc", "not json token=abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogMask::text(c.text), c.logged) << c.text;
}

TEST(LogMaskTest, MaskingNeverChangesTheValueItself) {
    const auto v = engine::json::parse(R"({"token":"abc"})");
    EXPECT_EQ(LogMask::jsonText(v), R"({"token":"***"})");
    EXPECT_EQ(v.get("token")->asString(), "abc");
}

TEST(LogMaskTest, RawTextHasItsTokenValuesMaskedWithoutParsing) {
    const MaskCase cases[] = {
        {R"({"token":"SECRET2","rewardType":)", R"({"token":"***","rewardType":)"},
        {R"({"token":"SECRET)", R"({"token":"***")"},
        {R"({"token" :  "a\"b\\" , "n":1)", R"({"token" :  "***" , "n":1)"},
        {R"({"x":{"idToken":{"k":["v","w"]},"y":[1)", R"({"x":{"idToken":"***","y":[1)"},
        {R"({"token":[1,{"a":"]"})", R"({"token":"***")"},
        {R"({"Token":abc,"b":2)", R"({"Token":"***","b":2)"},
        {R"({"to\u006Ben":"s")", R"({"to\u006Ben":"***")"},
        {R"({"token":null,"x":)", R"({"token":null,"x":)"},
        // The token's only place is inside a list.
        {R"({"b":[{"purchaseToken":"p"}]}x)", R"({"b":[{"purchaseToken":"***"}]}x)"},
        // Keys in single quotes, bare, or with a comment before the colon.
        {R"({'token':'S3 CRET','n':1)", R"({'token':"***",'n':1)"},
        {R"({token: S3CRET, authToken :"S", n: 1)", R"({token: "***", authToken :"***", n: 1)"},
        {R"({"token" /* why */ : "S3CRET", "n":1)", R"({"token" /* why */ : "***", "n":1)"},
        {R"({"token": /* why */ "S3CRET")", R"({"token": /* why */ "***")"},
        {R"({"a":1 /* "token":"S3CRET" */)", R"({"a":1 /* "token":"***" */)"},
        {"{\"token\" // why\n : \"S3CRET\", \"n\":1", "{\"token\" // why\n : \"***\", \"n\":1"},
        {"{'token'// why\n: 'S3CRET'", "{'token'// why\n: \"***\""},
        {"{\"n\":1, token // why\n: S3CRET", "{\"n\":1, token // why\n: \"***\""},
        // Comments do not nest: however many openings a text holds, what
        // follows is read.
        {R"({"a":"/* /* /* /* /* /*","token":"S3CRET")",
         R"({"a":"/* /* /* /* /* /*","token":"***")"},
        {R"(x /* /* /* /* /* /* "token":"S3CRET")", R"(x /* /* /* /* /* /* "token":"***")"},
        // Texts that hold JSON themselves, whole or cut short.
        {R"({"wallet":"{\"token\":\"S3CRET\"}",)", R"({"wallet":"{\"token\":\"***\"}",)"},
        {R"({"wallet":"{\"token\":\"S3CR)", R"({"wallet":"{\"token\":\"***\")"},
        {R"({"a":"b"token":"SECRET"})", R"({"a":"b"token":"***"})"},
        // A key in a text inside the text is found by its own quotes, whatever
        // stray quotes stand before it, its value masked as it is quoted.
        {R"(a " b "{\"token\":\"S3CRET\"}")", R"(a " b "{\"token\":\"***\"}")"},
        {R"(/* " */ "{\"token\":\"S3CRET\"}")", R"(/* " */ "{\"token\":\"***\"}")"},
        {R"(" {\"authToken\" : \"S3 CRET\", \"n\":1})", R"("{\"authToken\":\"***\",\"n\":1})"},
        {R"(x"{\"a\":\"{\\\"token\\\":\\\"S3CRET\\\"}\"}")",
         R"(x"{\"a\":\"{\\\"token\\\":\\\"***\\\"}\"}")"},
        {R"(x " {\'token\':\'S3CRET)", R"(x " {\'token\':\"***\")"},
        {R"(x " {\"token\":S3CRET})", R"(x "{\"token\":\"***\"})"},
        {R"(x " {\"token\":null})", R"(x " {\"token\":null})"},
        {R"({"token":)", R"({"token":)"},
        // Not a key: inside a value, an escaped quote, another ending.
        {R"({"m":"a token\": b","tokens":"kept")", R"({"m":"a token\": b","tokens":"kept")"},
        {R"({"name":"token","u":"https://x")", R"({"name":"token","u":"https://x")"},
        {"token: abc", "token: abc"},
        {"User's age is: 5, it's kept", "User's age is: 5, it's kept"},
        {R"({"u":"https://x/*y","v":1)", R"({"u":"https://x/*y","v":1)"},
        // A "//" that follows no key is no comment: what follows it is read.
        {"{\"u\":\"//cdn/x\",\n\"token\":\"S3CRET\"", "{\"u\":\"//cdn/x\",\n\"token\":\"***\""},
        {"{\"u\":\"http://x\" , \"token\" /* c */ : \"S3CRET\"\n",
         "{\"u\":\"http://x\" , \"token\" /* c */ : \"***\"\n"},
        {"{\"u\":\"//x\", \"token\" /* c */ : \"S3CRET\"\n",
         "{\"u\":\"//x\", \"token\" /* c */ : \"***\"\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogMask::raw(c.text), c.logged) << c.text;
}

TEST(LogMaskTest, ATextThatDoesNotParseIsMaskedRawAndBounded) {
    EXPECT_EQ(LogMask::text(R"({"token":"SECRET2","rewardType":)"),
              R"({"token":"***","rewardType":)");
    const std::string longText = R"({"token":"SECRET","pad":")" + std::string(500, 'x');
    const std::string logged = LogMask::text(longText);
    EXPECT_EQ(logged.rfind(R"({"token":"***","pad":"xxx)", 0), 0u) << logged;
    EXPECT_LT(logged.size(), 160u);
    EXPECT_EQ(LogMask::text("bad\x01\xff"), "bad\\x01\\xff");
    // A text that parses keeps its form whatever its length.
    const std::string longJson = R"({"pad":")" + std::string(500, 'x') + R"("})";
    EXPECT_EQ(LogMask::text(longJson), longJson);
    EXPECT_EQ(LogMask::level(std::nullopt), "null");
}

TEST(LogMaskTest, AParseErrorLosesItsQuoteOfTheInputAndKeepsWhatItExpected) {
    const MaskCase cases[] = {
        {"parse error at line 1, column 21: syntax error while parsing value - invalid string: "
         "missing closing quote; last read: '\"SECRET'",
         "parse error at line 1, column 21: syntax error while parsing value - invalid string: "
         "missing closing quote"},
        {"parse error at line 1, column 26: syntax error while parsing value - invalid literal; "
         "last read: '\"SECRET\"} x'; expected end of input",
         "parse error at line 1, column 26: syntax error while parsing value - invalid literal; "
         "expected end of input"},
        // A quote that only looks as if it ended before an expectation.
        {"parse error: x; last read: 'a'; expected end of input SECRET'", "parse error: x"},
        {"parse error at line 1, column 36: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal",
         "parse error at line 1, column 36: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogMask::parseError(c.text), c.logged) << c.text;
}

}  // namespace
}  // namespace nativeextensions::sdk

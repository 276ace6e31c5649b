/*
 * Checks the JSON reader, value type and writer by feeding literal texts and hand-built values
 * through them and comparing the results. Text enters by parse, which throws on bad input, or by
 * tryParse, which returns an empty optional and fills an error string. The resulting values are
 * inspected through typed accessors or turned back into text by stringify. The tests share no
 * state, so they can run in any order.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine::json {
namespace {

TEST(JsonParse, AcceptsAnyTopLevelValueWithSurroundingBlanks) {
    EXPECT_TRUE(parse(" null ").isNull());
    EXPECT_EQ(parse("\ttrue\n").asBool(), true);
    EXPECT_EQ(parse("\r\n-2.5e1 ").asNumber(), -25);
    EXPECT_EQ(parse(" \"a\\u00e9\\n\" ").asString(), "a\xC3\xA9\n");
    EXPECT_EQ(parse("[1,[2]]").asArray()->size(), 2u);
    EXPECT_EQ(parse("{}").asObject()->size(), 0u);
}

TEST(JsonParse, NumbersBecomeRealsIncludingBigIntegers) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and the tie goes to the even one,
    // 2^53. Likewise 2^64 - 1 below rounds up to 2^64, so integers get no exact path of their own.
    EXPECT_EQ(parse("9007199254740993").asNumber(), 9007199254740992.0);  // nearest real
    EXPECT_EQ(parse("18446744073709551615").asNumber(), 18446744073709551616.0);
    EXPECT_EQ(parse("123456789012345678901234567890").asNumber(), 1.2345678901234568e29);
    EXPECT_EQ(parse("-9223372036854775808").asNumber(), -9223372036854775808.0);
}

TEST(JsonParse, RejectsWhatTheStrictGrammarRejectsWithAMessage) {
    // Besides broken structure, the list holds extensions that lenient readers accept, such as
    // comments, trailing commas and single quotes. It also has a raw newline inside a string, a
    // lone surrogate, and 1e400, which is well formed but exceeds the range of a double.
    const char* bad[] = {
        "",        "   ",       "\n\t",      "[1,2]x",    "{} {}",    "[1,2,]",      "{\"a\":1,}",
        "// c\n1", "/* c */ 1", "1 // c",    "NaN",       "[NaN]",    "Infinity",    "-Infinity",
        "{a:1}",   "'a'",       "[1 2]",     "{\"a\" 1}", "01",       "1.",          ".5",
        "+1",      "0x10",      "\"\\x41\"", "\"a\nb\"",  "\"\xFF\"", "\"\\ud800\"", "tru",
        "[",       "{\"a\":",   "1e400",
    };
    for (const char* text : bad) {
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_FALSE(tryParse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_THROW(parse(text), ParseError) << text;
    }
}

TEST(JsonParse, ErrorMessageSaysWhereAndWhat) {
    std::string error;
    ASSERT_FALSE(tryParse("[1,2,]", &error));
    // Columns count from 1: in "[1,2,]" the closing bracket that follows the comma is the sixth
    // character.
    EXPECT_NE(error.find("column 6"), std::string::npos) << error;
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
}

TEST(JsonParse, ErrorMessageNeverQuotesTheInputButKeepsWhatWasExpected) {
    // A megabyte of filler makes any echo of the input break the 200-byte bound below. The
    // out-of-range number is a 1 followed by 65536 zeros, hence the 65537 bytes named in its
    // placeholder.
    const std::string many(1 << 20, 'z');
    const struct {
        std::string text;
        const char* kept;  // a part of the message that stays
    } cases[] = {
        {"[\"S3CRET" + many, "missing closing quote"},  // the whole text read as one token
        {"[\"S3CRET\xff\xfe" + many + "\"]", "ill-formed UTF-8 byte"},
        {"[1" + std::string(1 << 16, '0') + "]", "<withheld: 65537 bytes>"},  // out of range
        {"\x01\x1b[2JS3CRET" + many, "invalid literal"},
        {R"({"token":"S3CRET"} x)", "expected end of input"},
        {R"({"token":S3CRET})", "invalid literal"},
    };
    for (const auto& c : cases) {
        std::string error;
        ASSERT_FALSE(tryParse(c.text, &error));
        // The trace is cut so that a failing case cannot flood the test log with the filler.
        SCOPED_TRACE(error.substr(0, 300));
        EXPECT_LT(error.size(), 200u);
        EXPECT_EQ(error.find("S3CRET"), std::string::npos);
        EXPECT_EQ(error.find("last read"), std::string::npos);
        EXPECT_NE(error.find(c.kept), std::string::npos);
        for (unsigned char ch : error)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << int(ch);
    }
}

TEST(JsonParse, NestingIsLimitedInsteadOfExhaustingTheStack) {
    // The limit is inclusive: kMaxDepth open brackets parse, and one more is refused with a
    // message about nesting.
    const std::string ok = std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']');
    EXPECT_TRUE(tryParse(ok).has_value());

    const std::string deep = std::string(kMaxDepth + 1, '[') + std::string(kMaxDepth + 1, ']');
    std::string error;
    EXPECT_FALSE(tryParse(deep, &error).has_value());
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;

    // These objects are never closed, so the text is refused whatever the limit. The point is that
    // 100000 levels give an ordinary failure instead of a crash.
    std::string objects;
    for (int i = 0; i < 100000; ++i)
        objects += "{\"a\":";
    EXPECT_FALSE(tryParse(objects).has_value());
}

TEST(JsonObject, KeepsInsertionOrderAndARepeatedKeyKeepsItsFirstPlaceWithTheLastValue) {
    Value v = parse(R"({"b":1,"a":2,"c":3,"a":4})");
    // This reference points into the object that v holds, so v must outlive it.
    const auto& members = v.asObject()->members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(members[1].first, "a");
    EXPECT_EQ(members[1].second.asNumber(), 4);
    EXPECT_EQ(members[2].first, "c");
    EXPECT_EQ(stringify(v), R"({"b":1,"a":4,"c":3})");
}

TEST(JsonObject, LargeObjectsKeepOrderThroughSetAndErase) {
    Object o;
    for (int i = 0; i < 40; ++i)
        o.set("k" + std::to_string(i), Value(i));
    // Setting an existing key replaces its value in place. Once k0 is erased, k1, k2 and k3 move
    // to positions 0, 1 and 2, which is where "again" is looked for.
    o.set("k3", Value("again"));
    EXPECT_TRUE(o.erase("k0"));
    EXPECT_FALSE(o.erase("k0"));
    EXPECT_EQ(o.size(), 39u);
    EXPECT_EQ(o.members().front().first, "k1");
    EXPECT_EQ(o.members()[2].second.asString(), "again");
    // k39 was added at position 39 and stands at 38 after the erase, so a lookup relying on old
    // positions would fail here.
    ASSERT_NE(o.find("k39"), nullptr);
    EXPECT_EQ(o.find("k39")->asNumber(), 39);
    EXPECT_EQ(o.find("k0"), nullptr);
    for (int i = 1; i < 40; ++i)
        EXPECT_TRUE(o.has("k" + std::to_string(i))) << i;
}

TEST(JsonObject, TellsAnAbsentMemberFromANullOne) {
    Value v = parse(R"({"n":null})");
    // An absent member gives a null pointer, while a member holding null gives a pointer to a null
    // value. Callers must test the pointer before using it.
    ASSERT_NE(v.get("n"), nullptr);
    EXPECT_TRUE(v.get("n")->isNull());
    EXPECT_EQ(v.get("missing"), nullptr);
    EXPECT_TRUE(v.asObject()->has("n"));
    EXPECT_FALSE(v.asObject()->has("missing"));
    EXPECT_EQ(Value(3).get("n"), nullptr);  // not an object
}

TEST(JsonValue, ListsAndObjectsAreSharedByReference) {
    Value doc = parse(R"({"props":{"x":1},"list":[1]})");
    Value props = *doc.get("props");  // a field keeping the decoded value itself
    props.asObject()->set("y", Value(true));
    EXPECT_TRUE(doc.get("props")->get("y")->asBool());
    EXPECT_TRUE(props.sameAs(*doc.get("props")));

    Value list = *doc.get("list");
    list.asArray()->push_back(Value("two"));
    EXPECT_EQ(stringify(doc), R"({"props":{"x":1,"y":true},"list":[1,"two"]})");

    Value equalButDistinct = parse(R"({"x":1,"y":true})");
    // Equality compares contents, whereas sameAs asks whether both values refer to one and the
    // same object.
    EXPECT_EQ(equalButDistinct, props);
    EXPECT_FALSE(equalButDistinct.sameAs(props));
}

TEST(JsonValue, TypedAccessToAnotherTypeThrows) {
    // Accessors do not convert: the number 1 is not readable as text, nor "1" as a number.
    EXPECT_THROW(Value(1).asString(), std::logic_error);
    EXPECT_THROW(Value("1").asNumber(), std::logic_error);
    EXPECT_THROW(Value().asBool(), std::logic_error);
    EXPECT_THROW(Value::object().asArray(), std::logic_error);
    // Null pointers handed to a constructor become JSON null, so no value holds an array that is
    // not there.
    EXPECT_TRUE(Value(std::shared_ptr<Array>()).isNull());
    EXPECT_TRUE(Value(static_cast<const char*>(nullptr)).isNull());
}

TEST(JsonStringify, WritesCompactTextInInsertionOrder) {
    Value o = Value::object();
    o.asObject()->set("z", Value::array({Value(1), Value(2.5), Value(), Value(false)}));
    o.asObject()->set("a", Value("q\"\\/\b\f\n\r\t\x01\x1f\x7f"));
    EXPECT_EQ(stringify(o), R"({"z":[1,2.5,null,false],"a":"q\"\\/\b\f\n\r\t\u0001\u001f)"
                            "\x7f\"}");
}

TEST(JsonStringify, WritesNaNAndInfinitiesAsNullAndMinusZeroAsZero) {
    const double inf = std::numeric_limits<double>::infinity();
    // JSON has no spelling for NaN or infinity, so these do not survive a round trip, and minus
    // zero loses its sign.
    EXPECT_EQ(stringify(Value::array({Value(std::nan("")), Value(inf), Value(-inf), Value(-0.0)})),
              "[null,null,null,0]");
}

TEST(JsonStringify, KeepsUtf8AndReplacesBytesThatAreNotUtf8) {
    // Valid sequences of two, three and four bytes pass through unescaped. Below, each bad byte
    // becomes its own U+FFFD (EF BF BD), giving one, two and three of them. Those literals are
    // split because a hex escape would otherwise swallow the following b or c as a digit.
    EXPECT_EQ(stringify(Value("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")),
              "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"");
    // A stray byte, an overlong form and an encoded surrogate.
    EXPECT_EQ(stringify(Value("a\xFF"
                              "b\xC0\xAF"
                              "c\xED\xA0\x80")),
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD"
              "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_TRUE(tryParse(stringify(Value("\xE2\x82"))).has_value());  // cut sequence
}

TEST(JsonStringify, RefusesACycleButWritesASharedListTwice) {
    Value shared = Value::array({Value(1)});
    // Meeting the same list again is not a cycle; only a value found inside itself is, so the
    // writer must not refuse everything it has already seen.
    Value twice = Value::array({shared, shared});
    EXPECT_EQ(stringify(twice), "[[1],[1]]");

    Value self = Value::object();
    self.asObject()->set("me", self);
    EXPECT_THROW(stringify(self), std::invalid_argument);
    self.asObject()->erase("me");  // break the cycle so the object is freed
}

TEST(JsonStringify, ParseOfStringifyGivesAnEqualValue) {
    const char* texts[] = {
        R"({"a":[1,-2.5,1e+21,1.5e-7,"x\u0000y"],"b":{"c":null,"d":true},"":""})",
        R"([[[]],{},"\ud83d\ude00"])",
        R"(0.1)",
    };
    for (const char* text : texts) {
        Value v = parse(text);
        EXPECT_EQ(parse(stringify(v)), v) << text;
        // Comparing text as well as values shows that the written form is stable: writing, reading
        // and writing again changes no byte.
        EXPECT_EQ(stringify(parse(stringify(v))), stringify(v)) << text;
    }
}

}  // namespace
}  // namespace engine::json

/*
 * Checks how JSON text turns into typed records and back again. JSONHelper::JsonDecodeString makes
 * a JSON value of the text, each record's FromJSONString or FromJSONObject reads its members with
 * lenient conversions, and toJSONString writes them out in a fixed member order. The tests pin
 * down the fallback for odd input, and the difference between an unset optional and one that is
 * set but empty. Several also read logLines(), since a decode that falls back silently must stay
 * distinct from one that reports a parse error.
 */
#include "sdk/nativeextensions/sdk/data/Record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "sdk/nativeextensions/sdk/data/ErrorData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundleData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneCurrencyData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneGachaContentData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneGameData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneItemData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopEntryData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopTabData.h"
#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.h"
#include "sdk/nativeextensions/sdk/helpers/JSONHelper.h"
#include "tests/sdk/SdkWorld.h"

namespace sdktest {
namespace {

namespace json = engine::json;
using namespace nativeextensions::sdk::data;
using namespace nativeextensions::sdk::data::gamedata;
using nativeextensions::sdk::helpers::JSONHelper;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class RecordTest : public SdkWorld {
protected:
    // The base constructor resets the class-wide state before each test, so the façade is
    // requested again here, before anything is decoded.
    void SetUp() override { Nuvolane::GetInstance(); }
};

TEST_F(RecordTest, JsonDecodeStringIsLenient) {
    // A missing text and an empty one both stand for an empty object and are not treated as parse
    // errors, so the log stays empty.
    EXPECT_TRUE(JSONHelper::JsonDecodeString(std::nullopt).isObject());
    EXPECT_TRUE(JSONHelper::JsonDecodeString("").asObject()->empty());
    EXPECT_THAT(logLines(), IsEmpty());

    // Valid JSON comes back as it is, whatever its kind: a list, null or a bare text is not forced
    // into an object. Callers must therefore cope with a value that is not an object.
    EXPECT_EQ(JSONHelper::JsonDecodeString("[1,2]"), json::parse("[1,2]"));
    EXPECT_TRUE(JSONHelper::JsonDecodeString("null").isNull());
    EXPECT_EQ(JSONHelper::JsonDecodeString(R"("t")"), json::Value("t"));
    EXPECT_THAT(logLines(), IsEmpty());

    // Broken text also ends as an empty object, but leaves exactly one line that carries the
    // parser's message and then the input. The size is asserted first because the checks below
    // index into the lines.
    const auto bad = JSONHelper::JsonDecodeString("{oops");
    EXPECT_TRUE(bad.isObject() && bad.asObject()->empty());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_THAT(logLines()[0], StartsWith("Json parse error: "));
    EXPECT_THAT(logLines()[0], ::testing::EndsWith(" with input string: {oops"));
}

TEST_F(RecordTest, BadTextGivesTheDefaultsAndOnlyNonJsonLogs) {
    // None of these four inputs has members to read, so the record keeps its defaults: 0 for
    // integers and nullopt for texts. "null" and "[]" are valid JSON, which is why they log
    // nothing either.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("null"), std::optional<std::string>("[]")}) {
        const auto c = NuvolaneCurrencyData::FromJSONString(text);
        EXPECT_EQ(c.id, 0);
        EXPECT_EQ(c.limit, 0);
        EXPECT_EQ(c.name, std::nullopt);
        EXPECT_EQ(c.displayDescription, std::nullopt);
    }
    EXPECT_THAT(logLines(), IsEmpty());
    // Comparing the written forms covers all serialised members at once, without naming each
    // field.
    EXPECT_EQ(NuvolaneCurrencyData::FromJSONString("not json").toJSONString(),
              NuvolaneCurrencyData().toJSONString());
    EXPECT_EQ(logLines().size(), 1u);
}

// The member is raw JSON, pasted unquoted after the key, so a text value has to bring its own
// quotes.
struct IntCase {
    const char* member;
    std::int32_t expected;
};

TEST_F(RecordTest, IntegerFieldsTruncateWrapAndReadDecimalText) {
    // Fractions are cut toward zero, so -7.9 gives -7 and not -8. Values beyond 32 bits wrap:
    // 4294967297 is 2^32 + 1 and leaves 1, while 2147483648 is 2^31 and becomes the lowest int32.
    // Texts are read as decimal numbers with blanks around them ignored. Text that is no number,
    // null and lists give 0.
    const IntCase cases[] = {
        {"7.9", 7},
        {"-7.9", -7},
        {R"("12")", 12},
        {"4294967297", 1},
        {"2147483648", -2147483648},
        {R"("x")", 0},
        {"true", 1},
        {"false", 0},
        {"null", 0},
        {"[5]", 0},
        {R"(" 3 ")", 3},
        {"1e3", 1000},
    };
    for (const auto& c : cases) {
        const auto r = ErrorData::FromJSONString(std::string(R"({"id":)") + c.member + "}");
        // The streamed member names the failing row, as all rows share this one check.
        EXPECT_EQ(r.id, c.expected) << c.member;
    }
}

struct TextCase {
    const char* member;
    std::optional<std::string> expected;
};

TEST_F(RecordTest, TextFieldsTakeTextsNumbersAndBooleans) {
    // Numbers and booleans are turned into their text. Null leaves the field unset, while "" is
    // kept as a set, empty text, so the two stay distinguishable.
    const TextCase cases[] = {
        {R"("abc")", "abc"}, {"15", "15"},           {"2.5", "2.5"},
        {"true", "true"},    {"null", std::nullopt}, {R"("")", ""},
    };
    for (const auto& c : cases) {
        const auto r = ErrorData::FromJSONString(std::string(R"({"name":)") + c.member + "}");
        EXPECT_EQ(r.name, c.expected) << c.member;
    }
}

struct BoolCase {
    const char* member;
    bool expected;
};

TEST_F(RecordTest, BooleanFieldsAreFalseOnlyForFalseZeroAndEmptyText) {
    // The text "false" is true because it is not empty, and empty objects and lists are true as
    // well. Null reads as false, like a zero or an empty text.
    const BoolCase cases[] = {
        {"true", true}, {"false", false}, {R"("false")", true}, {R"("")", false}, {"0", false},
        {"0.5", true},  {"{}", true},     {"[]", true},         {"null", false},
    };
    for (const auto& c : cases) {
        const auto r =
            NuvolaneItemData::FromJSONString(std::string(R"({"isGacha":)") + c.member + "}");
        EXPECT_EQ(r.isGacha, c.expected) << c.member;
    }
}

TEST_F(RecordTest, ListsAreNullWhenMissingAndOneRecordPerElement) {
    // A missing list stays unset, whereas [] gives a set but empty one. Code that reads the list
    // has to test the optional before using it.
    const auto none = NuvolaneBundleData::FromJSONString(R"({"id":1})");
    EXPECT_EQ(none.prices, std::nullopt);
    const auto empty = NuvolaneBundleData::FromJSONString(R"({"prices":[]})");
    ASSERT_TRUE(empty.prices);
    EXPECT_THAT(*empty.prices, IsEmpty());

    // A null element still yields a record, filled with defaults, so sizes and positions match the
    // source list.
    const auto two =
        NuvolaneBundleData::FromJSONString(R"({"prices":[null,{"currencyId":2,"value":50}]})");
    ASSERT_TRUE(two.prices);
    ASSERT_EQ(two.prices->size(), 2u);
    EXPECT_EQ((*two.prices)[0].currencyId, 0);
    EXPECT_EQ((*two.prices)[0].value, 0);
    EXPECT_EQ((*two.prices)[1].currencyId, 2);
    EXPECT_EQ((*two.prices)[1].value, 50);

    // An object stands for its member values; a scalar for nothing.
    const auto fromObject =
        NuvolaneBundleData::FromJSONString(R"({"items":{"a":{"id":4},"b":{"id":5}}})");
    ASSERT_TRUE(fromObject.items);
    EXPECT_EQ(fromObject.items->size(), 2u);
    // The scalar gives a set, empty list and not nullopt, which is reserved for the missing
    // member.
    const auto fromText = NuvolaneBundleData::FromJSONString(R"({"items":"x"})");
    ASSERT_TRUE(fromText.items);
    EXPECT_THAT(*fromText.items, IsEmpty());
}

TEST_F(RecordTest, ShopTabListsAreEmptyForAnyNonNullSource) {
    // The tab differs from the bundle above: both lists are missing in this source, yet they come
    // out set and empty. Only a null source leaves them unset.
    const auto tab = NuvolaneShopTabData::FromJSONObject(json::Value::object());
    EXPECT_EQ(tab.name, std::nullopt);
    ASSERT_TRUE(tab.imageEntries && tab.entries);
    EXPECT_THAT(*tab.imageEntries, IsEmpty());
    EXPECT_THAT(*tab.entries, IsEmpty());
    const auto fromNull = NuvolaneShopTabData::FromJSONObject(json::Value());
    EXPECT_EQ(fromNull.entries, std::nullopt);
    // A shop entry built from the same empty object leaves its list unset, so the tab's rule must
    // not be carried over to it.
    EXPECT_EQ(NuvolaneShopEntryData::FromJSONObject(json::Value::object()).imageEntries,
              std::nullopt);
}

TEST_F(RecordTest, GachaContentIsBuiltFromEachElementsMembers) {
    const auto item = NuvolaneItemData::FromJSONString(
        R"({"isGacha":true,"reportingName":"rep","content":[{"id":3,"amount":"2","position":1,"imageUrl":"u"},null]})");
    // The source does hold "rep" under this name, but the record is expected to leave the field
    // unset.
    EXPECT_EQ(item.reportingName, std::nullopt);
    ASSERT_TRUE(item.content);
    ASSERT_EQ(item.content->size(), 2u);
    // The content records follow the same conversions as top-level ones: the text "2" becomes the
    // number 2, the absent weight becomes 0 and the absent type stays unset.
    const auto& first = (*item.content)[0];
    EXPECT_EQ(first.id, 3);
    EXPECT_EQ(first.type, std::nullopt);
    EXPECT_EQ(first.amount, 2);
    EXPECT_EQ(first.weight, 0);
    EXPECT_EQ(first.position, 1);
    EXPECT_EQ(first.imageUrl, "u");
    EXPECT_EQ((*item.content)[1].id, 0);
}

TEST_F(RecordTest, JsonValueFieldsHoldTheDecodedValueItself) {
    // The source is parsed separately and passed as an object, so that its own "properties" value
    // is at hand to compare with the one in the record.
    const auto source = json::parse(R"({"properties":{"rare":true}})");
    const auto item = NuvolaneItemData::FromJSONObject(source);
    EXPECT_TRUE(item.properties.sameAs(*source.get("properties")));
}

TEST_F(RecordTest, RecordsWithConstructorArgumentsParseFromTheirDefaults) {
    const auto ctx =
        imageloading::ImageContextData::FromJSONString(R"({"id":3,"imageType":"Custom"})");
    EXPECT_EQ(ctx.id, 3);
    EXPECT_EQ(ctx.imageType, "Custom");
    EXPECT_EQ(ctx.imageUrl, std::nullopt);
    // The input has id before imageType, but the output starts with imageType: the record sets the
    // order of members, not the source. An unset text is written as null and not left out.
    EXPECT_EQ(ctx.toJSONString(), R"({"imageType":"Custom","id":3,"imageUrl":null})");
    EXPECT_EQ(ErrorData(5, "n", std::nullopt).toJSONString(),
              R"({"id":5,"name":"n","message":null})");
}

TEST_F(RecordTest, AGameDataDocumentParsesAndWritesBackTheSame) {
    // The adjacent literals join into one text. As the comparison is exact, the text must list the
    // members in writing order, without spaces and with unset ones spelled out as null.
    const std::string text =
        R"({"currencies":[{"id":1,"name":"Gold","initialValue":10,"type":0,"imageUrl":"g.png","displayName":"Gold","displayDescription":"Shiny","limit":999}],)"
        R"("items":[{"id":2,"name":"Box","initialValue":0,"type":1,"reportingName":null,"imageUrl":null,"displayName":null,"displayDescription":null,"isGacha":true,)"
        R"("content":[{"id":7,"type":"ITEM","amount":1,"weight":5,"position":0,"imageUrl":null}],"properties":{"k":"v"},"limit":0,"isUnique":false}],)"
        R"("bundles":[{"id":3,"name":"Pack","prices":[{"currencyId":1,"value":50}],"items":[{"id":2,"amount":3,"type":"ITEM"}],"imageUrl":null,"displayName":null,"displayDescription":null,"properties":null}],)"
        R"("shop":[{"name":"Main","imageEntries":[{"name":"bg","imageUrl":"bg.png"}],"entries":[{"id":3,"type":"BUNDLE","label":"Best","position":1,"imageEntries":null,"properties":null}],"properties":null}]})";
    const auto doc = NuvolaneGameData::FromJSONString(text);
    EXPECT_EQ(doc.toJSONString(), text);
    EXPECT_EQ(NuvolaneGameData::FromJSONString(doc.toJSONString()).toJSONString(), text);
}

TEST_F(RecordTest, TheShippedGameDataFileIsAGameDataDocument) {
    const auto text = native.defaultFile("defaultGameData.json");
    ASSERT_TRUE(text);
    const auto doc = NuvolaneGameData::FromJSONString(*text);
    // All four lists must be set before the shop is dereferenced below. A text that failed to
    // parse would leave them unset and also log a line.
    ASSERT_TRUE(doc.currencies && doc.items && doc.bundles && doc.shop);
    EXPECT_THAT(*doc.shop, IsEmpty());
    EXPECT_THAT(logLines(), IsEmpty());
}

}  // namespace
}  // namespace sdktest

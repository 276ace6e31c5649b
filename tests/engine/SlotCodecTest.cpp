/*
 * Checks the stored text of a slot from three sides: values survive a round trip, one sample
 * matches byte for byte, and malformed inputs are refused with a reason. The round trip takes its
 * values from everyType, while the other two tests spell out their bytes by hand. A change made to
 * encoder and decoder alike could therefore pass the first test and still fail the second.
 */
#include "engine/SlotCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

SlotValues everyType() {
    using L = StorageValue::List;
    // The int is the lowest 32-bit one, written as a subtraction because 2147483648 does not fit
    // an int, so negating that literal would give a wider type.
    return SlotValues{
        {"int", StorageValue(-2147483647 - 1)},
        {"bool", StorageValue(true)},
        {"real", StorageValue(2.5)},
        {"whole real", StorageValue(3.0)},
        {"minus zero", StorageValue(-0.0)},
        {"nan", StorageValue(std::nan(""))},
        {"inf", StorageValue(-std::numeric_limits<double>::infinity())},
        {"text", StorageValue("\"quoted\" \xC3\xA9\n")},
        {"empty text", StorageValue("")},
        {"null", StorageValue()},
        {"info", StorageValue(L{1, 3, false, 0, false, true, 0, true})},
        {"nested", StorageValue(L{L{}, L{StorageValue(), 1.5, "x"}})},
    };
}

TEST(SlotCodec, EveryTypeComesBackAsWritten) {
    const SlotValues values = everyType();
    auto decoded = SlotCodec::decode(SlotCodec::encode(values));
    ASSERT_TRUE(decoded.has_value());
    // One of the values is a NaN, so this holds only if StorageValue's == counts two NaNs as
    // equal, which == on doubles does not.
    EXPECT_EQ(*decoded, values);
    // 3.0 must not come back as the int 3, as it could if the fraction were dropped in the text.
    EXPECT_TRUE(decoded->at("whole real").isReal());
    EXPECT_TRUE(decoded->at("int").isInt());
    // -0.0 == 0.0 is true for doubles, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(decoded->at("minus zero").asReal()));
    EXPECT_TRUE(decoded->at("info").asList()[2].isBool());
}

TEST(SlotCodec, StoredFormIsStable) {
    // Files written by earlier runs must keep reading, so the form is pinned.
    const SlotValues values{{"a", StorageValue(StorageValue::List{7, true, 0.5, "t", nullptr})}};
    // The two raw literals join into one string. Ints and bools are bare JSON, a real is a quoted
    // string and null stands without a tag.
    const std::string stored =
        R"({"format":"game77-slot","version":1,"values":{"a":{"list":[{"int":7},{"bool":true},)"
        R"({"real":"0.5"},{"text":"t"},null]}}})";
    EXPECT_EQ(SlotCodec::encode(values), stored);
    EXPECT_EQ(SlotCodec::decode(stored), values);
}

TEST(SlotCodec, RefusesBytesThatAreNotASlot) {
    // The faults go from the outside in: the JSON itself, the header, then the tagged values.
    // 2147483648 is one more than a 32-bit int holds.
    const char* bad[] = {
        "",
        "{\"format\":\"game77-slot\",\"version\":1,\"values\":{\"a\":{\"int\":1}}",  // cut short
        R"([])",
        R"({"version":1,"values":{}})",
        R"({"format":"other","version":1,"values":{}})",
        R"({"format":"game77-slot","version":2,"values":{}})",
        R"({"format":"game77-slot","version":1})",
        R"({"format":"game77-slot","version":1,"values":[]})",
        R"({"format":"game77-slot","version":1,"values":{"a":5}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"int":1,"bool":true}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"int":1.5}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"int":2147483648}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"int":"1"}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"bool":1}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"real":1.5}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"real":"1.5x"}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"text":null}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"list":{}}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"list":[3]}}})",
        R"({"format":"game77-slot","version":1,"values":{"a":{"date":0}}})",
    };
    for (const char* bytes : bad) {
        // Declared inside the loop so that a reason left by one input cannot pass for the next
        // one's.
        std::string why;
        EXPECT_FALSE(SlotCodec::decode(bytes, &why).has_value()) << bytes;
        EXPECT_FALSE(why.empty()) << bytes;
    }
}

}  // namespace
}  // namespace engine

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

}  // namespace
}  // namespace nativeextensions::sdk

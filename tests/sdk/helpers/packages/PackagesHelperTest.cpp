/*
 * Drives the package list through PACKAGES_AVAILABLE statuses and reads it back from the façade's
 * Packages helper. The status text is a JSON object whose packages member is itself a JSON text,
 * the form that payload() builds. A package can also be asked for its promotion, which it finds
 * through the façade; the last two tests cover that with the façade absent, half started and
 * complete.
 */
#include "sdk/nativeextensions/sdk/helpers/packages/PackagesHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.h"
#include "tests/sdk/CatalogWorld.h"

namespace sdktest {
namespace {

namespace json = engine::json;
using nativeextensions::sdk::helpers::packages::Package;
using ::testing::Contains;
using ::testing::IsEmpty;

// The list goes in as a string and is escaped on the way out: [] becomes {"packages":"[]"}.
std::string payload(const std::string& packages) {
    auto o = json::Value::object();
    o.asObject()->set("packages", packages);
    return json::stringify(o);
}

class PackagesHelperTest : public CatalogWorld {};

// One status and its outcome: level is the status text, with nullopt for none, size the list
// length afterwards, and dispatched whether listeners heard the event.
struct ListStatusCase {
    std::optional<std::string> level;
    std::size_t size;
    bool dispatched;
};

// Package ids may come as text: "12" is stored as the number 12. Item ids are looked up as text,
// so the number 7 is found under "7" and wins over the later item. Package ids keep their case,
// which makes pkg.gold and PKG.GOLD two packages.
TEST_F(PackagesHelperTest, APackageKeepsItsValuesAndFindsItsItemsById) {
    auto& sdk = start();
    status("PACKAGES_AVAILABLE",
           payload(R"([{"id":"12","packageId":"pkg.gold","discountLabel":"-20%",
             "items":[{"id":7,"type":"coins","value":100},{"id":"7","type":"later"}],
             "properties":{"tier":1}},
             {"id":13,"packageId":"PKG.GOLD"}])"));
    const auto& packages = *sdk.Packages;
    ASSERT_EQ(packages.packages.size(), 2u);
    const auto gold = packages.GetPackageByPackageId(std::string("pkg.gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetId(), 12);
    EXPECT_EQ(gold->GetDiscountLabel(), "-20%");
    EXPECT_EQ(json::stringify(gold->GetProperties()), R"({"tier":1})");
    EXPECT_EQ(gold->GetItemById(std::string("7"))->GetType(), "coins");
    EXPECT_EQ(gold->GetItemById(std::string("8")), nullptr);
    EXPECT_EQ(packages.GetPackageByPackageId(std::string("PKG.GOLD"))->GetId(), 13);
    EXPECT_EQ(packages.GetPackageById(13)->GetPackageId(), "PKG.GOLD");
    EXPECT_EQ(packages.GetPackageById(1), nullptr);
    EXPECT_THAT(packages.GetPackageById(13)->Items, IsEmpty());
    EXPECT_THAT(heardTypes(), testing::ElementsAre("PACKAGES_AVAILABLE"));
}

TEST_F(PackagesHelperTest, TheStatusReplacesTheListWholeAndKeepsItOnBadText) {
    auto& sdk = start();
    status("PACKAGES_AVAILABLE", payload(R"([{"id":1},{"id":2}])"));
    // The rows run in order on one façade, so each size depends on the rows before. The first four
    // keep the two packages set above, the fifth replaces them with one, and the last empties the
    // list.
    const ListStatusCase cases[] = {
        {payload("[{\"id\":"), 2, false},  // not JSON: kept, not dispatched
        {payload("\"text\""), 2, false},   // not an array
        {std::string(R"({"packages":null})"), 2, true},
        {std::string("not json"), 2, true},  // no payload member at all
        {payload("[{\"id\":3}]"), 1, true},
        {payload("[]"), 0, true},
    };
    for (const auto& c : cases) {
        // Drops the events heard so far; otherwise the first status would make the undispatched
        // rows fail.
        forget();
        status("PACKAGES_AVAILABLE", c.level);
        SCOPED_TRACE(c.level.value_or("null"));
        EXPECT_EQ(sdk.Packages->packages.size(), c.size);
        EXPECT_EQ(!heardTypes().empty(), c.dispatched);
    }
}

TEST_F(PackagesHelperTest, APackageAskedForItsPromotionWithoutAFacadeAnswersFalse) {
    const Package alone(12, std::string("pkg"), std::nullopt, std::nullopt, json::Value());
    EXPECT_FALSE(alone.HasActivePromotion());
    // Called for its effect alone: from here on a façade exists.
    Nuvolane::GetInstance();  // before the start-up's second stage: no promotions
    EXPECT_FALSE(alone.HasActivePromotion());
}

// The end date 1 is one millisecond after the epoch, long past, so IsValid() is false.
// HasActivePromotion() only asks whether a promotion names the package.
TEST_F(PackagesHelperTest, AnEndedPromotionStillCounts) {
    auto& sdk = start();
    status("PACKAGES_AVAILABLE", payload(R"([{"id":12,"packageId":"pkg"}])"));
    auto promotions = json::Value::object();
    promotions.asObject()->set(
        "promotions", R"([{"id":1,"endDate":1,"affectedEntities":[{"id":12,"type":"PACKAGE"}]}])");
    status("PROMOTIONS_AVAILABLE", json::stringify(promotions));
    const auto pkg = sdk.Packages->GetPackageById(12);
    EXPECT_TRUE(pkg->HasActivePromotion());
    EXPECT_FALSE(sdk.Promotions->promotions[0]->IsValid());
}

}  // namespace
}  // namespace sdktest

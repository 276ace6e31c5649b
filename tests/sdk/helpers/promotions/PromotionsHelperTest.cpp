/*
 * Covers how a PROMOTIONS_AVAILABLE payload becomes Promotion objects, when a promotion is valid,
 * and which bundles, packages, shop entries and tabs it is found for. Bundle queries search the
 * affected entities directly. Package queries first look the package up in the façade's Packages
 * helper, so that list must be filled as well, which withCatalog() does. An entry chooses between
 * these two paths by its type, and a tab asks on behalf of its entries.
 */
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "sdk/nativeextensions/sdk/helpers/gamedata/Shop.h"
#include "sdk/nativeextensions/sdk/helpers/packages/PackagesHelper.h"
#include "tests/sdk/CatalogWorld.h"

namespace sdktest {
namespace {

namespace json = engine::json;
using nativeextensions::sdk::helpers::gamedata::Entry;
using nativeextensions::sdk::helpers::gamedata::Tab;
using nativeextensions::sdk::helpers::promotions::Promotion;
using nativeextensions::sdk::helpers::promotions::PromotionsHelper;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// The payload of a promotions status: the list as one JSON text.
std::string payload(const std::string& promotions) {
    // Stringify escapes the inner list, so [] travels as {"promotions":"[]"}. A payload holding a
    // real array is refused, as the status test shows.
    auto o = json::Value::object();
    o.asObject()->set("promotions", promotions);
    return json::stringify(o);
}

// Packages 12 and 13 share a package id, so a lookup by pkg.gold stops at 12. The number 5 is an
// id here and not a package id, which the queries must keep apart.
constexpr const char* PACKAGES =
    R"([{"id":12,"packageId":"pkg.gold"},{"id":13,"packageId":"pkg.gold"},{"id":5,"packageId":"pkg.five"}])";

// Promotion 1 names package 12 and bundle 7; promotion 2 names bundle 7 again
// and id 5 as a package; promotion 3 names id 9 with another type.
constexpr const char* PROMOTIONS = R"([
  {"id":1,"affectedEntities":[{"id":12,"type":"PACKAGE"},{"id":7,"type":"BUNDLE"}]},
  {"id":2,"affectedEntities":[{"id":7,"type":"BUNDLE"},{"id":5,"type":"PACKAGE"}]},
  {"id":3,"affectedEntities":[{"id":9,"type":"bundle"}]}])";

class PromotionsHelperTest : public CatalogWorld {
protected:
    // Fills both lists through statuses, then forgets the events and log lines these caused, so a
    // test sees only its own.
    Nuvolane& withCatalog() {
        auto& sdk = start();
        auto packages = json::Value::object();
        packages.asObject()->set("packages", PACKAGES);
        status("PACKAGES_AVAILABLE", json::stringify(packages));
        status("PROMOTIONS_AVAILABLE", payload(PROMOTIONS));
        forget();
        return sdk;
    }

    // The type is passed on unchecked, so a test can also build an entry with a type that no query
    // knows.
    static std::shared_ptr<Entry> entry(std::int32_t id, const char* type) {
        return std::make_shared<Entry>(id, std::string(type), std::nullopt, 0, std::nullopt,
                                       json::Value());
    }

    // Varies only the values that the validity table needs; the start date is NaN, meaning none.
    static Promotion promotion(std::int32_t amount, std::int32_t max, double end) {
        return Promotion(1, std::nullopt, amount, max, std::nullopt, std::nan(""), end,
                         std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    }
};

struct ListStatusCase {
    std::optional<std::string> level;
    std::size_t size;
    bool dispatched;
};

// amount is the number purchased, max the limit, with 0 for no limit, and end the end date in
// milliseconds.
struct ValidCase {
    std::int32_t amount;
    std::int32_t max;
    double end;
    bool valid;
};

// Both limits are strict. Purchases must be below the maximum, so 2 of 3 is valid and 3 of 3 is
// not, and the end must lie after now, so a promotion ending at NOW_MS is over. With a maximum of
// 0 even 7 purchases do no harm. A NaN end date makes the promotion invalid, not endless.
TEST_F(PromotionsHelperTest, APromotionIsValidUntilItEndsOrSellsOut) {
    // One day in milliseconds, 86,400,000, the unit of NOW_MS.
    const double day = 24 * 3600 * 1000.0;
    const ValidCase cases[] = {
        {7, 0, NOW_MS + day, true},                                // no limit
        {3, 3, NOW_MS + day, false},                               // sold out
        {2, 3, NOW_MS + day, true},  {0, 0, NOW_MS + 1, true},     // one millisecond left
        {0, 0, NOW_MS, false},                                     // ends now
        {0, 0, NOW_MS - 1, false},   {0, 0, std::nan(""), false},  // no end date
        {4, 3, NOW_MS + day, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(promotion(c.amount, c.max, c.end).IsValid(), c.valid)
            << c.amount << "/" << c.max << " until " << c.end;
    }
}

// Five seconds before its start and nine before its end, the promotion already counts as valid.
TEST_F(PromotionsHelperTest, TheStartDatePlaysNoPartInValidity) {
    const Promotion ahead(1, std::nullopt, 0, 0, std::nullopt, NOW_MS + 5000, NOW_MS + 9000,
                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    EXPECT_TRUE(ahead.IsValid());
}

// HasBundlePromotion goes by the id alone, while GetBundlePromotion also wants the type BUNDLE. A
// true from the first is therefore no promise of a non-null pointer from the second: ids 5 and 9
// give true and then null.
TEST_F(PromotionsHelperTest, BundleQueriesTestTheTypeOnlyWhenTheyFetch) {
    withCatalog();
    const auto& p = *Nuvolane::GetInstance().Promotions;
    EXPECT_EQ(p.GetBundlePromotion(7)->GetId(), 1);  // the first in the payload's order
    EXPECT_TRUE(p.HasBundlePromotion(5));            // named as a package
    EXPECT_EQ(p.GetBundlePromotion(5), nullptr);
    EXPECT_TRUE(p.HasBundlePromotion(9));
    EXPECT_EQ(p.GetBundlePromotion(9), nullptr);  // the type keeps its case
    EXPECT_FALSE(p.HasBundlePromotion(8));
}

// The text id leads to a package, and that package's number is then sought among the affected
// entities: pkg.five leads to 5, which promotion 2 names. By number, too, the package has to exist
// in the list first.
TEST_F(PromotionsHelperTest, PackageQueriesGoThroughTheFirstPackageWithThatId) {
    auto& sdk = withCatalog();
    const auto& p = *sdk.Promotions;
    EXPECT_EQ(p.GetPackagePromotion(std::string("pkg.gold"))->GetId(), 1);
    EXPECT_EQ(p.GetPackagePromotion(std::string("pkg.five"))->GetId(), 2);
    EXPECT_EQ(p.GetPackagePromotion(std::string("5")), nullptr);  // no package has that id
    EXPECT_TRUE(p.HasPackagePromotionByPackageId(std::string("pkg.gold")));
    EXPECT_FALSE(p.HasPackagePromotionByPackageId(std::string("pkg.none")));
    EXPECT_TRUE(p.HasPackagePromotionById(12));
    EXPECT_FALSE(p.HasPackagePromotionById(13));  // a package, but no promotion names it
    EXPECT_FALSE(p.HasPackagePromotionById(7));   // promoted, but no such package
    // Package 13 asks with its package id, pkg.gold; the lookup stops at package 12, which
    // promotion 1 names.
    EXPECT_TRUE(sdk.Packages->GetPackageById(13)->HasActivePromotion());  // answers for id 12
}

// The type selects the query: BUNDLE asks by bundle id and PACKAGE by package. The lower-case
// "bundle" selects neither and gives false. Id 7 fails as a package because the list has no
// package 7, although bundle 7 is promoted.
TEST_F(PromotionsHelperTest, EntriesAndTabsAskByTheEntryType) {
    withCatalog();
    const auto& p = *Nuvolane::GetInstance().Promotions;
    EXPECT_TRUE(p.HasActiveEntryPromotion(entry(7, "BUNDLE")));
    EXPECT_FALSE(p.HasActiveEntryPromotion(entry(7, "bundle")));
    EXPECT_TRUE(p.HasActiveEntryPromotion(entry(12, "PACKAGE")));
    EXPECT_FALSE(p.HasActiveEntryPromotion(entry(7, "PACKAGE")));
    const auto tab =
        [&](std::vector<nativeextensions::sdk::data::gamedata::NuvolaneShopEntryData> entries) {
            return std::make_shared<Tab>(std::nullopt, entries, std::nullopt, json::Value());
        };
    nativeextensions::sdk::data::gamedata::NuvolaneShopEntryData plain, promoted;
    plain.id = 8;
    plain.type = "BUNDLE";
    promoted.id = 7;
    promoted.type = "BUNDLE";
    // One promoted entry is enough, wherever it stands: the first entry here, bundle 8, has no
    // promotion.
    EXPECT_TRUE(p.HasActiveTabPromotion(tab({plain, promoted})));
    EXPECT_FALSE(p.HasActiveTabPromotion(tab({plain})));
    EXPECT_FALSE(p.HasActiveTabPromotion(tab({})));
}

// Avoids withCatalog(), which would start a façade, and fills a helper of its own. Package queries
// must then cope with two states in turn: no façade, and one whose Packages helper is not there
// yet.
TEST_F(PromotionsHelperTest, AMissingEntryTabOrPackagesHelperAnswersFalseOrNull) {
    PromotionsHelper p;
    // UpdatePromotions takes the whole payload object and unpacks the inner text itself.
    p.UpdatePromotions(json::parse(payload(PROMOTIONS)));
    EXPECT_FALSE(p.HasActiveEntryPromotion(nullptr));
    EXPECT_FALSE(p.HasActiveTabPromotion(nullptr));
    // No façade yet, so no packages to look the package up in.
    EXPECT_EQ(p.GetPackagePromotion(std::string("pkg.gold")), nullptr);
    EXPECT_FALSE(p.HasPackagePromotionByPackageId(std::string("pkg.gold")));
    EXPECT_FALSE(p.HasPackagePromotionById(12));
    EXPECT_FALSE(p.HasActiveEntryPromotion(entry(12, "PACKAGE")));
    // A façade before its start-up's second stage has no packages either.
    Nuvolane::GetInstance();
    EXPECT_EQ(p.GetPackagePromotion(std::string("pkg.gold")), nullptr);
    // Bundle queries need only the promotions, so they work without any packages.
    EXPECT_TRUE(p.HasBundlePromotion(7));
}

TEST_F(PromotionsHelperTest, TheStatusReplacesTheListWholeAndKeepsItOnBadText) {
    auto& sdk = withCatalog();
    ASSERT_EQ(sdk.Promotions->promotions.size(), 3u);
    // The rows share one façade, so their order matters: the first five leave the three promotions
    // of withCatalog() in place, the sixth replaces them with one and the last empties the list. A
    // payload with no list at all is no failure, so its event still goes out.
    const ListStatusCase cases[] = {
        {payload("[{\"id\":1,\"label\":"), 3, false},             // not JSON: kept, not dispatched
        {payload("{\"id\":1}"), 3, false},                        // not an array
        {std::string(R"({"promotions":[{"id":1}]})"), 3, false},  // not a text
        {std::string("{}"), 3, true},                             // no promotions: nothing to do
        {std::nullopt, 3, true},
        {payload("[{\"id\":4}]"), 1, true},
        {payload("[]"), 0, true},
    };
    for (const auto& c : cases) {
        // Without this, an event or log line of an earlier row could pass for one of this row.
        forget();
        status("PROMOTIONS_AVAILABLE", c.level);
        SCOPED_TRACE(c.level.value_or("null"));
        EXPECT_EQ(sdk.Promotions->promotions.size(), c.size);
        EXPECT_EQ(!heardTypes().empty(), c.dispatched);
        // A refused payload surfaces as a log line and not as an exception out of status(). Only
        // the start of the line is matched, which leaves the wording of the error open.
        if (!c.dispatched) {
            EXPECT_THAT(logLines(),
                        Contains(testing::StartsWith("onExtStatus PROMOTIONS_AVAILABLE failed: ")));
        }
    }
    EXPECT_THAT(sdk.Promotions->promotions, IsEmpty());
}

// The end date arrives as text and is read as a number, while the start date is a plain number.
// Members also change name on the way: priceOverride fills PriceOverrides and hasSplashscreen is
// read by GetHasSplashScreen().
TEST_F(PromotionsHelperTest, APromotionObjectBecomesItsObjects) {
    auto& sdk = start();
    status("PROMOTIONS_AVAILABLE",
           payload(R"([{"id":3,"name":"sale","amountPurchased":1,"maxPurchase":2,"label":"L",
             "startDate":1,"endDate":"1700000009000","hasSplashscreen":true,
             "affectedEntities":[{"id":1,"type":"BUNDLE"},{"id":2,"type":"PACKAGE"}],
             "extraEntities":[{"id":4,"type":"ITEM","amount":3}],
             "priceOverride":[{"id":5,"type":"CURRENCY","amount":9}],
             "gameAssets":[{"name":"banner","locale":"en","position":"top","type":"image","value":"b.png"}]}])"));
    ASSERT_EQ(sdk.Promotions->promotions.size(), 1u);
    const auto& p = *sdk.Promotions->promotions[0];
    EXPECT_EQ(p.GetName(), "sale");
    // Whole numbers below 2^53 are exact in a double, so plain equality works for this timestamp.
    EXPECT_EQ(p.GetEndDate(), 1700000009000.0);
    // Holds because 1 purchase is below the limit of 2 and the end date lies after the test's
    // clock.
    EXPECT_TRUE(p.IsValid());
    EXPECT_TRUE(p.GetHasSplashScreen());
    EXPECT_EQ(p.AffectedEntities.size(), 2u);
    ASSERT_EQ(p.ExtraEntities.size(), 1u);
    EXPECT_EQ(p.ExtraEntities[0]->GetAmount(), 3);
    ASSERT_EQ(p.PriceOverrides.size(), 1u);
    EXPECT_EQ(p.PriceOverrides[0]->GetAmount(), 9);
    ASSERT_EQ(p.GameAssets.size(), 1u);
    EXPECT_EQ(p.GameAssets[0]->GetValue(), "b.png");
    EXPECT_THAT(heardTypes(), testing::ElementsAre("PROMOTIONS_AVAILABLE"));
}

}  // namespace
}  // namespace sdktest

// Every catalog object's constructor against its getters: same-typed arguments
// that trade places would compile silently.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/helpers/dailybonus/DailyBonus.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Bundle.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Currency.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Item.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Shop.h"
#include "sdk/nativeextensions/sdk/helpers/packages/Package.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerCurrency.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerItem.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/UniquePlayerItem.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/Promotion.h"

namespace nativeextensions::sdk::helpers {
namespace {

namespace json = engine::json;
using std::string;

// Builds a JSON object with the single key n, so that objects made with different numbers differ
// in content. The key is set through asObject() on o itself, because o is what gets returned.
json::Value props(int n) {
    auto o = json::Value::object();
    o.asObject()->set("n", n);
    return o;
}

// Wraps a braced list in an engaged optional vector, the form in which the constructors below take
// their lists; std::nullopt is the other state they accept. R is deduced from named records, as in
// records({price}). When the elements are themselves braces there is nothing to deduce from, so
// the caller names the type, as in records<NuvolaneShopImageEntry>({{...}}).
template <class R>
std::optional<std::vector<R>> records(std::initializer_list<R> list) {
    // The vector copies the elements out of the list, so a record must be completely filled in
    // before it is passed; later changes to the caller's variable do not reach the copy.
    return std::vector<R>(list);
}

// Each case builds one object with a distinct value in every argument and
// checks that every getter hands back its own.
struct CurrencyCase {
    static void run() {
        // The integers 1, 2 and 3 and the four different strings make a swap visible: if the type
        // were stored as the id, GetId() would answer 2 instead of 1.
        gamedata::Currency c(1, string("name"), 2, string("url"), string("display"),
                             string("description"), 3);
        EXPECT_EQ(c.GetId(), 1);
        EXPECT_EQ(c.GetName(), "name");
        EXPECT_EQ(c.GetType(), 2);
        EXPECT_EQ(c.GetDisplayName(), "display");
        EXPECT_EQ(c.GetDisplayDescription(), "description");
        EXPECT_EQ(c.GetLimit(), 3);
        // The url argument is observed here through HasImage(). BundleCase covers the opposite
        // answer, where the url is null.
        EXPECT_TRUE(c.HasImage());
    }
};

struct ItemCase {
    static void run() {
        // Kept in a local so that the same value can be passed in and later compared with what the
        // item holds.
        const auto p = props(1);
        // The inner braces fill one gacha content record by position. Its numbers 4 to 7 do not
        // reuse the item's own 1 to 3, so a value that strayed between item and content would be
        // noticed.
        gamedata::Item i(
            1, string("name"), 2, string("url"), string("report"), string("display"),
            string("description"), true,
            records<gamedata::NuvolaneGachaContent>({{4, string("t"), 5, 6, 7, string("g")}}), p, 3,
            true);
        // The item's values are read from public members here, while its gacha content is read
        // through getters.
        EXPECT_EQ(i.Id, 1);
        EXPECT_EQ(i.Name, "name");
        EXPECT_EQ(i.Type, 2);
        EXPECT_EQ(i.ImageURL, "url");
        EXPECT_EQ(i.ReportingName, "report");
        EXPECT_EQ(i.DisplayName, "display");
        EXPECT_EQ(i.DisplayDescription, "description");
        EXPECT_TRUE(i.IsGacha);
        EXPECT_TRUE(i.Properties.sameAs(p));
        EXPECT_EQ(i.Limit, 3);
        EXPECT_TRUE(i.IsUnique);
        // The size is asserted, not just expected, because indexing an empty list would be
        // undefined behaviour. A failed ASSERT returns from run() at once, which also requires
        // run() to return void.
        ASSERT_EQ(i.Content.size(), 1u);
        const auto& g = *i.Content[0];
        EXPECT_EQ(g.GetId(), 4);
        EXPECT_EQ(g.GetType(), "t");
        EXPECT_EQ(g.GetAmount(), 5);
        EXPECT_EQ(g.GetWeight(), 6);
        EXPECT_EQ(g.GetPosition(), 7);
        EXPECT_EQ(g.getImageUrl(), "g");
    }
};

struct BundleCase {
    static void run() {
        using data::gamedata::NuvolaneBundleItemData;
        using data::gamedata::NuvolaneBundlePriceData;
        // Price and item records are filled by member name, with 4 and 5 in the price and 6 and 7
        // in the item, so a mix-up within a record or between the two lists changes an expected
        // number.
        NuvolaneBundlePriceData price;
        price.currencyId = 4;
        price.value = 5;
        NuvolaneBundleItemData item;
        item.id = 6;
        item.amount = 7;
        item.type = "ITEM";
        const auto p = props(2);
        gamedata::Bundle b(1, string("name"), records({price}), records({item}), string("url"),
                           string("display"), string("description"), p);
        EXPECT_EQ(b.GetId(), 1);
        EXPECT_EQ(b.GetName(), "name");
        EXPECT_EQ(b.GetDisplayName(), "display");
        EXPECT_EQ(b.GetDisplayDescription(), "description");
        EXPECT_TRUE(b.GetProperties().sameAs(p));
        ASSERT_EQ(b.GetPrices().size(), 1u);
        EXPECT_EQ(b.GetPrices()[0]->GetCurrencyId(), 4);
        EXPECT_EQ(b.GetPrices()[0]->GetValue(), 5);
        ASSERT_EQ(b.GetItems().size(), 1u);
        EXPECT_EQ(b.GetItems()[0]->GetId(), 6);
        EXPECT_EQ(b.GetItems()[0]->GetAmount(), 7);
        EXPECT_EQ(b.GetItems()[0]->GetType(), "ITEM");
        // With every optional argument null, the lists come out empty instead of null, so callers
        // can loop over them without a check, and HasImage() turns false.
        const gamedata::Bundle empty(0, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, {});
        EXPECT_TRUE(empty.GetPrices().empty());
        EXPECT_TRUE(empty.GetItems().empty());
        EXPECT_FALSE(empty.HasImage());
    }
};

struct ShopCase {
    static void run() {
        using data::gamedata::NuvolaneShopEntryData;
        using data::gamedata::NuvolaneShopImageEntry;
        using data::gamedata::NuvolaneShopTabData;
        // The shop is built from the inside out: the entry must be complete before it is copied
        // into the tab, and the tab before it is copied into the shop.
        NuvolaneShopEntryData entry;
        entry.id = 1;
        entry.type = "BUNDLE";
        entry.label = "label";
        entry.position = 2;
        entry.imageEntries = records<NuvolaneShopImageEntry>({{string("e"), string("e.png")}});
        entry.properties = props(3);
        NuvolaneShopTabData tab;
        tab.name = "tab";
        tab.entries = records({entry});
        // Tab and entry both carry an image list and properties. Using "t" against "e" and
        // props(4) against props(3) shows whether each level kept its own.
        tab.imageEntries = records<NuvolaneShopImageEntry>({{string("t"), string("t.png")}});
        tab.properties = props(4);
        const gamedata::Shop shop(records({tab}));
        ASSERT_EQ(shop.GetTabs().size(), 1u);
        const auto& t = *shop.GetTabs()[0];
        EXPECT_EQ(t.GetName(), "tab");
        EXPECT_TRUE(t.GetProperties().sameAs(tab.properties));
        ASSERT_EQ(t.GetImageEntries().size(), 1u);
        EXPECT_EQ(t.GetImageEntries()[0]->GetName(), "t");
        EXPECT_EQ(t.GetImageEntries()[0]->GetImageUrl(), "t.png");
        ASSERT_EQ(t.GetEntries().size(), 1u);
        // The shop is const, yet the entry is bound as mutable: the tab reaches it through a
        // pointer, and constness does not pass through that. The setters below depend on this.
        auto& e = *t.GetEntries()[0];
        EXPECT_EQ(e.GetId(), 1);
        EXPECT_EQ(e.GetType(), "BUNDLE");
        EXPECT_EQ(e.GetLabel(), "label");
        EXPECT_EQ(e.GetPosition(), 2);
        EXPECT_TRUE(e.GetProperties().sameAs(entry.properties));
        ASSERT_EQ(e.GetImageEntries().size(), 1u);
        EXPECT_EQ(e.GetImageEntries()[0]->GetName(), "e");
        // The setters come last because they overwrite the constructor's values: the id goes from
        // 1 to 9 and the type from BUNDLE to PACKAGE.
        e.SetId(9);
        e.SetType(string("PACKAGE"));
        EXPECT_EQ(e.GetId(), 9);
        EXPECT_EQ(e.GetType(), "PACKAGE");
        // A null tab list gives an empty list. The temporary shop lives until the end of the full
        // expression, so the result of GetTabs() can still be examined.
        EXPECT_TRUE(gamedata::Shop(std::nullopt).GetTabs().empty());
    }
};

struct PromotionCase {
    static void run() {
        using namespace data::gamedata;
        // Three of the four record kinds share the members id and type. The ids 4, 5 and 7 and the
        // differing type strings reveal a list that was built from the wrong argument.
        NuvolanePromotionAffectedEntityData affected;
        affected.id = 4;
        affected.type = "BUNDLE";
        NuvolanePromotionExtraEntityData extra;
        extra.id = 5;
        extra.type = "extra";
        extra.amount = 6;
        NuvolanePromotionPriceOverrideData price;
        price.id = 7;
        price.type = "price";
        price.amount = 8;
        NuvolanePromotionGameAssetData asset;
        asset.name = "n";
        asset.locale = "l";
        asset.position = "p";
        asset.type = "t";
        asset.value = "v";
        // The start and end are 10.5 and 20.5, which binary floating point holds exactly, so the
        // plain equality checks below need no tolerance.
        promotions::Promotion p(1, string("name"), 2, 3, string("label"), 10.5, 20.5,
                                records({affected}), records({extra}), records({price}),
                                records({asset}), true);
        EXPECT_EQ(p.GetId(), 1);
        EXPECT_EQ(p.GetName(), "name");
        EXPECT_EQ(p.GetAmountPurchased(), 2);
        EXPECT_EQ(p.GetMaxPurchase(), 3);
        EXPECT_EQ(p.GetLabel(), "label");
        EXPECT_EQ(p.GetStartDate(), 10.5);
        EXPECT_EQ(p.GetEndDate(), 20.5);
        EXPECT_TRUE(p.GetHasSplashScreen());
        ASSERT_EQ(p.AffectedEntities.size(), 1u);
        EXPECT_EQ(p.AffectedEntities[0]->GetId(), 4);
        EXPECT_EQ(p.AffectedEntities[0]->GetType(), "BUNDLE");
        ASSERT_EQ(p.ExtraEntities.size(), 1u);
        EXPECT_EQ(p.ExtraEntities[0]->GetId(), 5);
        EXPECT_EQ(p.ExtraEntities[0]->GetType(), "extra");
        EXPECT_EQ(p.ExtraEntities[0]->GetAmount(), 6);
        ASSERT_EQ(p.PriceOverrides.size(), 1u);
        EXPECT_EQ(p.PriceOverrides[0]->GetId(), 7);
        EXPECT_EQ(p.PriceOverrides[0]->GetType(), "price");
        EXPECT_EQ(p.PriceOverrides[0]->GetAmount(), 8);
        ASSERT_EQ(p.GameAssets.size(), 1u);
        const auto& a = *p.GameAssets[0];
        EXPECT_EQ(a.GetName(), "n");
        EXPECT_EQ(a.GetLocale(), "l");
        EXPECT_EQ(a.GetPosition(), "p");
        EXPECT_EQ(a.GetType(), "t");
        EXPECT_EQ(a.GetValue(), "v");
        // Changed only after the constructor's value of 2 has been checked above, since the setter
        // replaces it.
        p.SetAmountPurchased(3);
        EXPECT_EQ(p.GetAmountPurchased(), 3);
    }
};

struct PackageCase {
    static void run() {
        data::packages::PackageItemData item;
        // Package items use strings for id, type and value alike, so only the different letters
        // can show that two of them traded places.
        item.id = "i";
        item.type = "t";
        item.value = "v";
        const auto p = props(5);
        packages::Package pkg(1, string("pkg"), string("-20%"), records({item}), p);
        EXPECT_EQ(pkg.GetId(), 1);
        EXPECT_EQ(pkg.GetPackageId(), "pkg");
        EXPECT_EQ(pkg.GetDiscountLabel(), "-20%");
        EXPECT_TRUE(pkg.GetProperties().sameAs(p));
        ASSERT_EQ(pkg.Items.size(), 1u);
        EXPECT_EQ(pkg.Items[0]->GetId(), "i");
        EXPECT_EQ(pkg.Items[0]->GetType(), "t");
        EXPECT_EQ(pkg.Items[0]->GetValue(), "v");
        // A null item list leaves Items empty, as with the other catalog objects that are built
        // from null lists here.
        EXPECT_TRUE(packages::Package(0, {}, {}, std::nullopt, {}).Items.empty());
    }
};

struct PlayerCurrencyCase {
    static void run() {
        // The arguments 2, 3 and 4 are adjacent integers, as are 5 and 6. If balance and delta
        // were exchanged, GetCurrentBalance() would answer 4 instead of 3.
        playerdata::PlayerCurrency c(1, string("name"), 2, 3, 4, string("url"), string("display"),
                                     string("description"), 5, 6);
        EXPECT_EQ(c.GetId(), 1);
        EXPECT_EQ(c.GetName(), "name");
        EXPECT_EQ(c.GetType(), 2);
        EXPECT_EQ(c.GetCurrentBalance(), 3);
        EXPECT_EQ(c.GetDelta(), 4);
        EXPECT_EQ(c.GetDisplayName(), "display");
        EXPECT_EQ(c.GetDisplayDescription(), "description");
        EXPECT_EQ(c.GetLimit(), 5);
        EXPECT_EQ(c.GetOverflow(), 6);
    }
};

struct PlayerItemCase {
    static void run() {
        // Amount, delta and value follow the type as 3, 4 and 5, and the overflow is the last
        // argument, 7. The content list is null and is expected back as an empty one.
        playerdata::PlayerItem i(1, string("name"), 2, 3, 4, 5, string("url"), string("report"),
                                 string("display"), string("description"), true, std::nullopt,
                                 props(1), 6, true, 7);
        EXPECT_EQ(i.Id, 1);
        EXPECT_EQ(i.Name, "name");
        EXPECT_EQ(i.Type, 2);
        EXPECT_EQ(i.GetAmount(), 3);
        EXPECT_EQ(i.GetDelta(), 4);
        EXPECT_EQ(i.GetValue(), 5);
        EXPECT_EQ(i.ImageURL, "url");
        EXPECT_EQ(i.ReportingName, "report");
        EXPECT_EQ(i.DisplayName, "display");
        EXPECT_EQ(i.DisplayDescription, "description");
        EXPECT_TRUE(i.IsGacha);
        EXPECT_TRUE(i.Content.empty());
        EXPECT_EQ(i.Limit, 6);
        EXPECT_TRUE(i.IsUnique);
        EXPECT_EQ(i.GetOverflow(), 7);
    }
};

struct UniquePlayerItemCase {
    static void run() {
        // The constructor takes two JSON objects. This one holds 2 while the ordinary properties
        // hold 1, so the check on UniqueProperties fails if the wrong object was stored.
        const auto unique = props(2);
        playerdata::UniquePlayerItem i(1, string("name"), 2, 3, 4, string("url"), string("report"),
                                       string("display"), string("description"), true, std::nullopt,
                                       props(1), 5, true, string("uid"), string("status"), unique);
        EXPECT_EQ(i.Id, 1);
        EXPECT_EQ(i.Name, "name");
        EXPECT_EQ(i.Type, 2);
        EXPECT_EQ(i.Amount, 3);
        EXPECT_EQ(i.Delta, 4);
        EXPECT_EQ(i.ImageURL, "url");
        EXPECT_EQ(i.ReportingName, "report");
        EXPECT_EQ(i.DisplayName, "display");
        EXPECT_EQ(i.DisplayDescription, "description");
        EXPECT_EQ(i.Limit, 5);
        EXPECT_EQ(i.UniqueId, "uid");
        EXPECT_EQ(i.Status, "status");
        EXPECT_TRUE(i.UniqueProperties.sameAs(unique));
    }
};

struct DailyBonusCase {
    static void run() {
        data::dailybonus::NuvolaneCollectible reward;
        reward.id = 3;
        reward.type = "coins";
        reward.amount = 4;
        data::dailybonus::NuvolaneDayConfig day2;
        day2.day = 2;
        day2.status = "open";
        day2.collectibles = records({reward});
        data::dailybonus::NuvolaneDayConfig day1;
        day1.day = 1;
        // Day 2 is passed ahead of day 1 on purpose: with ascending input, a constructor that
        // sorted the days would go unnoticed.
        const dailybonus::DailyBonus bonus(string("url"), string("type"), records({day2, day1}));
        EXPECT_EQ(bonus.GetUrl(), "url");
        EXPECT_EQ(bonus.GetType(), "type");
        ASSERT_EQ(bonus.Days.size(), 2u);
        EXPECT_EQ(bonus.Days[0]->GetDay(), 2);  // the configuration's order, not sorted
        EXPECT_EQ(bonus.Days[0]->GetStatus(), "open");
        ASSERT_EQ(bonus.Days[0]->Collectibles.size(), 1u);
        EXPECT_EQ(bonus.Days[0]->Collectibles[0]->GetId(), 3);
        EXPECT_EQ(bonus.Days[0]->Collectibles[0]->GetType(), "coins");
        EXPECT_EQ(bonus.Days[0]->Collectibles[0]->GetAmount(), 4);
        // Day 1 was given no collectibles, and its list is empty.
        EXPECT_TRUE(bonus.Days[1]->Collectibles.empty());
        EXPECT_TRUE(dailybonus::DailyBonus(std::nullopt, std::nullopt, std::nullopt).Days.empty());
    }
};

// The fixture holds no state; it exists so that GoogleTest can instantiate the test once for each
// case type.
template <class Case>
class CatalogObjectsTest : public ::testing::Test {};

using Cases =
    ::testing::Types<CurrencyCase, ItemCase, BundleCase, ShopCase, PromotionCase, PackageCase,
                     PlayerCurrencyCase, PlayerItemCase, UniquePlayerItemCase, DailyBonusCase>;
// The type list goes through the alias Cases because commas in a written-out template argument
// list would split the macro's arguments. A new case struct runs only once it is added to that
// alias.
TYPED_TEST_SUITE(CatalogObjectsTest, Cases);

// TypeParam is the case struct. Each one is a separate test, so an ASSERT that ends one case early
// does not keep the others from running.
TYPED_TEST(CatalogObjectsTest, EachGetterAnswersWithItsOwnConstructorArgument) {
    TypeParam::run();
}

}  // namespace
}  // namespace nativeextensions::sdk::helpers

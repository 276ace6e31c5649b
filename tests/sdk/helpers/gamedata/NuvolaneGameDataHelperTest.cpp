/*
 * Checks the catalog helper by parsing one JSON document into it and querying the objects it
 * builds, from currencies to shop entries. Most tests use a helper of their own; one sends the
 * same text as a status, so that the façade's helper is rebuilt instead. The lookups answer with
 * the first match or a null pointer, and the duplicates in CATALOG make that visible. The picture
 * tests also look at the native calls recorded by the fixture.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGameDataHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sdk/CatalogWorld.h"

namespace sdktest {
namespace {

using nativeextensions::sdk::helpers::gamedata::NuvolaneGameDataHelper;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// Two items share id 1 (the first wins), item 2 shares its name with gacha 3,
// and one currency and one bundle have no name.
constexpr const char* CATALOG = R"({
  "currencies":[{"id":1,"name":"gold","initialValue":100,"imageUrl":"gold.png"},
                {"id":2},{"id":1,"name":"second gold"}],
  "items":[{"id":1,"name":"sword","imageUrl":"sword.png"},{"id":1,"name":"shield"},
           {"id":2,"name":"box"},{"id":3,"name":"box","isGacha":true,"content":null},
           {"id":4,"isGacha":1}],
  "bundles":[{"id":5,"name":"starter","items":[{"id":3,"amount":5,"type":"ITEM"}]},{"id":6}],
  "shop":[{"name":"main","entries":[{"id":5,"type":"BUNDLE"}]}]})";

class NuvolaneGameDataHelperTest : public CatalogWorld {
protected:
    // Gives each test its own helper, so that a rebuild in one leaves the façade's catalog alone.
    NuvolaneGameDataHelper catalog() {
        NuvolaneGameDataHelper helper;
        helper.UpdateNuvolaneGameData(engine::json::parse(CATALOG));
        return helper;
    }
};

TEST_F(NuvolaneGameDataHelperTest, LookupsAnswerTheFirstMatchInDocumentOrder) {
    const auto c = catalog();
    EXPECT_EQ(c.GetItemById(1)->Name, "sword");
    EXPECT_EQ(c.GetCurrencyById(1)->GetName(), "gold");
    EXPECT_EQ(c.GetItemByName(std::string("box"))->Id, 2);
    EXPECT_EQ(c.GetBundleById(5)->GetName(), "starter");
    EXPECT_EQ(c.GetBundleByName(std::string("starter"))->GetId(), 5);
    EXPECT_EQ(c.GetCurrencyByName(std::string("gold"))->GetId(), 1);
    EXPECT_EQ(c.GetItemById(99), nullptr);
    EXPECT_EQ(c.GetCurrencyByName(std::string("Gold")), nullptr);  // names keep their case
}

// nullopt is compared like any other name and does not mean "any": currency 2 is found although
// the named currency 1 stands before it. Item 4 has no name and is a gacha, so the item and the
// gacha lookup both end there.
TEST_F(NuvolaneGameDataHelperTest, ANullNameMatchesAnObjectWithoutAName) {
    const auto c = catalog();
    EXPECT_EQ(c.GetCurrencyByName(std::nullopt)->GetId(), 2);
    EXPECT_EQ(c.GetBundleByName(std::nullopt)->GetId(), 6);
    EXPECT_EQ(c.GetItemByName(std::nullopt)->Id, 4);
    EXPECT_EQ(c.GetGachaByName(std::nullopt)->Id, 4);
}

// A gacha lookup passes over a match that is no gacha and goes on: the first "box" is item 2, yet
// GetGachaByName reaches item 3. Item 4 gives isGacha as the number 1, which counts as true.
TEST_F(NuvolaneGameDataHelperTest, GachaLookupsSkipItemsThatAreNoGacha) {
    const auto c = catalog();
    EXPECT_EQ(c.GetGachaById(2), nullptr);
    EXPECT_EQ(c.GetItemById(2)->Name, "box");
    EXPECT_EQ(c.GetGachaByName(std::string("box"))->Id, 3);
    const auto gachas = c.GetAllGachas();
    ASSERT_EQ(gachas.size(), 2u);
    EXPECT_EQ(gachas[0]->Id, 3);
    EXPECT_EQ(gachas[1]->Id, 4);
    EXPECT_TRUE(gachas[0]->Content.empty());  // a null content is an empty list
    EXPECT_THAT(NuvolaneGameDataHelper().GetAllGachas(), IsEmpty());
}

TEST_F(NuvolaneGameDataHelperTest, ARebuildReplacesTheWholeCatalogAndLogsOnce) {
    auto c = catalog();
    // Taken before the rebuild, to show at the end that an item outlives the list it came from.
    const auto kept = c.GetItemById(1);
    EXPECT_EQ(c.Shop->GetTabs().at(0)->GetEntries().at(0)->GetType(), "BUNDLE");
    EXPECT_EQ(c.GetBundleById(5)->GetItems().at(0)->GetAmount(), 5);
    // catalog() has already logged one update, so without this the exact match below would see two
    // lines.
    traces.clear();
    // An empty object is a real document, so it clears the lists and leaves a Shop without tabs,
    // not a null one.
    c.UpdateNuvolaneGameData(engine::json::Value::object());
    EXPECT_THAT(logLines(), testing::ElementsAre("Nuvolane Game Data Updated"));
    EXPECT_THAT(c.Items, IsEmpty());
    EXPECT_THAT(c.Currencies, IsEmpty());
    EXPECT_THAT(c.Bundles, IsEmpty());
    ASSERT_NE(c.Shop, nullptr);
    EXPECT_THAT(c.Shop->GetTabs(), IsEmpty());
    EXPECT_EQ(kept->Name, "sword");  // what a caller kept stays usable
}

// The default Value is null, unlike the empty object of the rebuild test. Shop therefore stays a
// null pointer until the first real document, and code that reads it early has to allow for that.
TEST_F(NuvolaneGameDataHelperTest, ANullDocumentChangesNothingAndLogsNothing) {
    NuvolaneGameDataHelper fresh;
    EXPECT_EQ(fresh.Shop, nullptr);
    fresh.UpdateNuvolaneGameData({});
    EXPECT_EQ(fresh.Shop, nullptr);
    EXPECT_THAT(traces, IsEmpty());
}

TEST_F(NuvolaneGameDataHelperTest, TheGameDataStatusRebuildsTheFacadesCatalogBeforeItsEvent) {
    auto& sdk = start();
    // Starting at 0 makes the test fail if the listener never runs or runs before the rebuild. The
    // 5 expected below includes both items with id 1, as duplicates stay in the list.
    std::size_t itemsAtListener = 0;
    sdk.addListener("GAME_DATA_AVAILABLE", engine::ListenerKey::tagged(this, 2),
                    [&](engine::Event&) { itemsAtListener = sdk.GameData->Items.size(); });
    status("GAME_DATA_AVAILABLE", std::string(CATALOG));
    EXPECT_EQ(itemsAtListener, 5u);
    EXPECT_THAT(logLines(), Contains("Nuvolane Game Data Updated"));
}

TEST_F(NuvolaneGameDataHelperTest, APictureNotCachedYetIsRequestedAgainAtEveryCall) {
    start();
    const auto c = catalog();
    const auto sword = c.GetItemById(1);
    EXPECT_EQ(sword->GetImagePath(), std::nullopt);
    EXPECT_EQ(sword->GetImagePath(), std::nullopt);
    EXPECT_EQ(c.GetCurrencyById(1)->GetImagePath(), std::nullopt);
    std::vector<sim::SdkNativeCall> requests;
    for (const auto& call : native.calls()) {
        // Picks out the picture requests by name, so other native calls do not disturb the count.
        if (call.name == "ffiRequestImage")
            requests.push_back(call);
    }
    // Two calls for the sword and one for the gold make three: a pending request does not hold
    // back the next one.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].args,
              (engine::NativeArgs{std::string("sword.png"), 1, std::string("item")}));
    // The requests keep their call order, so 0 and 1 belong to the sword and 2 to the currency.
    EXPECT_EQ(requests[2].args,
              (engine::NativeArgs{std::string("gold.png"), 1, std::string("currency")}));
    // HasImage() goes by the catalog's image URL and not by the cached file: it is true here while
    // the path is still null.
    EXPECT_TRUE(sword->HasImage());
    EXPECT_FALSE(c.GetItemById(2)->HasImage());
}

TEST_F(NuvolaneGameDataHelperTest, OnAnUnsupportedDeviceAPictureIsNeitherFoundNorRequested) {
    // With this device maker the path query ends before it reaches the native side, so no request
    // is recorded.
    Nuvolane::setDeviceMaker("Windows");
    const auto c = catalog();
    EXPECT_EQ(c.GetItemById(1)->GetImagePath(), std::nullopt);
    EXPECT_THAT(native.callNames(), Not(Contains("ffiRequestImage")));
}

}  // namespace
}  // namespace sdktest

// The record classes whose parse departs from the common convention.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneItemData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionData.h"
#include "sdk/nativeextensions/sdk/data/packages/PackageData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEvent.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.h"
#include "sdk/nativeextensions/sdk/data/userdata/MergeConflictData.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Item.h"

namespace nativeextensions::sdk::data {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A whole-number rule applies inside the lists that the scalar members don't follow, so this test
// pins both sides of it with one source.
TEST(RecordDeviationsTest, TierListsKeepWholeNumbersInRangeAndZeroEverythingElse) {
    const auto p = tieredevents::TieredEventProgress::FromJSONString(
        R"({"tieredEventId":2.9,"completedTiers":[1,2.5,"3",4,2147483648,-2147483648,null,true,{}],
            "claimableTiers":[]})");
    // A fraction in a plain integer member is cut off, 2.9 giving 2, whereas 2.5 inside the list
    // below becomes 0.
    EXPECT_EQ(p.tieredEventId, 2);
    ASSERT_TRUE(p.completedTiers);
    // No element is dropped: nine go in and nine come out at the same positions. 2147483648 is one
    // past the largest 32-bit integer and turns into 0, while -2147483648 just fits and stays. The
    // text "3" isn't converted here either. The smallest integer is spelled as a subtraction
    // because 2147483648 is no int literal, so negating it would give a wider or unsigned type.
    EXPECT_THAT(*p.completedTiers, ElementsAre(1, 0, 0, 4, 0, -2147483647 - 1, 0, 0, 0));
    ASSERT_TRUE(p.claimableTiers);
    EXPECT_THAT(*p.claimableTiers, IsEmpty());
    // A list whose key is absent stays null, which callers can tell apart from the present but
    // empty list above.
    EXPECT_FALSE(tieredevents::TieredEventProgress::FromJSONString("{}").claimableTiers);
}

TEST(RecordDeviationsTest, MergeSideTimesAreNaNWhenAbsentAndZeroWhenNull) {
    const auto side = userdata::MergeConflictData::FromJSONString(
        R"({"metaData":{"clientTime":null,"serverTime":"1700","deviceModel":"Pixel"},
            "gameState":{}})");
    ASSERT_TRUE(side.metaData);
    // The key is there with a null value, so the time is 0; timezoneOffset has no key at all and
    // is NaN. NaN never equals itself, hence isnan instead of EXPECT_EQ.
    EXPECT_EQ(side.metaData->clientTime, 0);
    EXPECT_TRUE(std::isnan(side.metaData->timezoneOffset));
    EXPECT_EQ(side.metaData->serverTime, 1700);
    EXPECT_EQ(side.metaData->deviceModel, "Pixel");
    EXPECT_FALSE(side.metaData->appVersion);
    EXPECT_FALSE(side.playerData);
    ASSERT_TRUE(side.gameState);
    // The game state was given as an empty object, yet its list exists and is empty. The absent
    // playerData, in contrast, stays null as a whole.
    ASSERT_TRUE(side.gameState->gameStates);
    EXPECT_THAT(*side.gameState->gameStates, IsEmpty());
}

TEST(RecordDeviationsTest, APromotionReadsItsSplashFlagFromTheLowerCaseKeyOnly) {
    using gamedata::NuvolanePromotionData;
    // The JSON key has a small "s" in "screen" although the member is spelled hasSplashScreen; a
    // key spelled like the member is ignored.
    EXPECT_FALSE(
        NuvolanePromotionData::FromJSONString(R"({"hasSplashScreen":true})").hasSplashScreen);
    EXPECT_TRUE(
        NuvolanePromotionData::FromJSONString(R"({"hasSplashscreen":true})").hasSplashScreen);
    // The plural key carries one element and the singular key two, so the size of 2 shows which of
    // them was read.
    const auto p = NuvolanePromotionData::FromJSONString(
        R"({"priceOverrides":[{}],"priceOverride":[{"id":1},{"id":2}],"endDate":"1700000000000"})");
    ASSERT_TRUE(p.priceOverride);
    EXPECT_EQ(p.priceOverride->size(), 2u);
    // A date given as text is converted to its number.
    EXPECT_EQ(p.endDate, 1.7e12);
    EXPECT_TRUE(std::isnan(p.startDate));
}

TEST(RecordDeviationsTest, GachaContentsAreBuiltFromTheirMembersWithZeroAndNullForMissingOnes) {
    const auto item = gamedata::NuvolaneItemData::FromJSONString(
        R"({"reportingName":"kept out","content":[{"id":3,"amount":"4","imageUrl":"u"}]})");
    // The source does hold a reportingName, but parsing this record leaves the member unset.
    EXPECT_FALSE(item.reportingName);
    ASSERT_TRUE(item.content);
    ASSERT_EQ(item.content->size(), 1u);
    const auto& c = item.content->front();
    EXPECT_EQ(c.id, 3);
    // The amount arrives as the text "4" and is still read as a number. The weight and the type
    // have no keys, which gives 0 for the number and null for the text.
    EXPECT_EQ(c.amount, 4);
    EXPECT_EQ(c.weight, 0);
    EXPECT_FALSE(c.type);
    EXPECT_EQ(c.imageUrl, "u");
}

TEST(RecordDeviationsTest, PlayerRecordsReadTheirBaseKeysAndTheirOwn) {
    // The base members (id, limit) and the record's own (currentBalance, overflow) sit side by
    // side in one flat object, with no nesting for the base part.
    const auto currency = playerdata::PlayerCurrencyData::FromJSONString(
        R"({"id":4,"limit":9,"currentBalance":12,"overflow":5})");
    EXPECT_EQ(currency.id, 4);
    EXPECT_EQ(currency.limit, 9);
    EXPECT_EQ(currency.currentBalance, 12);
    EXPECT_EQ(currency.overflow, 5);
    const auto item =
        playerdata::PlayerItemData::FromJSONString(R"({"id":6,"reportingName":"r","overflow":5})");
    EXPECT_EQ(item.id, 6);
    EXPECT_EQ(item.overflow, 5);
    EXPECT_FALSE(item.reportingName);
}

TEST(RecordDeviationsTest, PlayerRecordsCopyTheirBaseRecord) {
    gamedata::NuvolaneItemData base;
    base.id = 8;
    base.reportingName = "report";
    base.properties = engine::json::parse(R"({"k":1})");
    // Building from a base record leaves reportingName out just as parsing does, even though the
    // base has it set; the id and the properties are carried over.
    const playerdata::PlayerItemData item(base);
    EXPECT_EQ(item.id, 8);
    EXPECT_FALSE(item.reportingName);
    EXPECT_TRUE(item.properties.sameAs(base.properties));
    gamedata::NuvolaneCurrencyData currencyBase;
    currencyBase.initialValue = 100;
    // A currency keeps the initial value of its base, unlike the unique item built from a catalog
    // item further down.
    EXPECT_EQ(playerdata::PlayerCurrencyData(currencyBase).initialValue, 100);
}

TEST(RecordDeviationsTest, AWalletThatIsNotJSONGivesTheDefaults) {
    // Text that can't be parsed raises no error out of FromJSONString; the caller gets a default
    // record and can't tell it from an empty source.
    const auto wallet = playerdata::WalletData::FromJSONString(std::string("{oops"));
    EXPECT_FALSE(wallet.currencies);
    EXPECT_EQ(wallet.offset, 0);
    EXPECT_FALSE(wallet.logic);
    const auto inventory =
        playerdata::InventoryData::FromJSONString(R"({"items":[{"id":1},{"id":2}]})");
    // The two lists are independent: giving items alone leaves uniqueItems null rather than empty.
    EXPECT_FALSE(inventory.uniqueItems);
    ASSERT_TRUE(inventory.items);
    EXPECT_EQ(inventory.items->size(), 2u);
}

TEST(RecordDeviationsTest, AUniqueItemFromACatalogItemTakesItsValuesButNotItsInitialValue) {
    const std::vector<helpers::gamedata::NuvolaneGachaContent> contents{
        {1, std::string("ITEM"), 2, 30, 0, std::string("a.png")},
        {3, std::string("CURRENCY"), 4, 70, 1, std::nullopt}};
    const auto properties = engine::json::parse(R"({"rarity":"gold"})");
    // The last two arguments are the limit (3) and the unique flag (true); the flag before the
    // contents marks the item as a gacha.
    const helpers::gamedata::Item gacha(5, std::string("box"), 2, std::string("box.png"),
                                        std::string("rep"), std::string("Box"),
                                        std::string("A box"), true, contents, properties, 3, true);
    const playerdata::UniquePlayerItemData unique(gacha);
    EXPECT_EQ(unique.id, 5);
    EXPECT_EQ(unique.name, "box");
    EXPECT_EQ(unique.type, 2);
    // None of the values passed to the item above ends up here, so the member stays at 0.
    EXPECT_EQ(unique.initialValue, 0);
    // Here the reporting name does survive, in contrast to PlayerItemData.
    EXPECT_EQ(unique.reportingName, "rep");
    EXPECT_EQ(unique.imageUrl, "box.png");
    EXPECT_EQ(unique.displayName, "Box");
    EXPECT_EQ(unique.displayDescription, "A box");
    EXPECT_TRUE(unique.isGacha);
    EXPECT_TRUE(unique.properties.sameAs(properties));
    EXPECT_EQ(unique.limit, 3);
    EXPECT_TRUE(unique.isUnique);
    EXPECT_FALSE(unique.uniqueId);
    // The contents are compared as written text, which checks the order of elements and members in
    // one go. The missing image of the second content must appear as null, not be left out.
    const auto written = engine::json::parse(unique.toJSONString());
    EXPECT_EQ(engine::json::stringify(*written.get("content")),
              R"([{"id":1,"type":"ITEM","amount":2,"weight":30,"position":0,"imageUrl":"a.png"},)"
              R"({"id":3,"type":"CURRENCY","amount":4,"weight":70,"position":1,"imageUrl":null}])");

    const helpers::gamedata::Item plain(6, std::nullopt, 0, std::nullopt, std::nullopt,
                                        std::nullopt, std::nullopt, false, std::nullopt, {}, 0,
                                        false);
    // An item without contents still yields a present, empty list. Only a default-constructed
    // record has a null one.
    const playerdata::UniquePlayerItemData fromPlain(plain);
    ASSERT_TRUE(fromPlain.content);
    EXPECT_THAT(*fromPlain.content, IsEmpty());
    EXPECT_FALSE(playerdata::UniquePlayerItemData().content);
}

TEST(RecordDeviationsTest, TieredEventDatesTakeTheNumberOfATextAndNaNOtherwise) {
    const auto e =
        tieredevents::TieredEvent::FromJSONString(R"({"startDate":"1700.5","endDate":"soon"})");
    // Text that reads as a number is converted with its fraction kept; "soon" holds no number and
    // ends as NaN instead of 0.
    EXPECT_EQ(e.startDate, 1700.5);
    EXPECT_TRUE(std::isnan(e.endDate));
    EXPECT_FALSE(e.tiers);
}

TEST(RecordDeviationsTest, PackageItemValuesAreTexts) {
    const auto p = packages::PackageData::FromJSONString(
        R"({"id":"12","items":[{"id":7,"type":"coins","value":2.5}]})");
    EXPECT_EQ(p.id, 12);
    ASSERT_TRUE(p.items);
    // The conversion runs the other way for package items: the numbers 7 and 2.5 become texts,
    // while the package's own id turns the text "12" into a number.
    EXPECT_EQ(p.items->front().id, "7");
    EXPECT_EQ(p.items->front().value, "2.5");
}

}  // namespace
}  // namespace nativeextensions::sdk::data

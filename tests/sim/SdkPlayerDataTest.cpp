/*
 * Loads a game catalog and a player file into SdkPlayerData, then calls wallet, inventory, bundle
 * and gacha functions by name. Accepted changes post PLAYER_DATA_UPDATED with a payload that holds
 * the new wallet as text, and refused ones post an error status instead. The tests therefore check
 * the sequence of codes together with the balances. The last test goes through the façade, which
 * keeps its own snapshot and learns of a change only when the loop delivers the report.
 */
#include "sim/SdkPlayerData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/EventLoop.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"
#include "sim/SdkNativeSide.h"

namespace sim {
namespace {

namespace json = engine::json;
using engine::NativeArgs;
using engine::NativeValue;
using ::testing::ElementsAre;

NativeValue T(const char* s) {
    return NativeValue(std::string(s));
}

// The optional returned here is set in every case: a file that cannot be opened gives an empty
// string, not nullopt.
std::optional<std::string> file(const std::string& name) {
    std::ifstream in(std::string(G77_ASSETS_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The numbers are picked for the tests below. Gold starts at 10 and stops at 100; the bundle costs
// 8, so the starting gold pays for it once; the chest holds one light and one heavy entry; item 7
// is a gacha without content, and item 5 is no gacha at all.
constexpr const char* CATALOG = R"({
  "currencies":[{"id":1,"name":"gold","initialValue":10,"limit":100}],
  "items":[{"id":5,"name":"sword"},{"id":6,"name":"chest","isGacha":true,
            "content":[{"id":5,"type":"ITEM","amount":1,"weight":10},
                       {"id":1,"type":"CURRENCY","amount":50,"weight":90}]},
           {"id":7,"name":"empty chest","isGacha":true}],
  "bundles":[{"id":9,"prices":[{"currencyId":1,"value":8}],"items":[{"id":5,"amount":2,"type":"ITEM"}]}],
  "packages":[{"id":3,"packageId":"pkg.gold"}],"shop":[]})";

class SdkPlayerDataTest : public ::testing::Test {
protected:
    // Each test starts from this catalog and a player file that holds no currencies yet.
    SdkPlayerDataTest() { data_.load(std::string(CATALOG), file("defaultPlayerData.json")); }

    NativeValue call(const std::string& name, NativeArgs args = {}) {
        auto answer = data_.answer(
            name, args, [this](const std::string& code, std::optional<std::string> level) {
                posted_.emplace_back(code, std::move(level));
            });
        EXPECT_TRUE(answer.has_value()) << name;
        return answer.value_or(NativeValue{});
    }
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const auto& p : posted_)
            out.push_back(p.first);
        return out;
    }
    // The balance that the last report's wallet text shows for a currency.
    std::int32_t reportedBalance(std::int32_t id) const {
        // Needs a posted status whose level carries a wallet, so use it directly after a change
        // that was accepted. The payload is parsed first, then the wallet text inside it.
        const auto payload = json::parse(*posted_.back().second);
        const auto wallet = json::parse(payload.get("wallet")->asString());
        for (const auto& c : *wallet.get("currencies")->asArray()) {
            if (c.get("id")->asNumber() == id)
                return static_cast<std::int32_t>(c.get("currentBalance")->asNumber());
        }
        // Means that the wallet has no entry for this currency, which is not the same as a balance
        // of 0.
        return -1;
    }

    SdkPlayerData data_;
    std::vector<std::pair<std::string, std::optional<std::string>>> posted_;
};

TEST_F(SdkPlayerDataTest, TheDefaultFilesGiveAnEmptyWalletAndInventory) {
    SdkPlayerData defaults;
    defaults.load(file("defaultGameData.json"), file("defaultPlayerData.json"));
    const auto answer = [&](const char* name) {
        // std::get throws if the answer is not text, so a null answer fails the test here.
        return std::get<std::string>(
            *defaults.answer(name, {}, [](const std::string&, std::optional<std::string>) {}));
    };
    EXPECT_EQ(answer("ffiGetWallet"), R"({"currencies":[],"logic":"CLIENT","offset":0})");
    EXPECT_EQ(answer("ffiGetInventory"),
              R"({"items":[],"logic":"CLIENT","uniqueItems":[],"offset":0})");
    EXPECT_EQ(answer("ffiGetAllPackages"), "[]");
}

TEST_F(SdkPlayerDataTest, BalancesStartAtTheInitialValueStopAtTheLimitAndNeverGoBelowZero) {
    // The wallet has no gold entry yet, so the sum starts from the catalog's initial value: 10 + 5
    // = 15.
    call("ffiAddCurrencyToWallet", {1, 5, T("Gift"), T("shop"), NativeValue{}, NativeValue{}});
    EXPECT_EQ(reportedBalance(1), 15);
    // 15 + 200 = 215 is cut to the limit of 100, and the 115 that did not fit is reported as
    // overflow.
    call("ffiAddCurrencyToWallet", {1, 200, T("Gift"), T("shop"), NativeValue{}, NativeValue{}});
    EXPECT_EQ(reportedBalance(1), 100);
    const auto payload = json::parse(*posted_.back().second);
    EXPECT_EQ(
        payload.get("updatedData")->get("currencies")->asArray()->at(0).get("overflow")->asNumber(),
        115);
    // One more than the 100 held: the call is refused as a whole, not cut down to what is there.
    call("ffiSubtractCurrencyFromWallet",
         {1, 101, T("Trade"), T("shop"), NativeValue{}, NativeValue{}});
    // Item 99 is not in the catalog, which gives the same error status as too little gold.
    call("ffiAddItemToInventory", {99, 1, T("Gift"), T("shop"), NativeValue{}, NativeValue{}});
    EXPECT_THAT(codes(), ElementsAre("PLAYER_DATA_UPDATED", "PLAYER_DATA_UPDATED",
                                     "USER_DATA_ERROR", "USER_DATA_ERROR"));
}

TEST_F(SdkPlayerDataTest, ABundleIsPaidForAndDeliveredOrNotAtAll) {
    // The price of 8 leaves 10 - 8 = 2 gold, too little for the second purchase.
    call("ffiBuyBundle", {9, T("IAP"), T("shop"), NativeValue{}, NativeValue{}, NativeValue{}});
    EXPECT_EQ(reportedBalance(1), 2);
    call("ffiBuyBundle", {9, T("IAP"), T("shop"), NativeValue{}, NativeValue{}, NativeValue{}});
    EXPECT_THAT(codes(), ElementsAre("PLAYER_DATA_UPDATED", "USER_DATA_ERROR"));
    // Read through the getters, since the last status is an error. The amount is still 2 and the
    // balance still 2, so the refused purchase neither took gold nor added swords.
    const auto inventory = json::parse(std::get<std::string>(call("ffiGetInventory")));
    EXPECT_EQ(inventory.get("items")->asArray()->at(0).get("amount")->asNumber(), 2);
    const auto wallet = json::parse(std::get<std::string>(call("ffiGetWallet")));
    EXPECT_EQ(wallet.get("currencies")->asArray()->at(0).get("currentBalance")->asNumber(), 2);
}

TEST_F(SdkPlayerDataTest, AGachaGivesItsHeaviestResult) {
    // No chance is involved: the entry of weight 90 wins over the one of weight 10, and its 50
    // gold make 10 + 50 = 60.
    call("ffiOpenGacha", {6, T("Open Gacha"), T("shop"), NativeValue{}, NativeValue{}});
    EXPECT_EQ(reportedBalance(1), 60);
    // A gacha without content has a status of its own, while an item that is no gacha counts as an
    // error.
    call("ffiOpenGacha", {7, T("Open Gacha"), T("shop"), NativeValue{}, NativeValue{}});
    call("ffiOpenGacha", {5, T("Open Gacha"), T("shop"), NativeValue{}, NativeValue{}});
    EXPECT_THAT(codes(),
                ElementsAre("PLAYER_DATA_UPDATED", "PLAYER_DATA_EMPTY_GACHA", "USER_DATA_ERROR"));
}

TEST_F(SdkPlayerDataTest, UniqueItemsAreMadeFromTheCatalogAndKeptByTheirUniqueId) {
    EXPECT_EQ(call("ffiCreateUniqueItem", {99, NativeValue{}}), NativeValue{});
    // The answer is the item as JSON text, and the same text is handed back below to add and
    // remove it.
    const auto made = std::get<std::string>(call("ffiCreateUniqueItem", {5, T("u-1")}));
    EXPECT_EQ(json::parse(made).get("name")->asString(), "sword");
    call("ffiAddUniqueItemToInventory", {made, T("Gift"), T("shop"), NativeValue{}, NativeValue{}});
    call("ffiRemoveUniqueItemFromInventory",
         {made, T("Sold"), T("shop"), NativeValue{}, NativeValue{}});
    // The item has already left the inventory, so the same removal is now an error; so is the null
    // item after it.
    call("ffiRemoveUniqueItemFromInventory",
         {made, T("Sold"), T("shop"), NativeValue{}, NativeValue{}});
    call("ffiRemoveUniqueItemFromInventory",
         {NativeValue{}, T("Sold"), T("shop"), NativeValue{}, NativeValue{}});
    EXPECT_THAT(codes(), ElementsAre("PLAYER_DATA_UPDATED", "PLAYER_DATA_UPDATED",
                                     "USER_DATA_ERROR", "USER_DATA_ERROR"));
}

TEST_F(SdkPlayerDataTest, AResetStartsAgainFromTheDefaultFile) {
    call("ffiAddCurrencyToWallet", {1, 5, T("Gift"), T("shop"), NativeValue{}, NativeValue{}});
    // The wallet ends up empty, not at the initial 10: a currency has no entry until something
    // changes it.
    call("ffiResetPlayerData");
    EXPECT_EQ(std::get<std::string>(call("ffiGetWallet")),
              R"({"currencies":[],"logic":"CLIENT","offset":0})");
}

// The simulation has no promotion, daily bonus, splash screen, live or tiered event:
// each request says so by its own status, each getter answers nothing.
TEST_F(SdkPlayerDataTest, WhatTheSimulationLacksIsAnsweredAsNotAvailable) {
    const std::optional<std::string> noLevel;
    // Each row gives the direct answer and the codes that the call may post; an empty list means
    // that it must post nothing.
    const struct {
        const char* name;
        NativeValue answer;
        std::vector<std::string> posted;
    } cases[] = {
        {"ffiRequestPromotions", NativeValue{}, {"PROMOTIONS_NOT_AVAILABLE"}},
        {"ffiGetAllPromotions", T("[]"), {}},
        {"ffiGetBundlePromotion", NativeValue{}, {}},
        {"ffiRequestDailyBonus", NativeValue{}, {"DAILY_BONUS_NOT_AVAILABLE"}},
        {"ffiGetDailyBonusConfig", NativeValue{}, {}},
        {"ffiShowDailyBonus", NativeValue{}, {"DAILY_BONUS_NOT_AVAILABLE"}},
        {"ffiCollectDailyBonus", NativeValue{}, {"DAILY_BONUS_NOT_AVAILABLE"}},
        {"ffiRequestSplashScreen", NativeValue{}, {"SPLASH_SCREEN_NOT_AVAILABLE"}},
        {"ffiShowSplashScreen", NativeValue{}, {"SPLASH_SCREEN_NOT_AVAILABLE"}},
        {"ffiRequestLiveEvent", NativeValue{}, {"LIVE_EVENT_NOT_AVAILABLE"}},
        {"ffiOpenLiveEvent", NativeValue{}, {"LIVE_EVENT_NOT_AVAILABLE"}},
        {"ffiGetLiveEventConfig", NativeValue{}, {}},
        {"ffiRequestTieredEvents", NativeValue{}, {"TIERED_EVENTS_NOT_AVAILABLE"}},
        {"ffiGetAllTieredEvents", T("[]"), {}},
        {"ffiClaimTierReward", NativeValue{}, {}},
    };
    for (const auto& c : cases) {
        // Without this, the codes of earlier rows would be counted against the current one.
        posted_.clear();
        EXPECT_EQ(call(c.name), c.answer) << c.name;
        EXPECT_EQ(codes(), c.posted) << c.name;
        for (const auto& p : posted_)
            EXPECT_EQ(p.second, noLevel) << c.name;
    }
    // A name of another part is left to its owner.
    EXPECT_EQ(
        data_.answer("ffiTrackEvent", {}, [](const std::string&, std::optional<std::string>) {}),
        std::nullopt);
}

TEST(SdkPlayerDataFacadeTest, AWalletChangeReachesTheFacadesSnapshotWithTheNextReport) {
    // This state outlives a single test, so it is reset here and again at the end, to keep other
    // tests in the same process independent of this one.
    nativeextensions::resetClassWideState();
    engine::EventLoop loop;
    SdkNativeSide native;
    // Loaded before the façade is initialized, so the catalog is already in place when player data
    // is first asked for.
    native.playerData().load(std::string(CATALOG), native.defaultFile("defaultPlayerData.json"));
    nativeextensions::sdk::Nuvolane::setDeviceMaker("Android");
    auto& sdk = nativeextensions::sdk::Nuvolane::GetInstance();
    sdk.Init(false, false, false, 0, false);
    // Handling one notice can post further ones, so delivery repeats until none is left; the limit
    // of ten rounds keeps an endless exchange from hanging the test.
    for (int i = 0; i < 10 && loop.pendingNotices() > 0; ++i)
        loop.deliverNotices();
    // The default player file has no currencies, so the snapshot knows no balance for gold yet.
    EXPECT_EQ(sdk.PlayerData->GetCurrencyBalance(1), -1);
    sdk.PlayerData->Wallet->Add(1, 5, std::string("Gift"), std::string("shop"));
    EXPECT_EQ(sdk.PlayerData->GetCurrencyBalance(1), -1);  // not before the report
    for (int i = 0; i < 10 && loop.pendingNotices() > 0; ++i)
        loop.deliverNotices();
    // 15 is the catalog's initial 10 plus the 5 added.
    EXPECT_EQ(sdk.PlayerData->GetCurrencyBalance(1), 15);
    nativeextensions::resetClassWideState();
}

}  // namespace
}  // namespace sim

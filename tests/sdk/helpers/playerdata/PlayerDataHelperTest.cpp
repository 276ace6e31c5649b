/*
 * Covers the player snapshot: UpdatePlayerData turns a wallet text and an inventory text into the
 * Wallet and Inventory objects, and the lookups answer from these. Before the first update both
 * pointers are null and each lookup has a fixed empty answer. Changes such as Add or BuyBundle go
 * out as native calls, so a balance moves only with the next update. The last two tests work
 * through the façade, whose player data statuses refresh the helper before listeners run.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sdk/CatalogWorld.h"

namespace sdktest {
namespace {

namespace json = engine::json;
using nativeextensions::sdk::helpers::playerdata::PlayerDataHelper;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Currency 1 has a balance of 0 and currency 2 appears twice, for the zero and the duplicate case.
constexpr const char* WALLET =
    R"({"currencies":[{"id":1,"currentBalance":0},{"id":2,"currentBalance":40},{"id":2,"currentBalance":7}],"offset":0,"logic":"CLIENT"})";
// Id 5 repeats in both lists with different amounts, and the second unique item has no uniqueId.
constexpr const char* INVENTORY =
    R"({"items":[{"id":5,"amount":3,"isGacha":true},{"id":5,"amount":9},{"id":6,"amount":1}],
        "uniqueItems":[{"id":5,"uniqueId":"u-1","amount":1},{"id":5,"amount":2}]})";

class PlayerDataHelperTest : public CatalogWorld {};

// An unknown amount is -1, which keeps it apart from a real 0 such as the balance of currency 1 in
// WALLET.
TEST_F(PlayerDataHelperTest, BeforeTheFirstUpdateEveryLookupAnswersItsEmptyValue) {
    const PlayerDataHelper p;
    EXPECT_EQ(p.Wallet, nullptr);
    EXPECT_EQ(p.Inventory, nullptr);
    EXPECT_FALSE(p.InventoryHasItem(5));
    EXPECT_FALSE(p.InventoryHasUniquePlayerItem(std::string("u-1")));
    EXPECT_EQ(p.GetItem(5), nullptr);
    EXPECT_EQ(p.GetUniqueItem(std::string("u-1")), nullptr);
    EXPECT_EQ(p.GetCurrencyBalance(1), -1);
    EXPECT_EQ(p.GetItemAmount(5), -1);
    EXPECT_THAT(p.GetGachas(), IsEmpty());
}

// Duplicates are not added up: currency 2 holds 40 and 7 and answers 40, item 5 holds 3 and 9 and
// answers 3.
TEST_F(PlayerDataHelperTest, LookupsAnswerFromTheFirstMatchOfTheSnapshot) {
    PlayerDataHelper p;
    p.UpdatePlayerData(std::string(WALLET), std::string(INVENTORY));
    EXPECT_EQ(p.GetCurrencyBalance(1), 0);
    EXPECT_EQ(p.GetCurrencyBalance(2), 40);
    EXPECT_EQ(p.GetCurrencyBalance(3), -1);
    EXPECT_EQ(p.GetItemAmount(5), 3);
    EXPECT_EQ(p.GetItem(5)->GetAmount(), 3);
    EXPECT_TRUE(p.InventoryHasItem(6));
    EXPECT_FALSE(p.InventoryHasItem(7));
    EXPECT_EQ(p.GetUniqueItem(std::string("u-1"))->Amount, 1);
    EXPECT_EQ(p.GetUniqueItem(std::nullopt)->Amount, 2);  // null matches a null unique id
    EXPECT_FALSE(p.InventoryHasUniquePlayerItem(std::string("u-2")));
    // The gacha flag belongs to the record and not to the id: the second record of item 5 lacks it
    // and is left out.
    const auto gachas = p.GetGachas();
    ASSERT_EQ(gachas.size(), 1u);
    EXPECT_EQ(gachas[0]->GetAmount(), 3);
}

// One missing text drops the whole update: a valid inventory is ignored while the wallet is null,
// and an existing inventory stays.
TEST_F(PlayerDataHelperTest, AnUpdateNeedsBothTexts) {
    PlayerDataHelper p;
    p.UpdatePlayerData(std::nullopt, std::string(INVENTORY));
    EXPECT_EQ(p.Inventory, nullptr);
    p.UpdatePlayerData(std::string(WALLET), std::string(INVENTORY));
    const auto before = p.Inventory;
    p.UpdatePlayerData(std::string(WALLET), std::nullopt);
    // Compares pointers, so even a rebuild with equal content would fail.
    EXPECT_EQ(p.Inventory, before);
}

// Unlike a null, a text that does not parse still counts as an update: both objects are created,
// without records.
TEST_F(PlayerDataHelperTest, TextsThatAreNotJSONLeaveAnEmptyWalletAndInventory) {
    start();
    PlayerDataHelper p;
    p.UpdatePlayerData(std::string("{"), std::string("nope"));
    ASSERT_NE(p.Wallet, nullptr);
    ASSERT_NE(p.Inventory, nullptr);
    EXPECT_THAT(p.Wallet->GetCurrencies(), IsEmpty());
    EXPECT_THAT(p.Inventory->GetItems(), IsEmpty());
    EXPECT_THAT(p.Inventory->GetUniqueItems(), IsEmpty());
    // The log tells more than the getters: a list that was absent prints as null, while GetItems()
    // shows it as empty.
    EXPECT_THAT(logLines(), Contains("INVENTORY 1 items: null uniqueItemData: null"));
}

// The logged record is the decoded one, not the input: members left out appear with their
// defaults, null, 0 or false, and in a fixed order.
TEST_F(PlayerDataHelperTest, TheInventoryLogsTheRecordsItIsBuiltFrom) {
    start();
    PlayerDataHelper p;
    p.UpdatePlayerData(
        std::string(WALLET),
        std::string(R"({"items":[{"id":6,"amount":1,"content":[{"id":2}]}],"uniqueItems":[]})"));
    // ElementsAre allows this one line only, so the wallet part of the update must log nothing.
    EXPECT_THAT(
        logLines(),
        ElementsAre(
            R"(INVENTORY 1 items: [{"id":6,"name":null,"initialValue":0,"type":0,"reportingName":null,)"
            R"("imageUrl":null,"displayName":null,"displayDescription":null,"isGacha":false,)"
            R"("content":[{"id":2,"type":null,"amount":0,"weight":0,"position":0,"imageUrl":null}],)"
            R"("properties":null,"limit":0,"isUnique":false,"amount":1,"delta":0,"value":0,"overflow":0}])"
            R"( uniqueItemData: [])"));
}

TEST_F(PlayerDataHelperTest, ChangesGoToTheNativeSideAndLeaveTheSnapshotAlone) {
    auto& sdk = start();
    sdk.PlayerData->UpdatePlayerData(std::string(WALLET), std::string(INVENTORY));
    // Holding the first wallet keeps it alive past the next update, so the pointer comparison near
    // the end is between two live objects.
    const auto wallet = sdk.PlayerData->Wallet;
    wallet->Add(2, 5, std::string("Gift"), std::string("shop"));
    sdk.PlayerData->Inventory->Subtract(6, 1, std::string("Trade"), std::string("shop"),
                                        std::string("details"), std::string("t-1"));
    sdk.PlayerData->BuyBundle(9, std::string("IAP"), std::string("shop"));
    sdk.PlayerData->OpenGacha(5, std::string("Open Gacha"), std::string("shop"));
    // Still 40 and not 45, although Add(2, 5) was sent.
    EXPECT_EQ(sdk.PlayerData->GetCurrencyBalance(2), 40);
    // Arguments the caller leaves out still travel, as nulls: Add is given four here and its
    // native call has six. The match covers the whole call list in order, so an extra call fails
    // too.
    const engine::NativeValue null;
    EXPECT_THAT(
        native.calls(),
        ElementsAre(
            sim::SdkNativeCall{"ffiAddCurrencyToWallet",
                               {2, 5, std::string("Gift"), std::string("shop"), null, null}},
            sim::SdkNativeCall{"ffiSubtractItemFromInventory",
                               {6, 1, std::string("Trade"), std::string("shop"),
                                std::string("details"), std::string("t-1")}},
            sim::SdkNativeCall{"ffiBuyBundle",
                               {9, std::string("IAP"), std::string("shop"), null, null, null}},
            sim::SdkNativeCall{"ffiOpenGacha",
                               {5, std::string("Open Gacha"), std::string("shop"), null, null}}));
    // The next report replaces the snapshot; the old one is left as it was.
    sdk.PlayerData->UpdatePlayerData(std::string("{}"), std::string("{}"));
    EXPECT_NE(sdk.PlayerData->Wallet, wallet);
    // The text {} parses but lists no currencies, so currency 2 is now unknown.
    EXPECT_EQ(sdk.PlayerData->GetCurrencyBalance(2), -1);
    EXPECT_EQ(wallet->GetCurrencies().size(), 3u);
}

TEST_F(PlayerDataHelperTest, PlayerDataStatusesRefreshTheSnapshotBeforeTheirEvent) {
    auto& sdk = start();
    auto payload = json::Value::object();
    // Wallet and inventory go in as texts inside the payload, the form UpdatePlayerData takes.
    payload.asObject()->set("wallet", WALLET);
    payload.asObject()->set("inventory", INVENTORY);
    for (const char* code :
         {"USER_DATA_AVAILABLE", "PLAYER_DATA_UPDATED", "USER_DATA_MERGE_SUCCESSFUL"}) {
        // A new helper for each code: with the old one, the 40 left by the previous round would
        // pass even if this status refreshed nothing.
        sdk.PlayerData = std::make_shared<PlayerDataHelper>();
        std::int32_t atListener = 0;
        sdk.addListener(code, engine::ListenerKey::tagged(this, 3), [&](engine::Event&) {
            atListener = sdk.PlayerData->GetCurrencyBalance(2);
        });
        status(code, json::stringify(payload));
        EXPECT_EQ(atListener, 40) << code;
        // The listener holds a reference to this round's atListener, so it has to go before the
        // round ends; an equal key identifies it.
        sdk.removeListener(code, engine::ListenerKey::tagged(this, 3));
    }
}

}  // namespace
}  // namespace sdktest

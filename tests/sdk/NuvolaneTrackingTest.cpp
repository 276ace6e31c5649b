/*
 * Checks what the tracking operations hand to the native side and what they log. A table pairs
 * each call with its expected log line, event name and parameter text, and runs on both supported
 * platforms and on an unsupported one. The other tests cover nested wallet data, the purchase
 * token and SendCustomEvent, through which a caller can send an event of its own. Native calls,
 * analytics entries and log lines pile up in the fixture, so a test must either clear them between
 * calls or count on their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/TrackingCurrency.h"
#include "sdk/nativeextensions/sdk/data/TrackingItem.h"
#include "tests/sdk/NuvolaneCallsFixture.h"

namespace nativeextensions::sdk::testing {
namespace {

using engine::NativeArgs;
using engine::NativeValue;

// One tracking call and its expected traces. The three names need not agree: TrackLevelCreateEvent
// logs TrackLevelCreatedEvent and sends levelCreate, so a new row should take each from the
// behaviour wanted, not derive one from another.
struct TrackCase {
    std::function<void(Nuvolane&)> call;
    const char* firstLine;
    const char* eventName;
    const char* params;  // the exact JSON text sent
};

// The fixture's clock shows 2024-03-04 05:06:07.089 at UTC+1.
const char* const PURCHASE_DATE = "2024-03-04T05:06:07.0890000+01:00";

// Parameters are compared as text, so the order of keys matters as much as their values. An
// optional argument left out usually drops its key, but a leading one such as the level stays as
// null: TrackLevelStartEvent(std::nullopt) gives {"level":null}, with no difficulty key. An event
// without parameters sends the word null as its text.
std::vector<TrackCase> trackCases() {
    return {
        {[](Nuvolane& n) { n.TrackMilestoneAchievedEvent("all_levels"); },
         "TrackMilestoneAchievedEvent", "milestoneAchieved", R"({"name":"all_levels"})"},
        {[](Nuvolane& n) { n.TrackLevelStartEvent("3"); }, "TrackLevelStartEvent", "levelStart",
         R"({"level":"3"})"},
        {[](Nuvolane& n) { n.TrackLevelStartEvent("3", "hard", true, "c-1"); },
         "TrackLevelStartEvent", "levelStart",
         R"({"level":"3","difficulty":"hard","customCreated":true,"creatorId":"c-1"})"},
        {[](Nuvolane& n) { n.TrackLevelStartEvent(std::nullopt); }, "TrackLevelStartEvent",
         "levelStart", R"({"level":null})"},
        {[](Nuvolane& n) { n.TrackLevelCompleteEvent("4", std::nullopt, 0, 2); },
         "TrackLevelCompleteEvent", "levelComplete", R"({"level":"4","stars":2})"},
        {[](Nuvolane& n) {
             // All nine arguments are given, so all nine keys appear. The neighbouring rows show
             // the score's special cases: 0 removes the key, while NaN, which JSON cannot express,
             // keeps it with the value null. Zero is not dropped everywhere, as
             // TrackTimeoutDetected(0, "shop") sends "timeElap":0.
             n.TrackLevelCompleteEvent("4", "easy", 950.5, 3, "fast", 12, 4, true, "c-2");
         },
         "TrackLevelCompleteEvent", "levelComplete",
         R"({"level":"4","difficulty":"easy","score":950.5,"stars":3,"speed":"fast","moves":12,"turns":4,"customCreated":true,"creatorId":"c-2"})"},
        {[](Nuvolane& n) { n.TrackLevelCompleteEvent("4", std::nullopt, NAN); },
         "TrackLevelCompleteEvent", "levelComplete", R"({"level":"4","score":null})"},
        {[](Nuvolane& n) { n.TrackLevelFailedEvent("5", "hard"); }, "TrackLevelFailedEvent",
         "levelFailed", R"({"level":"5","difficulty ":"hard"})"},
        {[](Nuvolane& n) {
             // The argument order differs from TrackLevelCompleteEvent: here speed and moves come
             // before stars. The numbers 7, 1, 2 become moves 7, stars 1 and turns 2. They are all
             // plain numbers, so a mix-up would compile, and only distinct values such as these
             // reveal it.
             n.TrackLevelFailedEvent("5", std::nullopt, 10, "slow", 7, 1, 2, "timeout", true, "c");
         },
         "TrackLevelFailedEvent", "levelFailed",
         R"({"level":"5","score":10,"stars":1,"speed":"slow","moves":7,"turns":2,"reason":"timeout","customCreated":true,"creatorId":"c"})"},
        {[](Nuvolane& n) { n.TrackLevelUpEvent("2", "hero"); }, "TrackLevelUpEvent", "levelUp",
         R"({"level":"2","objectId":"hero"})"},
        {[](Nuvolane& n) { n.TrackLevelUpEvent("2", std::nullopt, "jump"); }, "TrackLevelUpEvent",
         "levelUp", R"({"level":"2","objectId":null,"skillId":"jump"})"},
        {[](Nuvolane& n) { n.TrackEquipEvent("sword", "hero", "rogue"); }, "TrackEquipEvent",
         "equip", R"({"equippedItem":"sword","equippedTo":"hero","unequippedFrom":"rogue"})"},
        {[](Nuvolane& n) { n.TrackUpgradeEvent("u1", "3", "shop", 2); }, "TrackUpgradeEvent",
         "upgrade", R"({"upgradeId":"u1","level":"3","reason":"shop","iteration ":2})"},
        {[](Nuvolane& n) { n.TrackUpgradeEvent("u1", "3"); }, "TrackUpgradeEvent", "upgrade",
         R"({"upgradeId":"u1","level":"3"})"},
        {[](Nuvolane& n) { n.TrackLevelCreateEvent("L1", "c-3"); }, "TrackLevelCreatedEvent",
         "levelCreate", R"({"levelId":"L1","creatorId":"c-3"})"},
        {[](Nuvolane& n) { n.TrackLevelDownloadedEvent("L1", "c-3", 4.5); },
         "TrackLevelDownloadedEvent", "levelDownload",
         R"({"levelId":"L1","creatorId":"c-3","rating":4.5})"},
        {[](Nuvolane& n) { n.TrackLevelRateEvent("L1", "c-3"); }, "TrackLevelRatedEvent",
         "levelRate", R"({"levelId":"L1","creatorId":"c-3"})"},
        {[](Nuvolane& n) { n.TrackEndlessModeStartEvent("endless-1"); },
         "TrackEndlessModeStartEvent", "endlessModeStart", "null"},
        {[](Nuvolane& n) { n.TrackEndlessModeEndEvent(0); }, "TrackEndlessModeEndEvent",
         "endlessModeEnd", R"({"distance ":0})"},
        {[](Nuvolane& n) { n.TrackPlayerDiesEvent("6"); }, "TrackPlayerDiesEvent", "playerDies",
         R"({"level ":"6"})"},
        {[](Nuvolane& n) { n.TrackWalletInventoryEvent("reward", "shop"); },
         "TrackWalletInventoryEvent", "updatePlayerData",
         R"({"reason":"reward","location":"shop","trackingOnly":true})"},
        {[](Nuvolane& n) { n.TrackIAPPurchasedEvent("sku.1", "t-1"); }, "TrackIAPPurchasedEvent",
         "iapPurchased",
         R"({"skuId":"sku.1","transactionId":"t-1","purchaseDate":"2024-03-04T05:06:07.0890000+01:00"})"},
        {[](Nuvolane& n) { n.TrackIAPRestoredEvent("sku.1", "t-0", "2023-01-01"); },
         "TrackIAPRestoredEvent", "iapRestored",
         R"({"skuId":"sku.1","originalTransactionId":"t-0","originalPurchaseDate":"2023-01-01"})"},
        {[](Nuvolane& n) { n.TrackIAPFailedEvent("cancelled", "sku.1"); }, "TrackIAPFailedEvent",
         "iapFailed", R"({"error":"cancelled","skuId":"sku.1"})"},
        {[](Nuvolane& n) { n.TrackTutorialCompleteEvent(); }, "TrackTutorialCompleteEvent",
         "tutorialComplete", "null"},
        {[](Nuvolane& n) { n.TrackTutorialSkippedEvent(); }, "TrackTutorialSkippedEvent",
         "tutorialSkipped", "null"},
        {[](Nuvolane& n) { n.TrackRegisterEvent("email"); }, "TrackRegisterEvent", "register",
         R"({"platform":"email"})"},
        {[](Nuvolane& n) { n.TrackShareEvent("social"); }, "TrackShareEvent", "share",
         R"({"platform":"social"})"},
        {[](Nuvolane& n) { n.TrackInviteEvent("sms"); }, "TrackInviteEvent", "invite",
         R"({"platform":"sms"})"},
        {[](Nuvolane& n) { n.TrackLevelAppeared("7", "easy"); }, "TrackLevelAppeared",
         "levelAppeared", R"({"level":"7","difficulty":"easy"})"},
        {[](Nuvolane& n) { n.TrackLevelDiscarded("7"); }, "TrackLevelDiscarded", "levelDiscarded",
         R"({"level":"7"})"},
        {[](Nuvolane& n) { n.TrackErrorShown("offline"); }, "TrackErrorShown", "errorShown",
         R"({"reason":"offline"})"},
        {[](Nuvolane& n) { n.TrackTimeElapLoad(1200, "title", "splash"); }, "TrackTimeElapLoad",
         "timeElapLoad", R"({"timeElap":1200,"pointInGame":"title","startPoint":"splash"})"},
        {[](Nuvolane& n) { n.TrackTimeoutDetected(0, "shop"); }, "TrackTimeoutDetected",
         "timeoutDetected", R"({"timeElap":0,"pointInGame":"shop"})"},
        {[](Nuvolane& n) { n.TrackObjectStateChanged("door", "open", "key", "[\"state\"]"); },
         "TrackObjectStateChanged", "objectStateChanged",
         R"({"changedObject":"door","status":"open","reason":"key","changedProperties":"[\"state\"]"})"},
    };
}

class NuvolaneTrackingTest : public NuvolaneCallsFixture {};

TEST_F(NuvolaneTrackingTest, EveryTrackOperationSendsItsEventNameAndKeysAndLogsTwoLines) {
    // One table serves both makers because none of its rows passes a purchase token, the argument
    // whose handling depends on the platform.
    for (const char* maker : {"Android", "iOS"}) {
        Nuvolane& n = facade(maker);
        for (const auto& c : trackCases()) {
            // Clears the records of the previous row, and of the façade's construction, so the
            // counts of 1 below speak for this call alone.
            forget();
            c.call(n);
            // A fatal check, since the lines after it index element 0 and must not run on an empty
            // list.
            ASSERT_EQ(native_->calls().size(), 1u) << c.firstLine;
            EXPECT_EQ(native_->calls()[0].name, "ffiTrackEvent");
            // Both arguments are strings. The parameters travel as JSON text, so an event without
            // any sends the four-letter string "null", not a null value.
            EXPECT_EQ(native_->calls()[0].args, (NativeArgs{NativeValue(std::string(c.eventName)),
                                                            NativeValue(std::string(c.params))}))
                << c.firstLine;
            // The operation's own line must come before the sending line, which repeats the same
            // name and parameter text that went to the native side.
            EXPECT_EQ(logLines(),
                      (std::vector<std::string>{c.firstLine, std::string("Sending Custom Event: ") +
                                                                 c.eventName + ", " + c.params}))
                << maker;
            ASSERT_EQ(native_->analytics().size(), 1u);
            EXPECT_EQ(native_->analytics().entries()[0].eventName, c.eventName);
            EXPECT_EQ(native_->analytics().entries()[0].paramsText, c.params);
        }
        // The instance is shared by the whole class, so it has to go before the next round can
        // have one built for the other maker.
        Nuvolane::resetForTests();
    }
}

TEST_F(NuvolaneTrackingTest, OnAnUnsupportedDeviceNoTrackOperationDoesAnything) {
    Nuvolane& n = facade("Windows");
    // No clearing between rows here: the records must still be empty after the whole table, so one
    // stray call anywhere shows up at the end.
    for (const auto& c : trackCases()) {
        c.call(n);
    }
    // The table holds only Track operations, so the general entry point is tried separately.
    n.SendCustomEvent("custom", engine::json::Value::object());
    EXPECT_TRUE(native_->calls().empty());
    EXPECT_TRUE(native_->analytics().entries().empty());
    EXPECT_TRUE(trace_.empty());
}

TEST_F(NuvolaneTrackingTest, WalletAndInventoryTravelAsNestedJsonTexts) {
    Nuvolane& n = facade("Android");
    // The currency's four fields reach the wallet text in the order name, currentBalance, delta,
    // type; the negative delta shows that spending keeps its sign.
    data::TrackingCurrency coins;
    coins.name = "coins";
    coins.currentBalance = 120;
    coins.delta = -30;
    coins.type = 1;
    // type and uniqueItemIdType are left unset on purpose of the comparison below, where they
    // appear as 0 and null: an item's unset fields are sent, not skipped.
    data::TrackingItem sword;
    sword.name = "sword";
    sword.amount = 1;
    sword.delta = 1;
    sword.uniqueItemId = "u-7";
    n.TrackWalletInventoryEvent("purchase", "shop", std::vector{coins}, std::vector{sword},
                                "bundle", "t-9");
    // An empty list is not the same as a missing one. Here wallet and inventory are sent with
    // empty arrays, whereas the table's TrackWalletInventoryEvent("reward", "shop") leaves both
    // keys out.
    n.TrackWalletInventoryEvent("reset", "menu", std::vector<data::TrackingCurrency>{},
                                std::vector<data::TrackingItem>{});
    // Nothing is cleared between the two calls, so the entries stand in call order and can be told
    // apart by index.
    ASSERT_EQ(native_->analytics().size(), 2u);
    const auto& first = native_->analytics().entries()[0];
    EXPECT_EQ(first.eventName, "updatePlayerData");
    // The wallet and inventory values are strings that hold JSON themselves, hence the escaped
    // quotes; a reader has to parse twice. The adjacent raw literals join into one text without
    // line breaks. The optional details, "bundle" and "t-9", come last, after trackingOnly.
    EXPECT_EQ(
        first.paramsText,
        R"({"wallet":"{\"currencies\":[{\"name\":\"coins\",\"currentBalance\":120,\"delta\":-30,\"type\":1}],\"offset\":0}",)"
        R"("inventory":"{\"items\":[{\"name\":\"sword\",\"amount\":1,\"delta\":1,\"type\":0,\"uniqueItemId\":\"u-7\",\"uniqueItemIdType\":null}],\"offset\":0}",)"
        R"("reason":"purchase","location":"shop","trackingOnly":true,"reasonDetails":"bundle","transactionId":"t-9"})");
    const auto& second = native_->analytics().entries()[1];
    EXPECT_EQ(
        second.paramsText,
        R"({"wallet":"{\"currencies\":[],\"offset\":0}","inventory":"{\"items\":[],\"offset\":0}","reason":"reset","location":"menu","trackingOnly":true})");
}

TEST_F(NuvolaneTrackingTest, PurchaseTokenGoesOutOnAndroidOnlyAndIsMaskedInTheLog) {
    {
        // The inner block ends the use of n and sent before the second façade is made, so no
        // reference to the first one is used afterwards.
        Nuvolane& n = facade("Android");
        n.TrackIAPPurchasedEvent("sku.1", "t-1", "purchase-secret");
        // An empty token and a missing one must act alike: neither may produce a token key, not
        // even one with an empty value.
        n.TrackIAPPurchasedEvent("sku.1", "t-1", "");
        n.TrackIAPPurchasedEvent("sku.1", "t-1", std::nullopt);
        const auto& sent = native_->analytics().entries();
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[0].params.get("token")->asString(), "purchase-secret");
        EXPECT_EQ(sent[0].params.get("purchaseDate")->asString(), PURCHASE_DATE);
        // get answers a null pointer for a key that is absent, which a key holding JSON null would
        // not satisfy here.
        EXPECT_EQ(sent[1].params.get("token"), nullptr);
        EXPECT_EQ(sent[2].params.get("token"), nullptr);
        // Both outputs are searched line by line, because a log line goes to the native log and to
        // the trace, and masking just one would still show the token.
        for (const auto& line : native_->nativeLog()) {
            EXPECT_EQ(line.find("purchase-secret"), std::string::npos) << line;
        }
        for (const auto& line : trace_) {
            EXPECT_EQ(line.find("purchase-secret"), std::string::npos) << line;
        }
        // Each call logs two lines, so index 1 is the first call's sending line. The key stays
        // visible with a masked value, while the entry checked above holds the real token.
        EXPECT_NE(logLines()[1].find(R"("token":"***")"), std::string::npos) << logLines()[1];
        Nuvolane::resetForTests();
    }
    Nuvolane& n = facade("iOS");
    // On iOS the token is left out of the event altogether, even though the caller supplied one.
    n.TrackIAPPurchasedEvent("sku.1", "t-1", "purchase-secret");
    ASSERT_EQ(native_->analytics().size(), 1u);
    EXPECT_EQ(native_->analytics().entries()[0].params.get("token"), nullptr);
}

TEST_F(NuvolaneTrackingTest, SendCustomEventPassesParametersAsJsonTextOrNull) {
    Nuvolane& n = facade("iOS");
    auto params = engine::json::Value::object();
    params.asObject()->set("slot", 3);
    // The quote inside the value checks the escaping: x"y must appear as x\"y in both the log and
    // the text sent.
    params.asObject()->set("name", "x\"y");
    n.SendCustomEvent("levelStart", params);
    n.SendCustomEvent("tutorialComplete");
    // Even a missing event name is sent, not rejected.
    n.SendCustomEvent(std::nullopt);
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              R"(Sending Custom Event: levelStart, {"slot":3,"name":"x\"y"})",
                              "Sending Custom Event: tutorialComplete, null",
                              "Sending Custom Event: null, null"}));
    ASSERT_EQ(native_->calls().size(), 3u);
    EXPECT_EQ(native_->calls()[0].args[1], NativeValue(std::string(R"({"slot":3,"name":"x\"y"})")));
    // The missing name arrives as a null value, while the missing parameters arrive as the string
    // "null". In the log line both look the same, so only the arguments show the difference.
    EXPECT_EQ(native_->calls()[2].args,
              (NativeArgs{NativeValue{}, NativeValue(std::string("null"))}));
}

}  // namespace
}  // namespace nativeextensions::sdk::testing

// The façade's native calls for player data, the catalog, the store and timed events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "sdk/nativeextensions/sdk/helpers/dailybonus/DailyBonus.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGameDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/Inventory.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/UniquePlayerItem.h"
#include "tests/sdk/CatalogWorld.h"

namespace sdktest {
namespace {

namespace json = engine::json;
using nativeextensions::sdk::Nuvolane;
using nativeextensions::sdk::data::playerdata::PerkItemData;
using nativeextensions::sdk::helpers::playerdata::UniquePlayerItem;
using sim::SdkNativeCall;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const engine::NativeValue NUL;
engine::NativeValue s(const char* t) {
    return engine::NativeValue(std::string(t));
}
std::optional<std::string> t(const char* text) {
    return std::string(text);
}

class NuvolanePlayerDataCallsTest : public CatalogWorld {
protected:
    static std::shared_ptr<UniquePlayerItem> unique(std::int32_t id) {
        return std::make_shared<UniquePlayerItem>(id, t("ignored"), 99, 0, 0, t("ignored.png"),
                                                  std::nullopt, std::nullopt, std::nullopt, false,
                                                  std::nullopt, json::Value(), 0, false, t("u-1"),
                                                  t("EQUIPPED"), json::parse(R"({"level":3})"));
    }
    // The one native call made since the last forget(), with its arguments.
    SdkNativeCall onlyCall() const {
        EXPECT_EQ(native.calls().size(), 1u);
        return native.calls().empty() ? SdkNativeCall{} : native.calls().front();
    }
};

struct PassThroughCase {
    const char* operation;
    std::function<void(Nuvolane&)> call;
    SdkNativeCall expected;
};

TEST_F(NuvolanePlayerDataCallsTest, EachOperationLogsItsNameAndCallsItsFunctionWithItsArguments) {
    auto& sdk = start();
    const PassThroughCase cases[] = {
        {"AddCurrencyToWallet",
         [](Nuvolane& n) { n.AddCurrencyToWallet(1, 2, t("r"), t("l")); },
         {"ffiAddCurrencyToWallet", {1, 2, s("r"), s("l"), NUL, NUL}}},
        {"SubtractCurrencyFromWallet",
         [](Nuvolane& n) { n.SubtractCurrencyFromWallet(3, 4, t("r"), t("l"), t("d"), t("x")); },
         {"ffiSubtractCurrencyFromWallet", {3, 4, s("r"), s("l"), s("d"), s("x")}}},
        {"AddItemToInventory",
         [](Nuvolane& n) { n.AddItemToInventory(5, 6, t("r"), t("l"), t("d")); },
         {"ffiAddItemToInventory", {5, 6, s("r"), s("l"), s("d"), NUL}}},
        {"SubtractItemFromInventory",
         [](Nuvolane& n) { n.SubtractItemFromInventory(7, 8, std::nullopt, t("l")); },
         {"ffiSubtractItemFromInventory", {7, 8, NUL, s("l"), NUL, NUL}}},
        {"SetCurrencyLimit",
         [](Nuvolane& n) { n.SetCurrencyLimit(1, 50); },
         {"ffiSetCurrencyLimit", {1, 50}}},
        {"SetItemLimit", [](Nuvolane& n) { n.SetItemLimit(2, 60); }, {"ffiSetItemLimit", {2, 60}}},
        {"ResetPlayerData", [](Nuvolane& n) { n.ResetPlayerData(); }, {"ffiResetPlayerData", {}}},
        {"ResetInventory", [](Nuvolane& n) { n.ResetInventory(); }, {"ffiResetInventory", {}}},
        {"ResetWallet", [](Nuvolane& n) { n.ResetWallet(); }, {"ffiResetWallet", {}}},
        {"UpdatePlayerData",
         [](Nuvolane& n) { n.UpdatePlayerData(); },
         {"ffiUpdatePlayerData", {}}},
        {"processUserDataTransactions",
         [](Nuvolane& n) {
             n.processUserDataTransactions(t("[]"), t("r"), t("l"), t("d"), t("x"));
         },
         {"ffiProcessUserDataTransactions", {s("[]"), s("r"), s("l"), s("d"), s("x")}}},
        {"BuyBundle",
         [](Nuvolane& n) { n.BuyBundle(9, t("r"), t("l")); },
         {"ffiBuyBundle", {9, s("r"), s("l"), NUL, NUL, NUL}}},
        {"OpenGacha",
         [](Nuvolane& n) { n.OpenGacha(4, t("r"), t("l"), t("d")); },
         {"ffiOpenGacha", {4, s("r"), s("l"), s("d"), NUL}}},
        {"GetNuvolaneGameDataFromSdk",
         [](Nuvolane& n) { n.GetNuvolaneGameDataFromSdk(); },
         {"ffiGetNuvolaneGameData", {}}},
        {"GetWalletFromSdk", [](Nuvolane& n) { n.GetWalletFromSdk(); }, {"ffiGetWallet", {}}},
        {"GetInventoryFromSdk",
         [](Nuvolane& n) { n.GetInventoryFromSdk(); },
         {"ffiGetInventory", {}}},
        {"GetAllPackages", [](Nuvolane& n) { n.GetAllPackages(); }, {"ffiGetAllPackages", {}}},
        {"RequestPromotions",
         [](Nuvolane& n) { n.RequestPromotions(); },
         {"ffiRequestPromotions", {}}},
        {"GetAllPromotions",
         [](Nuvolane& n) { n.GetAllPromotions(); },
         {"ffiGetAllPromotions", {}}},
        {"GetBundlePromotion",
         [](Nuvolane& n) { n.GetBundlePromotion(3); },
         {"ffiGetBundlePromotion", {3}}},
        {"GetPackagePromotion",
         [](Nuvolane& n) { n.GetPackagePromotion(t("pkg")); },
         {"ffiGetPackagePromotion", {s("pkg")}}},
        {"ShowPromotionScreen",
         [](Nuvolane& n) { n.ShowPromotionScreen(8); },
         {"ffiShowPromotionScreen", {8}}},
        {"RequestDailyBonus",
         [](Nuvolane& n) { n.RequestDailyBonus(); },
         {"ffiRequestDailyBonus", {}}},
        {"ShowDailyBonus", [](Nuvolane& n) { n.ShowDailyBonus(); }, {"ffiShowDailyBonus", {}}},
        {"GetDailyBonusConfig",
         [](Nuvolane& n) { n.GetDailyBonusConfig(); },
         {"ffiGetDailyBonusConfig", {}}},
        {"CollectDailyBonus",
         [](Nuvolane& n) { n.CollectDailyBonus(); },
         {"ffiCollectDailyBonus", {}}},
        {"RequestSplashScreen",
         [](Nuvolane& n) { n.RequestSplashScreen(); },
         {"ffiRequestSplashScreen", {NUL}}},
        {"ShowSplashScreen",
         [](Nuvolane& n) { n.ShowSplashScreen(); },
         {"ffiShowSplashScreen", {}}},
        {"ClaimToken",
         [](Nuvolane& n) { n.ClaimToken(t("tok"), t("coins")); },
         {"ffiClaimToken", {s("tok"), s("coins")}}},
        {"RequestLiveEvent",
         [](Nuvolane& n) { n.RequestLiveEvent(); },
         {"ffiRequestLiveEvent", {}}},
        {"OpenLiveEvent", [](Nuvolane& n) { n.OpenLiveEvent(); }, {"ffiOpenLiveEvent", {}}},
        {"GetLiveEventConfig",
         [](Nuvolane& n) { n.GetLiveEventConfig(); },
         {"ffiGetLiveEventConfig", {}}},
        {"GetLiveEventStartDate",
         [](Nuvolane& n) { n.GetLiveEventStartDate(); },
         {"ffiGetLiveEventStartDate", {}}},
        {"GetLiveEventEndDate",
         [](Nuvolane& n) { n.GetLiveEventEndDate(); },
         {"ffiGetLiveEventEndDate", {}}},
        {"RequestTieredEvents",
         [](Nuvolane& n) { n.RequestTieredEvents(); },
         {"ffiRequestTieredEvents", {}}},
        {"ShowTieredEventProgress",
         [](Nuvolane& n) { n.ShowTieredEventProgress(7); },
         {"ffiShowTieredEventProgress", {7}}},
        {"claimTierReward",
         [](Nuvolane& n) { n.claimTierReward(7, 2); },
         {"ffiClaimTierReward", {7, 2}}},
    };
    for (const auto& c : cases) {
        forget();
        c.call(sdk);
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(onlyCall(), c.expected);
        EXPECT_THAT(logLines(), ElementsAre(c.operation));
    }
}

TEST_F(NuvolanePlayerDataCallsTest, AnUnsupportedDeviceLogsNothingCallsNothingAndAnswersNeutrally) {
    auto& sdk = start();
    Nuvolane::setDeviceMaker("Windows");
    forget();
    EXPECT_EQ(sdk.CreateUniqueItem(5, t("a b")), nullptr);
    EXPECT_EQ(sdk.GetWalletFromSdk(), std::nullopt);
    EXPECT_EQ(sdk.GetDailyBonusConfig(), nullptr);
    EXPECT_EQ(sdk.GetAllTieredEvents(), std::nullopt);
    EXPECT_EQ(sdk.GetTieredEventProgress(7), std::nullopt);
    EXPECT_EQ(sdk.GetLiveEventStartDate(), -1);
    EXPECT_EQ(sdk.GetLiveEventEndDate(), -1);
    EXPECT_EQ(sdk.GetAllPromotions(), std::nullopt);
    sdk.AddUniqueItemToInventory(nullptr, t("r"), t("l"), std::nullopt, std::nullopt);
    sdk.RemoveUniqueItemFromInventory(nullptr, t("r"), t("l"), std::nullopt, std::nullopt);
    sdk.ShowDailyBonus();
    sdk.AddCurrencyToWallet(1, 2, t("r"), t("l"));
    EXPECT_THAT(traces, IsEmpty());
    EXPECT_THAT(native.calls(), IsEmpty());
}

TEST_F(NuvolanePlayerDataCallsTest, AUniqueIdWithABlankIsRefusedAfterTheLogLineWithoutACall) {
    auto& sdk = start();
    try {
        sdk.CreateUniqueItem(5, t("sword one"));
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "UniqueId cannot contain whitespace, for uniqueId: sword one");
    }
    EXPECT_THAT(logLines(), ElementsAre("CreateUniqueItem"));
    EXPECT_THAT(native.calls(), IsEmpty());
    // Only the blank counts; a null id passes as null.
    sdk.CreateUniqueItem(5, t("tab\there"));
    sdk.CreateUniqueItem(5);
    EXPECT_THAT(native.calls(),
                ElementsAre(SdkNativeCall{"ffiCreateUniqueItem", {5, s("tab\there")}},
                            SdkNativeCall{"ffiCreateUniqueItem", {5, NUL}}));
}

TEST_F(NuvolanePlayerDataCallsTest, ACreatedUniqueItemIsBuiltFromTheAnswerAndNeverNull) {
    auto& sdk = start();
    for (const engine::NativeValue& answer : {NUL, s("{broken"), engine::NativeValue(3)}) {
        native.setAnswer("ffiCreateUniqueItem", answer);
        const auto item = sdk.CreateUniqueItem(5, t("u-9"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Id, 0);
        EXPECT_FALSE(item->Name);
        EXPECT_FALSE(item->UniqueId);
    }
    native.setAnswer("ffiCreateUniqueItem",
                     s(R"({"id":5,"name":"sword","initialValue":9,"uniqueId":"u-9","amount":1,
                          "status":"NEW","uniqueProperties":{"level":1},"content":[{"id":2}]})"));
    const auto item = sdk.CreateUniqueItem(5, t("u-9"));
    EXPECT_EQ(item->Id, 5);
    EXPECT_EQ(item->Name, "sword");
    EXPECT_EQ(item->UniqueId, "u-9");
    EXPECT_EQ(item->Amount, 1);
    EXPECT_EQ(item->Status, "NEW");
    EXPECT_EQ(json::stringify(item->UniqueProperties), R"({"level":1})");
    ASSERT_EQ(item->Content.size(), 1u);
    EXPECT_EQ(item->Content[0]->GetId(), 2);
}

TEST_F(NuvolanePlayerDataCallsTest, AUniqueItemGoesOutWithItsCatalogItemsValues) {
    auto& sdk = start();
    sdk.GameData->UpdateNuvolaneGameData(json::parse(
        R"({"items":[{"id":5,"name":"sword","type":2,"initialValue":7,"limit":3,"isUnique":true,
            "content":[{"id":1,"type":"ITEM","amount":2,"weight":3,"position":4,"imageUrl":"c"}],
            "properties":{"rarity":"gold"}}]})"));
    forget();
    sdk.AddUniqueItemToInventory(unique(5), t("Gift"), t("shop"), std::nullopt, t("t-1"));
    const auto call = onlyCall();
    EXPECT_EQ(call.name, "ffiAddUniqueItemToInventory");
    ASSERT_EQ(call.args.size(), 5u);
    EXPECT_EQ(json::parse(std::get<std::string>(call.args[0])),
              json::parse(R"({"id":5,"name":"sword","initialValue":0,"type":2,"reportingName":null,
                  "imageUrl":null,"displayName":null,"displayDescription":null,"isGacha":false,
                  "content":[{"id":1,"type":"ITEM","amount":2,"weight":3,"position":4,"imageUrl":"c"}],
                  "properties":{"rarity":"gold"},"limit":3,"isUnique":true,"uniqueId":"u-1",
                  "amount":0,"delta":0,"status":"EQUIPPED","uniqueProperties":{"level":3}})"));
    EXPECT_EQ(engine::NativeArgs(call.args.begin() + 1, call.args.end()),
              (engine::NativeArgs{s("Gift"), s("shop"), NUL, s("t-1")}));
    EXPECT_THAT(logLines(), ElementsAre("AddUniqueItemToInventory"));

    forget();
    sdk.RemoveUniqueItemFromInventory(unique(5), t("r"), t("l"), std::nullopt, std::nullopt);
    EXPECT_THAT(std::get<std::string>(onlyCall().args[0]),
                testing::HasSubstr("\"name\":\"sword\""));
}

TEST_F(NuvolanePlayerDataCallsTest, AnItemTheCatalogLacksGoesOutWithCatalogDefaultsOrAsNull) {
    auto& sdk = start();
    const char* defaults =
        R"({"id":0,"name":null,"initialValue":0,"type":0,"reportingName":null,"imageUrl":null,
            "displayName":null,"displayDescription":null,"isGacha":false,"content":null,
            "properties":null,"limit":0,"isUnique":false,"uniqueId":"u-1","amount":0,"delta":0,
            "status":"EQUIPPED","uniqueProperties":{"level":3}})";
    // Once with an empty catalog, once before the start-up made one at all.
    for (bool withCatalog : {true, false}) {
        if (!withCatalog)
            sdk.GameData.reset();
        forget();
        sdk.UpdateUniqueItemFromInventory(unique(42), t("r"), t("l"), std::nullopt, std::nullopt);
        EXPECT_EQ(json::parse(std::get<std::string>(onlyCall().args[0])), json::parse(defaults));
        forget();
        sdk.RemoveUniqueItemFromInventory(unique(42), t("r"), t("l"), std::nullopt, std::nullopt);
        EXPECT_EQ(onlyCall(), (SdkNativeCall{"ffiRemoveUniqueItemFromInventory",
                                             {NUL, s("r"), s("l"), NUL, NUL}}));
    }
}

TEST_F(NuvolanePlayerDataCallsTest, ANullUniqueItemIsRefusedByAddAndUpdateAndSentAsNullByRemove) {
    auto& sdk = start();
    EXPECT_THROW(sdk.AddUniqueItemToInventory(nullptr, t("r"), t("l"), std::nullopt, std::nullopt),
                 std::invalid_argument);
    EXPECT_THROW(
        sdk.UpdateUniqueItemFromInventory(nullptr, t("r"), t("l"), std::nullopt, std::nullopt),
        std::invalid_argument);
    EXPECT_THAT(native.calls(), IsEmpty());
    EXPECT_THAT(logLines(),
                ElementsAre("AddUniqueItemToInventory", "UpdateUniqueItemFromInventory"));
    sdk.RemoveUniqueItemFromInventory(nullptr, t("r"), t("l"), std::nullopt, std::nullopt);
    EXPECT_EQ(onlyCall(),
              (SdkNativeCall{"ffiRemoveUniqueItemFromInventory", {NUL, s("r"), s("l"), NUL, NUL}}));
}

TEST_F(NuvolanePlayerDataCallsTest, PerkItemsGoOutAsTheJSONTextOfTheList) {
    auto& sdk = start();
    sdk.BuyBundle(9, t("r"), t("l"), std::nullopt, std::nullopt, std::vector<PerkItemData>{});
    PerkItemData perk;
    perk.name = "double";
    perk.additions->emplace_back();
    perk.additions->back().id = 3;
    perk.additions->back().additionValue = "2";
    sdk.OpenGacha(4, t("r"), t("l"), std::nullopt, std::vector<PerkItemData>{perk});
    ASSERT_EQ(native.calls().size(), 2u);
    EXPECT_EQ(native.calls()[0].args.back(), s("[]"));
    EXPECT_EQ(
        native.calls()[1].args.back(),
        s(R"([{"name":"double","priceReductions":[],"additions":[{"id":3,"type":null,"additionValue":"2"}],"gachaWeights":[]}])"));
}

struct DateCase {
    engine::NativeValue answer;
    double date;  // NaN: not a number
};

TEST_F(NuvolanePlayerDataCallsTest, LiveEventDatesReadTheAnswerAsANumber) {
    auto& sdk = start();
    const DateCase cases[] = {
        {engine::NativeValue(1.7e12), 1.7e12},
        {engine::NativeValue(42), 42},
        {s("1700.5"), 1700.5},
        {s(""), 0},
        {NUL, 0},
        {engine::NativeValue(true), 1},
        {engine::NativeValue(false), 0},
        {s("tomorrow"), std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        native.setAnswer("ffiGetLiveEventStartDate", c.answer);
        native.setAnswer("ffiGetLiveEventEndDate", c.answer);
        for (double got : {sdk.GetLiveEventStartDate(), sdk.GetLiveEventEndDate()}) {
            if (std::isnan(c.date))
                EXPECT_TRUE(std::isnan(got));
            else
                EXPECT_EQ(got, c.date);
        }
    }
}

struct TieredCase {
    engine::NativeValue answer;
    std::optional<std::vector<std::int32_t>> ids;  // nullopt: no list
    std::vector<std::string> lines;
};

TEST_F(NuvolanePlayerDataCallsTest, AllTieredEventsAreBuiltFromEachValueOfTheAnswer) {
    auto& sdk = start();
    const TieredCase cases[] = {
        {NUL, std::nullopt, {"GetAllTieredEvents"}},
        {engine::NativeValue(5), std::nullopt, {"GetAllTieredEvents"}},
        {s("[]"), std::vector<std::int32_t>{}, {"GetAllTieredEvents", "[]"}},
        {s("oops"),
         std::vector<std::int32_t>{},
         {"GetAllTieredEvents", "oops", "Json parse error: "}},
        {s(R"([{"id":2,"tiers":[{"id":1}]},{"id":1}])"),
         std::vector<std::int32_t>{2, 1},
         {"GetAllTieredEvents", R"([{"id":2,"tiers":[{"id":1}]},{"id":1}])"}},
        {s(R"({"a":{"id":3}})"),
         std::vector<std::int32_t>{3},
         {"GetAllTieredEvents", R"({"a":{"id":3}})"}},
    };
    for (const auto& c : cases) {
        forget();
        native.setAnswer("ffiGetAllTieredEvents", c.answer);
        const auto events = sdk.GetAllTieredEvents();
        ASSERT_EQ(events.has_value(), c.ids.has_value());
        if (events) {
            std::vector<std::int32_t> ids;
            for (const auto& e : *events)
                ids.push_back(e.id);
            EXPECT_EQ(ids, *c.ids);
        }
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(0, c.lines[i].size()), c.lines[i]);
    }
}

// A native answer is logged as it came, with its tokens masked however deep: in a
// list, in a text that holds JSON, in a text that does not parse. Both the trace
// and the native log get the masked line.
TEST_F(NuvolanePlayerDataCallsTest, ATokenInANativeAnswerReachesNoLogLine) {
    auto& sdk = start();
    native.setAnswer("ffiGetAllTieredEvents",
                     s(R"([{"id":1,"tiers":[{"rewardToken":"S3CRET"}]}])"));
    native.setAnswer("ffiGetTieredEventProgress",
                     s(R"({"tieredEventId":7,"note":"{\"token\":\"S3CRET\"}"})"));
    forget();
    sdk.GetAllTieredEvents();
    sdk.GetTieredEventProgress(7);
    native.setAnswer("ffiGetAllTieredEvents", s(R"([{"id":1,'token': S3CRET)"));
    sdk.GetAllTieredEvents();
    ASSERT_FALSE(traces.empty());
    for (const auto& line : traces)
        EXPECT_EQ(line.find("S3CRET"), std::string::npos) << line;
    for (const auto& line : native.nativeLog())
        EXPECT_EQ(line.find("S3CRET"), std::string::npos) << line;
    EXPECT_THAT(logLines(), Contains(R"([{"id":1,"tiers":[{"rewardToken":"***"}]}])"));
}

TEST_F(NuvolanePlayerDataCallsTest, TieredProgressIsParsedFromTheAnswerAndLogged) {
    auto& sdk = start();
    EXPECT_EQ(sdk.GetTieredEventProgress(7), std::nullopt);
    EXPECT_EQ(onlyCall(), (SdkNativeCall{"ffiGetTieredEventProgress", {7}}));
    forget();
    native.setAnswer("ffiGetTieredEventProgress", s(R"({"tieredEventId":7,"currentAmount":40})"));
    const auto progress = sdk.GetTieredEventProgress(7);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->tieredEventId, 7);
    EXPECT_EQ(progress->currentAmount, 40);
    EXPECT_EQ(progress->currentTierId, 0);
    EXPECT_FALSE(progress->completedTiers);
    EXPECT_THAT(logLines(),
                ElementsAre("GetTieredEventProgress", R"({"tieredEventId":7,"currentAmount":40})"));
}

TEST_F(NuvolanePlayerDataCallsTest, TheDailyBonusConfigurationIsNeverNullOnASupportedDevice) {
    auto& sdk = start();
    const auto none = sdk.GetDailyBonusConfig();
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->GetUrl());
    EXPECT_FALSE(none->GetType());
    EXPECT_THAT(none->Days, IsEmpty());
    native.setAnswer(
        "ffiGetDailyBonusConfig",
        s(R"({"url":"u","type":"week","days":[{"day":2,"collectibles":[{"id":1,"amount":5}]},{"day":1}]})"));
    const auto bonus = sdk.GetDailyBonusConfig();
    ASSERT_EQ(bonus->Days.size(), 2u);
    EXPECT_EQ(bonus->Days[0]->GetDay(), 2);
    EXPECT_EQ(bonus->Days[0]->Collectibles[0]->GetAmount(), 5);
    EXPECT_THAT(bonus->Days[1]->Collectibles, IsEmpty());
}

}  // namespace
}  // namespace sdktest

// Every façade operation, called on a strict simulated native side, sends the
// argument kinds that its native function's row fixes; and every row of the two
// extensions' kind tables is reached by some operation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Keyboard.h"
#include "sdk/nativeextensions/gpg/GPGLeaderboardCollection.h"
#include "sdk/nativeextensions/gpg/GPGTimeSpan.h"
#include "sdk/nativeextensions/sdk/data/TrackingCurrency.h"
#include "sdk/nativeextensions/sdk/data/TrackingItem.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/UniquePlayerItem.h"
#include "sim/NativeArgKinds.h"
#include "tests/sdk/NuvolaneCallsFixture.h"
#include "tests/sdk/gpg/GpgFixture.h"

namespace nativeextensions::sdk::testing {
namespace {

using Text = Nuvolane::Text;
using ::testing::IsEmpty;

// Building a std::string gives an argument that is present even for an empty literal; an absent
// argument is written as std::nullopt at the call. The pointer itself must not be null.
Text t(const char* s) {
    return std::string(s);
}

// The façade's protected operations, reached as a class built on it would.
struct Protected : Nuvolane {
    // Naming the member through Protected passes the access check, yet the pointer that results
    // belongs to Nuvolane, where the member is declared, so it can be called on a plain Nuvolane
    // object. No Protected object is made and no cast is needed. Writing Nuvolane::GetPackage here
    // would not compile, because a derived class may form such a pointer only through its own
    // name.
    static Text package(Nuvolane& n, const Text& key) { return (n.*(&Protected::GetPackage))(key); }
    static void privacyCheck(Nuvolane& n) { (n.*(&Protected::CheckPrivacyPolicy))(); }
    static void dailyBonusScreen(Nuvolane& n) { (n.*(&Protected::ShowDailyBonusNative))(); }
};

// Builds a new item at each call, so the add, update and remove operations each get their own and
// a change made to one cannot show in the next. Several neighbouring arguments share a kind and
// are matched by position only, so swapping two of them could still compile.
std::shared_ptr<helpers::playerdata::UniquePlayerItem> uniqueItem() {
    return std::make_shared<helpers::playerdata::UniquePlayerItem>(
        4, t("sword"), 99, 0, 0, t("sword.png"), std::nullopt, std::nullopt, std::nullopt, false,
        std::nullopt, engine::json::Value(), 0, false, t("u-1"), t("EQUIPPED"),
        engine::json::parse(R"({"level":3})"));
}

// One call of every public operation (and the protected ones) with arguments of
// every shape that matters: texts and nulls, integers, reals, booleans, lists.
const std::vector<std::function<void(Nuvolane&)>>& everyOperation() {
    // Built once, at the first call. The lambdas capture nothing and take the façade as a
    // parameter, so the same list serves both the Android and the iOS run. An entry's position is
    // the number runAll() prints, counted from zero: a failure at operation #7 is OnInvokeEvent. A
    // new operation needs an entry here if its native function is to be reached.
    static const std::vector<std::function<void(Nuvolane&)>> calls = {
        // Start-up and the application's events.
        [](Nuvolane& n) { n.SetPluginInformation("HST", "4.1.0"); },
        [](Nuvolane& n) { n.CheckAgeGate(true, 16); },
        [](Nuvolane& n) { Protected::privacyCheck(n); },
        [](Nuvolane& n) { n.RequestServerTime(); },
        [](Nuvolane& n) { n.OnActivate(); },
        [](Nuvolane& n) { n.OnDeactivate(); },
        [](Nuvolane& n) { n.OnKey(engine::Keyboard::BACK); },
        [](Nuvolane& n) { n.OnInvokeEvent("openUrl", std::vector<std::string>{"app://x"}); },
        // Consent, ids, device, push, permissions, dialogs.
        [](Nuvolane& n) { n.ShowPrivacyPolicySettings(); },
        [](Nuvolane& n) { n.SavePrivValue(3); },
        [](Nuvolane& n) { n.GetPrivValue(); },
        [](Nuvolane& n) { n.ClosedParentalGate(false); },
        [](Nuvolane& n) { n.addExternalId(t("p"), std::nullopt); },
        [](Nuvolane& n) { n.removeExternalId(t("p")); },
        [](Nuvolane& n) { n.GetDeviceId(); },
        [](Nuvolane& n) { n.DisableAutomaticRegisterForPushNotificationsiOS(); },
        [](Nuvolane& n) { n.RegisterForPushNotificationsiOS(); },
        [](Nuvolane& n) { n.EnablePushNotifications(); },
        [](Nuvolane& n) { n.DisablePushNotifications(); },
        [](Nuvolane& n) { n.RequestAllDangerousPermissions(); },
        [](Nuvolane& n) { n.RequestDangerousPermission(t("cam"), t("why"), std::nullopt); },
        [](Nuvolane& n) { n.setApplicationPackageName(t("app.pkg")); },
        [](Nuvolane& n) { n.ShowNativeDialog(t("t"), t("m"), t("ok")); },
        [](Nuvolane& n) {
            n.showAppRatePopup(t("no"), t("later"), t("rate?"), t("https://f"), 3, 5);
        },
        [](Nuvolane& n) { n.showAppSettings(); },
        [](Nuvolane& n) { n.ShowHelpCenterWebview(t("https://h"), std::vector<std::string>{"a"}); },
        [](Nuvolane& n) { n.ShowHelpCenterWebview(t("https://h"), std::nullopt); },
        [](Nuvolane& n) { n.getFeatureVersionId(t("f")); },
        // Ads, remote configuration, localization.
        [](Nuvolane& n) { n.RequestRewardVideo(); },
        [](Nuvolane& n) { n.PlayVideo(t("loc"), t("coins")); },
        [](Nuvolane& n) { n.RequestInterstitial(); },
        [](Nuvolane& n) { n.ShowInterstitial(); },
        [](Nuvolane& n) { n.RequestMoreApps(); },
        [](Nuvolane& n) { n.PlayMoreApps(); },
        [](Nuvolane& n) { n.TestRequestAd(t("admob"), t("banner"), true); },
        [](Nuvolane& n) { n.RequestBannerAd(t("top"), t("320x50")); },
        [](Nuvolane& n) { n.ShowBannerAd(); },
        [](Nuvolane& n) { n.HideBannerAd(); },
        [](Nuvolane& n) { n.IsAdAvailable(t("banner")); },
        [](Nuvolane& n) { n.setAdTestDevice(t("dev")); },
        [](Nuvolane& n) { n.RequestGameConfig(); },
        [](Nuvolane& n) { n.GetConfigAll(true); },
        [](Nuvolane& n) { n.GetConfigValue(t("MoreAppsData")); },
        [](Nuvolane& n) { n.getFirebaseInstanceId(); },
        [](Nuvolane& n) { n.requestFirebaseRemoteConfig(3600); },
        [](Nuvolane& n) { n.setFirebaseRemoteConfigDefaults(t("{}")); },
        [](Nuvolane& n) { n.getBooleanFirebaseRemoteConfig(t("k"), t("ns")); },
        [](Nuvolane& n) { n.getDoubleFirebaseRemoteConfig(t("k"), t("ns")); },
        [](Nuvolane& n) { n.getLongFirebaseRemoteConfig(t("k"), t("ns")); },
        [](Nuvolane& n) { n.getStringFirebaseRemoteConfig(t("k"), std::nullopt); },
        [](Nuvolane& n) { n.requestLocalization(t("en"), false); },
        [](Nuvolane& n) { n.getLocalization(t("k"), t("d")); },
        [](Nuvolane& n) { n.getLocalizationArgs(t("k"), t("d"), t("[]")); },
        [](Nuvolane& n) { n.getLocalizationMap(t("k"), t("d"), t("{}")); },
        // User identity, login, game state, user-data merge.
        [](Nuvolane& n) { n.GetNuvolaneUserId(); },
        [](Nuvolane& n) { n.GetUserId(); },
        [](Nuvolane& n) { n.GetUserProvider(); },
        [](Nuvolane& n) { n.SetUserId(t("prov"), t("u")); },
        [](Nuvolane& n) { n.ConfirmUserIdChange(); },
        [](Nuvolane& n) { n.SetPrivateGameState(t("{}")); },
        [](Nuvolane& n) { n.GetPrivateGameState(); },
        [](Nuvolane& n) { n.SetPublicGameState(t("{}")); },
        [](Nuvolane& n) { n.GetPublicGameState(); },
        [](Nuvolane& n) { n.GetOtherUsersGameState(t("prov"), t("[]")); },
        [](Nuvolane& n) { n.UserLogin(t("sid"), t("apple"), t("tok")); },
        [](Nuvolane& n) { n.UserLogout(true); },
        [](Nuvolane& n) { n.UserPlayAsGuest(); },
        [](Nuvolane& n) { n.ShowUnauthorizedDialog(t("t"), t("m"), t("in"), t("guest")); },
        [](Nuvolane& n) { n.IsLoggedIn(); },
        [](Nuvolane& n) { n.RequestUserData(); },
        [](Nuvolane& n) { n.MergeUserData(t("{}"), t("local")); },
        [](Nuvolane& n) { n.ShowMergeConflictDialog(t("t"), t("m"), t("l"), t("r")); },
        [](Nuvolane& n) { n.ShowSyncErrorDialog(t("t"), t("m"), t("s")); },
        [](Nuvolane& n) { n.ShowMergeFailedDialog(t("t"), t("m"), t("r"), t("{}"), t("x")); },
        [](Nuvolane& n) { n.ResetData(); },
        // Pictures.
        [](Nuvolane& n) { n.GetImagePath(t("https://cdn.example/a.png")); },
        [](Nuvolane& n) { n.RequestImage(t("https://cdn.example/a.png"), 2, t("icon")); },
        [](Nuvolane& n) { n.ClearDiskCache(); },
        [](Nuvolane& n) { n.PreloadItemAndBundleImages(); },
        // Analytics.
        [](Nuvolane& n) { n.SendCustomEvent(t("custom")); },
        [](Nuvolane& n) { n.TrackMilestoneAchievedEvent(t("m")); },
        [](Nuvolane& n) { n.TrackLevelStartEvent(t("1"), t("easy"), true, t("c")); },
        [](Nuvolane& n) {
            // The 2.5 keeps its fraction only in a floating-point parameter; whole numbers, texts
            // and a boolean stand beside it, so this one call mixes all the scalar shapes.
            n.TrackLevelCompleteEvent(t("1"), t("d"), 2.5, 3, t("s"), 4, 5, true, t("c"));
        },
        [](Nuvolane& n) {
            // The order differs from the completed event above: the text s follows 2.5 directly
            // and the three whole numbers stand together, so the two argument lists are not
            // interchangeable.
            n.TrackLevelFailedEvent(t("1"), t("d"), 2.5, t("s"), 4, 3, 5, t("r"), true, t("c"));
        },
        [](Nuvolane& n) { n.TrackLevelUpEvent(t("2"), t("o"), t("s")); },
        [](Nuvolane& n) { n.TrackEquipEvent(t("i"), t("to"), t("from")); },
        [](Nuvolane& n) { n.TrackUpgradeEvent(t("u"), t("2"), t("r"), 3); },
        [](Nuvolane& n) { n.TrackLevelCreateEvent(t("l"), t("c")); },
        [](Nuvolane& n) { n.TrackLevelDownloadedEvent(t("l"), t("c"), 4.5); },
        [](Nuvolane& n) { n.TrackLevelRateEvent(t("l"), t("c"), 4.5); },
        [](Nuvolane& n) { n.TrackEndlessModeStartEvent(t("l")); },
        [](Nuvolane& n) { n.TrackEndlessModeEndEvent(7); },
        [](Nuvolane& n) { n.TrackPlayerDiesEvent(t("l")); },
        [](Nuvolane& n) {
            // The (1) makes a list holding one default-constructed record, not a record built from
            // the number 1. With an empty list there would be no record to convert.
            n.TrackWalletInventoryEvent(t("r"), t("l"), std::vector<data::TrackingCurrency>(1),
                                        std::vector<data::TrackingItem>(1), t("d"), t("x"));
        },
        [](Nuvolane& n) { n.TrackIAPPurchasedEvent(t("sku"), t("tx"), t("tok")); },
        [](Nuvolane& n) { n.TrackIAPRestoredEvent(t("sku"), t("tx"), t("2024-01-01")); },
        [](Nuvolane& n) { n.TrackIAPFailedEvent(t("e"), t("sku")); },
        [](Nuvolane& n) { n.TrackTutorialCompleteEvent(); },
        [](Nuvolane& n) { n.TrackTutorialSkippedEvent(); },
        [](Nuvolane& n) { n.TrackRegisterEvent(t("p")); },
        [](Nuvolane& n) { n.TrackShareEvent(t("p")); },
        [](Nuvolane& n) { n.TrackInviteEvent(t("p")); },
        [](Nuvolane& n) { n.TrackLevelAppeared(t("1"), t("d")); },
        [](Nuvolane& n) { n.TrackLevelDiscarded(t("1")); },
        [](Nuvolane& n) { n.TrackErrorShown(t("r")); },
        [](Nuvolane& n) { n.TrackTimeElapLoad(12, t("p"), t("s")); },
        [](Nuvolane& n) { n.TrackTimeoutDetected(12, t("p")); },
        [](Nuvolane& n) { n.TrackObjectStateChanged(t("o"), t("s"), t("r"), t("c")); },
        // Wallet, inventory, unique items, bundles, gacha.
        [](Nuvolane& n) { n.GetNuvolaneGameDataFromSdk(); },
        [](Nuvolane& n) { n.GetWalletFromSdk(); },
        [](Nuvolane& n) { n.GetInventoryFromSdk(); },
        [](Nuvolane& n) { n.AddCurrencyToWallet(1, 2, t("r"), t("l"), t("d"), t("x")); },
        [](Nuvolane& n) { n.SubtractCurrencyFromWallet(1, 2, t("r"), t("l")); },
        [](Nuvolane& n) { n.AddItemToInventory(1, 2, t("r"), t("l")); },
        [](Nuvolane& n) { n.SubtractItemFromInventory(1, 2, t("r"), t("l"), t("d"), t("x")); },
        [](Nuvolane& n) { n.SetCurrencyLimit(1, 10); },
        [](Nuvolane& n) { n.SetItemLimit(1, 10); },
        [](Nuvolane& n) { n.ResetPlayerData(); },
        [](Nuvolane& n) { n.ResetInventory(); },
        [](Nuvolane& n) { n.ResetWallet(); },
        [](Nuvolane& n) { n.UpdatePlayerData(); },
        [](Nuvolane& n) { n.processUserDataTransactions(t("[]"), t("r"), t("l"), t("d"), t("x")); },
        [](Nuvolane& n) { n.CreateUniqueItem(4, t("u-1")); },
        [](Nuvolane& n) {
            n.AddUniqueItemToInventory(uniqueItem(), t("r"), t("l"), t("d"), t("x"));
        },
        [](Nuvolane& n) {
            n.UpdateUniqueItemFromInventory(uniqueItem(), t("r"), t("l"), t("d"), t("x"));
        },
        [](Nuvolane& n) {
            // The third text is absent here, while the add and update calls above pass one, so the
            // unique-item operations run both with and without it.
            n.RemoveUniqueItemFromInventory(uniqueItem(), t("r"), t("l"), std::nullopt, t("x"));
        },
        [](Nuvolane& n) {
            // The last argument is again a list of one default-constructed record, so the perk
            // list is not empty.
            n.BuyBundle(9, t("r"), t("l"), t("d"), t("x"),
                        std::vector<data::playerdata::PerkItemData>(1));
        },
        [](Nuvolane& n) { n.OpenGacha(4, t("r"), t("l")); },
        // Packages, promotions, daily bonus, splash screen, rewards, live and tiered events.
        [](Nuvolane& n) { n.GetAllPackages(); },
        [](Nuvolane& n) { Protected::package(n, t("pkg")); },
        [](Nuvolane& n) { n.RequestPromotions(); },
        [](Nuvolane& n) { n.GetAllPromotions(); },
        [](Nuvolane& n) { n.GetBundlePromotion(3); },
        [](Nuvolane& n) { n.GetPackagePromotion(t("pkg")); },
        [](Nuvolane& n) { n.ShowPromotionScreen(8); },
        [](Nuvolane& n) { n.RequestDailyBonus(); },
        [](Nuvolane& n) { n.ShowDailyBonus(); },
        [](Nuvolane& n) { Protected::dailyBonusScreen(n); },
        [](Nuvolane& n) { n.GetDailyBonusConfig(); },
        [](Nuvolane& n) { n.CollectDailyBonus(); },
        [](Nuvolane& n) { n.RequestSplashScreen(t("launch")); },
        [](Nuvolane& n) { n.ShowSplashScreen(); },
        [](Nuvolane& n) { n.ClaimToken(t("tok"), t("coins")); },
        [](Nuvolane& n) { n.RequestLiveEvent(); },
        [](Nuvolane& n) { n.OpenLiveEvent(); },
        [](Nuvolane& n) { n.GetLiveEventConfig(); },
        [](Nuvolane& n) { n.GetLiveEventStartDate(); },
        [](Nuvolane& n) { n.GetLiveEventEndDate(); },
        [](Nuvolane& n) { n.RequestTieredEvents(); },
        [](Nuvolane& n) { n.GetAllTieredEvents(); },
        [](Nuvolane& n) { n.GetTieredEventProgress(7); },
        [](Nuvolane& n) { n.ShowTieredEventProgress(7); },
        [](Nuvolane& n) { n.claimTierReward(7, 2); },
        // The whole start-up chain last: age gate, privacy policy, native init,
        // device registration, server time and the cached link.
        [](Nuvolane& n) {
            auto ids = engine::json::Value::object();
            ids.asObject()->set("MyExternalPartner", "MyExternalId");
            // The first argument keeps the privacy check on, and the optional last one hands over
            // the ids built above. Whatever the chain does in answer to notices happens in the
            // settle() that runAll() makes right after this call.
            n.Init(true, true, true, 1, false, ids);
        },
    };
    return calls;
}

// Adds one run over the whole list to the shared fixture. SetUp gives each test a fresh loop and
// native side; a test that wants a second device has to replace the façade and the native side
// itself.
class NativeArgKindsCoverageTest : public NuvolaneCallsFixture {
protected:
    // Runs every operation on a device, settles the answers, and checks that no
    // call was refused; answers the functions that were called.
    std::set<std::string> runAll(const std::string& maker) {
        // The maker string is set before the instance is requested, and the records are cleared
        // afterwards, so calls made while the façade is created do not count. The records are not
        // cleared again during the run, which lets them be read in one go at the end.
        Nuvolane& n = facade(maker);
        std::size_t index = 0;
        // One façade takes all the calls in list order, so what an operation leaves behind is
        // there for the next. Moving an entry can therefore change which native functions later
        // entries reach.
        for (const auto& call : everyOperation()) {
            // An expectation rather than an assertion, so a refused call is reported with its
            // index and the remaining operations still run.
            EXPECT_NO_THROW(call(n)) << maker << ": operation #" << index;
            // Delivers the notices this operation caused before the next one begins, so native
            // calls made while handling them are recorded too. The limit of 20 rounds keeps an
            // endless exchange of notices from hanging the test.
            settle();
            ++index;
        }
        std::set<std::string> called;
        for (const auto& c : native_->calls()) {
            called.insert(c.name);
            // mismatch() gives a message when the arguments do not fit the function's row and
            // nothing when they do, so an empty result is the good case and value_or only feeds
            // the failure text.
            const auto wrong = sim::NativeArgKinds::sdk().mismatch(c.name, c.args);
            EXPECT_FALSE(wrong) << maker << ": " << wrong.value_or("");
        }
        // Log calls are kept in nativeLog() and not in calls(), so this name has to be added by
        // hand; without it the comparison with the whole table would come up one name short.
        if (!native_->nativeLog().empty())
            called.insert("ffiLogNative");
        // A refusal inside a status step is traced, not thrown.
        for (const auto& line : trace_)
            EXPECT_EQ(line.find("must be"), std::string::npos) << line;
        return called;
    }
};

// Two runs are needed because some functions are called on one platform only:
// ffiEnablePushNotifications on Android, for instance, and ffiRegisterForPushNotifications on iOS.
// Neither run alone could match the table.
TEST_F(NativeArgKindsCoverageTest, EveryOperationSendsItsRowsKindsAndEveryRowIsReached) {
    std::set<std::string> called = runAll("Android");
    // The first façade goes before the native side it was using. It must also be gone for
    // GetInstance() to make a new one under the iOS maker string.
    Nuvolane::resetForTests();
    native_.reset();  // before the next side registers: its end unregisters the id
    native_ = std::make_unique<sim::SdkNativeSide>();
    const std::set<std::string> onIOS = runAll("iOS");
    called.insert(onIOS.begin(), onIOS.end());
    // Equality checks both directions: a name missing from the left is a row that no operation
    // reaches, and a name missing from the right is a call without a row. A new native function
    // thus needs its row and an entry in everyOperation() together.
    EXPECT_EQ(called, sim::NativeArgKinds::sdk().functions());
    // The strict side hears nothing outside its table.
    EXPECT_EQ(sim::SdkNativeSide::knownFunctions(), sim::NativeArgKinds::sdk().functions());
}

}  // namespace
}  // namespace nativeextensions::sdk::testing

namespace nativeextensions::gpg::testing {
namespace {

// Adds nothing to GpgFixture; the separate type gives this test its own suite name.
class PlayGamesArgKindsCoverageTest : public GpgFixture {};

// A single run has to reach this whole table, since no function here depends on a choice of
// device.
TEST_F(PlayGamesArgKindsCoverageTest, EveryOperationSendsItsRowsKindsAndEveryRowIsReached) {
    sim::PlayGamesService::Config config;
    config.signedIn = true;
    // The service is put in place, already signed in, before the façade is created, so the player
    // and achievement calls at the head of the list do not meet a signed-out service.
    sim::PlayGamesService::install(config);
    auto games = NuvolaneGPG::create(true, false, nullptr);
    auto& s = service();
    // Capturing by reference works because games and the loop that runs the list share this scope.
    // Order matters at the end: signOut comes after the calls that want a player, and a second
    // signIn then runs from the signed-out state.
    const std::vector<std::function<void()>> calls = {
        [&] { games->isSignedIn(); },
        [&] { games->getCurrentPlayerHiResImageUrl(); },
        [&] { games->getCurrentPlayerIconImageUrl(); },
        [&] { games->getCurrentPlayerId(); },
        [&] { games->getCurrentPlayerName(); },
        [&] { games->incrementAchievement("a", 2); },
        [&] { games->setAchievementSteps("a", 3); },
        [&] { games->revealAchievement("a"); },
        [&] { games->unlockAchievement("a"); },
        [&] { games->loadAchievements(true); },
        [&] { games->showAchievements(); },
        [&] { games->showLeaderboard(std::string("lb")); },
        [&] { games->showLeaderboard(std::nullopt); },
        [&] { games->submitScore("lb", 12.9, "tag"); },
        [&] {
            // This call and the next differ in time span, collection and both flags, so the enum
            // and boolean arguments are each sent with two values.
            games->loadScores("lb", GPGTimeSpan::ALL_TIME, false, true,
                              GPGLeaderboardCollection::PUBLIC);
        },
        [&] {
            games->loadScores("lb", GPGTimeSpan::DAILY, true, false,
                              GPGLeaderboardCollection::SOCIAL);
        },
        [&] { games->loadLeaderboardMetadata(std::nullopt, true); },
        [&] { games->loadAuthToken("openid"); },
        [&] { games->signIn(); },
        [&] { games->signOut(); },
        [&] { games->signIn(); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_NO_THROW(calls[i]()) << "operation #" << i;
        deliver();
    }
    std::set<std::string> called;
    for (const auto& c : s.calls()) {
        called.insert(c.name);
        const auto wrong = sim::NativeArgKinds::playGames().mismatch(c.name, c.args);
        EXPECT_FALSE(wrong) << wrong.value_or("");
    }
    // Fails for a row that nothing reached as well as for a call without a row. The repeated
    // signIn adds nothing, since a set keeps each name once.
    EXPECT_EQ(called, sim::NativeArgKinds::playGames().functions());
}

}  // namespace
}  // namespace nativeextensions::gpg::testing

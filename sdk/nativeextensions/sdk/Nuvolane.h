#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/IOErrorEvent.h"
#include "engine/InvokeEvent.h"
#include "engine/Json.h"
#include "engine/KeyboardEvent.h"
#include "engine/NativeExtension.h"
#include "sdk/nativeextensions/sdk/data/TrackingCurrency.h"
#include "sdk/nativeextensions/sdk/data/TrackingItem.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEvent.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.h"

namespace nativeextensions::sdk::helpers::gamedata {
class NuvolaneGameDataHelper;
}
namespace nativeextensions::sdk::helpers::playerdata {
class PlayerDataHelper;
}
namespace nativeextensions::sdk::helpers::packages {
class PackagesHelper;
}
namespace nativeextensions::sdk::helpers::promotions {
class PromotionsHelper;
}
namespace nativeextensions::sdk::helpers {
class NativeCall;
}
namespace nativeextensions::sdk::helpers::playerdata {
class UniquePlayerItem;
}
namespace nativeextensions::sdk::helpers::dailybonus {
class DailyBonus;
}

namespace nativeextensions::sdk {

class StatusDecoder;

// The one object through which the game reaches the publisher SDK's native side.
// Every answer of the native side reaches listeners as a typed event dispatched
// from it under an SDKEvents code. On a device that is neither Android nor iOS it
// opens no context, hears nothing, logs nothing and every operation answers its
// neutral value.
class Nuvolane : public engine::EventDispatcher {
public:
    using Text = std::optional<std::string>;

    // Identifier of the SDK's native extension.
    static constexpr const char* EXTENSION_ID = "com.nuvolane.sdk.NuvolaneExtension";
    static constexpr const char* TAG = "[NuvolaneVRTSDK]";
    static constexpr const char* DIRECT_CONSTRUCTION_ERROR =
        "Use Nuvolane.GetInstance() instead of 'new Nuvolane()'.";
    static constexpr const char* CONTEXT_FAILED_ERROR =
        "Failed creating Nuvolane Extension Context.";
    static constexpr const char* INIT_ERROR = "Error initializing Nuvolane protocol.";

    // Only GetInstance may construct on a supported device; anything else throws
    // std::logic_error(DIRECT_CONSTRUCTION_ERROR).
    Nuvolane();
    ~Nuvolane() override;

    // The one instance, made on first call. A failed construction stores nothing,
    // so the next call tries again.
    static Nuvolane& GetInstance();
    // The stored instance, or null before the first successful GetInstance.
    static Nuvolane* instanceIfAny();

    // --- platform test, evaluated anew at every call --------------------------
    static bool isSupported();
    static bool isAndroid();
    static bool isiOS();
    // The device maker string comes from the current Runtime's device information;
    // a source set here (a test's) takes its place. Without either it is empty.
    static void setDeviceMakerSource(std::function<std::string()> source);
    static void setDeviceMaker(std::string maker);
    static std::string deviceMaker();

    // --- logging --------------------------------------------------------------
    // TAG, a blank and msg to the trace output and to the native log (supported
    // devices only).
    static void Log(const std::string& msg);
    // The text alone to the native log (supported devices with a context only).
    static void LogNative(const std::string& LogMessage);

    // --- start-up and consent chain -------------------------------------------
    void Init(bool checkPrivacyPolicy, bool showAgeGate, bool ageGateShouldBlock,
              std::int32_t ageGateMinimumAgeRequirement, bool coppaEnabled,
              engine::json::Value externalIds = {}, Text store = std::nullopt);
    void SetPluginInformation(const std::string& pluginName, const std::string& pluginVersion);
    void CheckAgeGate(bool shouldBlock, double requiredAged);
    void RequestServerTime();

    // --- the application's events: the constructor subscribes the instance to the
    // current application object, whose events end in these.
    void OnActivate();
    void OnDeactivate();
    void OnKey(std::uint32_t keyCode);
    void OnInvokeEvent(const std::string& reason,
                       const std::optional<std::vector<std::string>>& arguments);

    // --- native calls: consent, ids, device, push, permissions, dialogs ------
    void ShowPrivacyPolicySettings();
    void SavePrivValue(std::int32_t priv);
    Text GetPrivValue();
    void ClosedParentalGate(bool pass);
    void addExternalId(const Text& externalPartner, const Text& id);
    void removeExternalId(const Text& externalPartner);
    Text GetDeviceId();
    void DisableAutomaticRegisterForPushNotificationsiOS();
    void RegisterForPushNotificationsiOS();
    void EnablePushNotifications();
    void DisablePushNotifications();
    void RequestAllDangerousPermissions();
    void RequestDangerousPermission(const Text& permission, const Text& rationale,
                                    const Text& denyRationale);
    void setApplicationPackageName(const Text& packageName);
    void ShowNativeDialog(const Text& title, const Text& message, const Text& buttonText);
    void showAppRatePopup(const Text& rejectText, const Text& laterText, const Text& message,
                          const Text& feedbackUrl, std::int32_t triggerCount,
                          std::int32_t laterCount);
    void showAppSettings();
    // tags go out as the JSON text of the list, or null.
    void ShowHelpCenterWebview(const Text& url,
                               const std::optional<std::vector<std::string>>& tags);
    Text getFeatureVersionId(const Text& feature);

    // --- native calls: ads, remote configuration, localization --------------
    void RequestRewardVideo(const Text& location = std::nullopt,
                            const Text& rewardType = std::nullopt);
    void PlayVideo(const Text& location = std::nullopt, const Text& rewardType = std::nullopt);
    void RequestInterstitial();
    void ShowInterstitial(const Text& provider = std::string("admob"));
    void RequestMoreApps();
    void PlayMoreApps();
    void TestRequestAd(const Text& provider, const Text& adType, bool parentalGate);
    void RequestBannerAd(const Text& position, const Text& adSize);
    void ShowBannerAd();
    void HideBannerAd();
    bool IsAdAvailable(const Text& adType);
    void setAdTestDevice(const Text& deviceId);
    void RequestGameConfig();
    Text GetConfigAll(bool withSdkConfig);
    Text GetConfigValue(const Text& key);
    Text getFirebaseInstanceId();
    void requestFirebaseRemoteConfig(double cacheExpiration);
    void setFirebaseRemoteConfigDefaults(const Text& defaultValues);
    bool getBooleanFirebaseRemoteConfig(const Text& key, const Text& nameSpace);
    double getDoubleFirebaseRemoteConfig(const Text& key, const Text& nameSpace);
    double getLongFirebaseRemoteConfig(const Text& key, const Text& nameSpace);
    Text getStringFirebaseRemoteConfig(const Text& key, const Text& nameSpace);
    void requestLocalization(const Text& locale, bool fallbackToDefaultLocale);
    Text getLocalization(const Text& key, const Text& defaultValue);
    Text getLocalizationArgs(const Text& key, const Text& defaultValue, const Text& args);
    Text getLocalizationMap(const Text& key, const Text& defaultValue, const Text& args);

    // --- native calls: user identity, login, game state, user-data merge ----
    Text GetNuvolaneUserId();
    Text GetUserId();
    Text GetUserProvider();
    void SetUserId(const Text& provider, const Text& userId);
    void ConfirmUserIdChange();
    void SetPrivateGameState(const Text& gameState);
    Text GetPrivateGameState();
    void SetPublicGameState(const Text& gameState);
    Text GetPublicGameState();
    void GetOtherUsersGameState(const Text& provider, const Text& userIdsList);
    // The validation data goes out as its JSON text ("null" when there is none).
    void UserLogin(const Text& socialId, const Text& socialProvider, const Text& socialToken,
                   const engine::json::Value& socialValidationData = {});
    void UserLogout(bool global);
    void UserPlayAsGuest();
    void ShowUnauthorizedDialog(const Text& title, const Text& message, const Text& loginText,
                                const Text& playAsGuestText);
    bool IsLoggedIn();
    void RequestUserData();
    void MergeUserData(const Text& mergeData, const Text& mergeType);
    void ShowMergeConflictDialog(const Text& title, const Text& message,
                                 const Text& localButtonText, const Text& remoteButtonText,
                                 const Text& mergeButtonText = std::nullopt);
    void ShowSyncErrorDialog(const Text& title, const Text& message,
                             const Text& startMergeButtonText);
    void ShowMergeFailedDialog(const Text& title, const Text& message, const Text& retryButtonText,
                               const Text& mergeData, const Text& mergeType);
    void ResetData();

    // --- pictures ------------------------------------------------------------
    Text GetImagePath(const Text& url);
    void RequestImage(const Text& url, std::int32_t id, const Text& imageType);
    void ClearDiskCache();
    void PreloadItemAndBundleImages();
    // Loads a picture into a bitmap with the engine's loader; listeners hear the
    // VRTEvents types. On iOS a bare path becomes a file address.
    void LoadImage(const Text& localPath);

    // --- analytics -------------------------------------------------------------
    void SendCustomEvent(const Text& eventName, const engine::json::Value& eventParams = {});
    void TrackMilestoneAchievedEvent(const Text& name);
    void TrackLevelStartEvent(const Text& levelName, const Text& difficulty = std::nullopt,
                              bool customCreated = false, const Text& creatorId = std::nullopt);
    void TrackLevelCompleteEvent(const Text& levelName, const Text& difficulty = std::nullopt,
                                 double score = 0, std::int32_t stars = 0,
                                 const Text& speed = std::nullopt, std::int32_t moves = 0,
                                 std::int32_t turns = 0, bool customCreated = false,
                                 const Text& creatorId = std::nullopt);
    void TrackLevelFailedEvent(const Text& levelName, const Text& difficulty = std::nullopt,
                               double score = 0, const Text& speed = std::nullopt,
                               std::int32_t moves = 0, std::int32_t stars = 0,
                               std::int32_t turns = 0, const Text& reason = std::nullopt,
                               bool customCreated = false, const Text& creatorId = std::nullopt);
    void TrackLevelUpEvent(const Text& level, const Text& objectId,
                           const Text& skillId = std::nullopt);
    void TrackEquipEvent(const Text& equippedItem, const Text& equippedTo,
                         const Text& unequippedFrom = std::nullopt);
    void TrackUpgradeEvent(const Text& upgradeId, const Text& level,
                           const Text& reason = std::nullopt, std::int32_t iteration = 0);
    void TrackLevelCreateEvent(const Text& levelId, const Text& creatorId);
    void TrackLevelDownloadedEvent(const Text& levelId, const Text& creatorId, double rating = 0);
    void TrackLevelRateEvent(const Text& levelId, const Text& creatorId, double rating = 0);
    void TrackEndlessModeStartEvent(const Text& levelName);
    void TrackEndlessModeEndEvent(std::int32_t distance);
    void TrackPlayerDiesEvent(const Text& levelName);
    void TrackWalletInventoryEvent(
        const Text& reason, const Text& location,
        const std::optional<std::vector<data::TrackingCurrency>>& currencyList = std::nullopt,
        const std::optional<std::vector<data::TrackingItem>>& itemsList = std::nullopt,
        const Text& reasonDetails = std::nullopt, const Text& transactionId = std::nullopt);
    void TrackIAPPurchasedEvent(const Text& skuId, const Text& transactionId,
                                const Text& token = std::string());
    void TrackIAPRestoredEvent(const Text& skuId, const Text& originalTransactionId,
                               const Text& originalPurchaseDate);
    void TrackIAPFailedEvent(const Text& error, const Text& skuId);
    void TrackTutorialCompleteEvent();
    void TrackTutorialSkippedEvent();
    void TrackRegisterEvent(const Text& platform);
    void TrackShareEvent(const Text& platform);
    void TrackInviteEvent(const Text& platform);
    void TrackLevelAppeared(const Text& level, const Text& difficulty = std::nullopt);
    void TrackLevelDiscarded(const Text& level, const Text& difficulty = std::nullopt);
    void TrackErrorShown(const Text& reason);
    void TrackTimeElapLoad(std::int32_t timeElap, const Text& pointInGame,
                           const Text& startPoint = std::nullopt);
    void TrackTimeoutDetected(std::int32_t timeElap, const Text& pointInGame);
    void TrackObjectStateChanged(const Text& changedObject, const Text& status,
                                 const Text& reason = std::nullopt,
                                 const Text& changedProperties = std::nullopt);

    // --- public fields --------------------------------------------------------
    std::string pluginName = "HST";
    std::string pluginVersion = "4.1.0";
    std::string AndroidVersion = "4.1.0";
    std::string iOSVersion = "4.1.0";

    std::shared_ptr<helpers::gamedata::NuvolaneGameDataHelper> GameData;
    std::shared_ptr<helpers::playerdata::PlayerDataHelper> PlayerData;
    std::shared_ptr<helpers::packages::PackagesHelper> Packages;
    std::shared_ptr<helpers::promotions::PromotionsHelper> Promotions;

    // --- native calls: player data, catalog, store and timed events -----------
    // Wallet, inventory, unique items, bundles and gachas. Changes are made by the
    // native side, which reports the new state with a player-data status.
    using PerkItems = std::optional<std::vector<data::playerdata::PerkItemData>>;
    using UniqueItemPtr = std::shared_ptr<helpers::playerdata::UniquePlayerItem>;
    Text GetNuvolaneGameDataFromSdk();
    Text GetWalletFromSdk();
    Text GetInventoryFromSdk();
    void AddCurrencyToWallet(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                             const Text& location, const Text& reasonDetails = std::nullopt,
                             const Text& transactionId = std::nullopt);
    void SubtractCurrencyFromWallet(std::int32_t currencyId, std::int32_t amount,
                                    const Text& reason, const Text& location,
                                    const Text& reasonDetails = std::nullopt,
                                    const Text& transactionId = std::nullopt);
    void AddItemToInventory(std::int32_t itemId, std::int32_t amount, const Text& reason,
                            const Text& location, const Text& reasonDetails = std::nullopt,
                            const Text& transactionId = std::nullopt);
    void SubtractItemFromInventory(std::int32_t itemId, std::int32_t amount, const Text& reason,
                                   const Text& location, const Text& reasonDetails = std::nullopt,
                                   const Text& transactionId = std::nullopt);
    void SetCurrencyLimit(std::int32_t currencyId, std::int32_t limit);
    void SetItemLimit(std::int32_t itemId, std::int32_t limit);
    void ResetPlayerData();
    void ResetInventory();
    void ResetWallet();
    void UpdatePlayerData();
    void processUserDataTransactions(const Text& transactions, const Text& reason,
                                     const Text& location, const Text& reasonDetails,
                                     const Text& transactionId);
    // A uniqueId with a blank throws std::invalid_argument before any call; a null
    // or malformed answer gives a unique item with every field at its default.
    UniqueItemPtr CreateUniqueItem(std::int32_t itemId, const Text& uniqueId = std::nullopt);
    // The unique item goes out as the JSON text of a record built from the
    // catalog's item of the same id. Add and update throw std::invalid_argument for
    // a null item; remove sends null for it, and for an item the catalog lacks.
    void AddUniqueItemToInventory(const UniqueItemPtr& uniquePlayerItem, const Text& reason,
                                  const Text& location, const Text& reasonDetails,
                                  const Text& transactionId);
    void UpdateUniqueItemFromInventory(const UniqueItemPtr& uniquePlayerItem, const Text& reason,
                                       const Text& location, const Text& reasonDetails,
                                       const Text& transactionId);
    void RemoveUniqueItemFromInventory(const UniqueItemPtr& uniquePlayerItem, const Text& reason,
                                       const Text& location, const Text& reasonDetails,
                                       const Text& transactionId);
    // Perk items go out as the JSON text of the list, or null.
    void BuyBundle(std::int32_t bundleId, const Text& reason, const Text& location,
                   const Text& reasonDetails = std::nullopt,
                   const Text& transactionId = std::nullopt,
                   const PerkItems& perkItems = std::nullopt);
    void OpenGacha(std::int32_t gachaId, const Text& reason, const Text& location,
                   const Text& reasonDetails = std::nullopt,
                   const PerkItems& perkItems = std::nullopt);

    // Packages, promotions, daily bonus, splash screen, rewards, live and tiered events.
    Text GetAllPackages();
    void RequestPromotions();
    Text GetAllPromotions();
    Text GetBundlePromotion(std::int32_t bundleId);
    Text GetPackagePromotion(const Text& packageId);
    void ShowPromotionScreen(std::int32_t promotionId);
    void RequestDailyBonus();
    void ShowDailyBonus();
    // Null on an unsupported device; otherwise never null.
    std::shared_ptr<helpers::dailybonus::DailyBonus> GetDailyBonusConfig();
    void CollectDailyBonus();
    void RequestSplashScreen(const Text& type = std::nullopt);
    void ShowSplashScreen();
    void ClaimToken(const Text& token, const Text& rewardType);
    void RequestLiveEvent();
    void OpenLiveEvent();
    Text GetLiveEventConfig();
    // The answer read as a number; -1 on an unsupported device.
    double GetLiveEventStartDate();
    double GetLiveEventEndDate();
    void RequestTieredEvents();
    // Null for a null answer (and on an unsupported device).
    std::optional<std::vector<data::tieredevents::TieredEvent>> GetAllTieredEvents();
    std::optional<data::tieredevents::TieredEventProgress> GetTieredEventProgress(
        std::int32_t tieredEventId);
    void ShowTieredEventProgress(std::int32_t tieredEventId);
    void claimTierReward(std::int32_t tieredEventId, std::int32_t tierId);
    // --- end of native calls: player data, catalog, store and timed events ----

    // Read-only views of the start-up settings, for the operations that read them.
    bool privacyPolicyCheckEnabled() const { return checkPrivacyPolicy; }
    bool coppa() const { return coppaEnabled; }
    const Text& cachedDeeplink() const { return deeplinkUrlCached; }
    const Text& store() const { return appStore; }

    // The SDK's extension context (null on unsupported devices and before the
    // first construction).
    static engine::ExtensionContext* context();

    // Forgets the instance and disposes the context.
    static void resetForTests();

protected:
    void CheckPrivacyPolicy();
    // Store packages by key, for the façade and classes built on it.
    Text GetPackage(const Text& key);
    // The daily-bonus screen's native call, without a test of its own.
    virtual void ShowDailyBonusNative();

    // One native call on the SDK's context; the native side's error passes to the
    // caller. Every façade operation goes through here.
    static engine::NativeValue callNative(const std::string& name,
                                          const engine::NativeArgs& args = {});
    template <class... A>
    requires(sizeof...(A) > 0 && (!std::is_same_v<std::remove_cvref_t<A>, engine::NativeArgs> &&
                                  ...)) static engine::NativeValue
        callNative(const std::string& name, A&&... a) {
        return callNative(name, engine::NativeArgs{nativeArg(std::forward<A>(a))...});
    }
    // A plain argument: nullptr and an empty Text are null, texts stay texts.
    template <class T>
    static engine::NativeValue nativeArg(T&& v) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_same_v<U, Text>) {
            return v ? engine::NativeValue(*v) : engine::NativeValue{};
        } else if constexpr (std::is_convertible_v<T, std::string_view> &&
                             !std::is_same_v<U, engine::NativeValue>) {
            return engine::NativeValue(std::string(std::string_view(v)));
        } else {
            return engine::NativeValue(std::forward<T>(v));
        }
    }

private:
    friend class StatusDecoder;
    friend class helpers::NativeCall;

    void NuvolaneInit();
    void RegisterDevice(const Text& store = std::nullopt);
    // Add and update of a unique item: the same steps with another native function.
    void sendUniqueItem(const char* operation, const char* function,
                        const UniqueItemPtr& uniquePlayerItem, const Text& reason,
                        const Text& location, const Text& reasonDetails, const Text& transactionId);
    // Points the context's status subscription at the stored instance only.
    static void bindStatusListener(Nuvolane* instance);
    void onExtStatus(engine::StatusEvent& e);
    void onActivateEvent(engine::Event& e);
    void onDeactivateEvent(engine::Event& e);
    void onKeyDownEvent(engine::KeyboardEvent& e);
    void onInvokeEvent(engine::InvokeEvent& e);

    // Steps that the decoder runs before it dispatches the event of their code.
    void stepAgeGate(const engine::json::Value& payload);
    void stepPrivacyPolicy(const engine::json::Value& payload);
    void stepUserDataAvailable(const engine::json::Value& payload);
    void stepPlayerDataUpdated(const engine::json::Value& payload);
    void stepUserDataMergeSuccessful(const engine::json::Value& payload);
    void stepGameDataAvailable(const engine::json::Value& payload);
    void stepPackagesAvailable(const engine::json::Value& payload);
    void stepPromotionsAvailable(const engine::json::Value& payload);
    void updatePlayerDataFrom(const engine::json::Value& payload);

    // --- picture loads and analytics, behind the operations above -------------
    void onImageLoadProgress(engine::Event& e);
    void onImageLoadFail(engine::Event& e);
    void onImageLoadComplete(engine::Event& e);
    void dispatchImageLoadFailed(const Text& address,
                                 std::shared_ptr<const engine::IOErrorEvent> error);
    // Logs logLine, then sends the event through SendCustomEvent.
    void track(const char* logLine, const char* eventName, const engine::json::Value& params);

    bool checkPrivacyPolicy = true;
    bool showAgeGate = false;
    engine::json::Value externalIds;
    bool ageGateShouldBlock = false;
    double ageGateMinimumAgeRequirement = 0;
    bool coppaEnabled = false;
    Text appStore;
    Text deeplinkUrlCached;
    // The application object this instance listens to.
    std::weak_ptr<engine::EventDispatcher> application_;
};

}  // namespace nativeextensions::sdk

#include "sdk/nativeextensions/sdk/StatusDecoder.h"

#include <map>
#include <type_traits>

#include "engine/InputQuote.h"
#include "engine/SecretMask.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/ads/AdAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/ads/AdFinishedEvent.h"
#include "sdk/nativeextensions/sdk/events/ads/AdNotAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/ads/AdStartedEvent.h"
#include "sdk/nativeextensions/sdk/events/ads/AdsInitializedEvent.h"
#include "sdk/nativeextensions/sdk/events/agegate/AgeGateStatusEvent.h"
#include "sdk/nativeextensions/sdk/events/configdata/ConfigErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/configdata/ConfigUpdatedEvent.h"
#include "sdk/nativeextensions/sdk/events/configdata/FirebaseRemoteConfigUpdatedEvent.h"
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusClosedEvent.h"
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusNotAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusOpenEvent.h"
#include "sdk/nativeextensions/sdk/events/dailybonus/DailyBonusRewardEvent.h"
#include "sdk/nativeextensions/sdk/events/debugging/AppEventResponseEvent.h"
#include "sdk/nativeextensions/sdk/events/deeplinks/DeepLinkReceivedEvent.h"
#include "sdk/nativeextensions/sdk/events/gamedata/GameDataAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/gamedata/GameDataErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadFailedEvent.h"
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadSuccessEvent.h"
#include "sdk/nativeextensions/sdk/events/imageloading/ImagePreLoadingCompletedEvent.h"
#include "sdk/nativeextensions/sdk/events/initialization/InitializationCompletedEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventCompletedEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventMetRequirementsEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventNotAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventRewardEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventStageClosedEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventStageOpenEvent.h"
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventUsedExternalItemsEvent.h"
#include "sdk/nativeextensions/sdk/events/localization/LocalizationAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/localization/LocalizationErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/localization/LocalizationNotAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/misc/GameVersionStatusEvent.h"
#include "sdk/nativeextensions/sdk/events/packages/PackagesAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/packages/PackagesNotAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/permissions/PermissionResponseEvent.h"
#include "sdk/nativeextensions/sdk/events/privacypolicy/PrivacyPolicyStatusEvent.h"
#include "sdk/nativeextensions/sdk/events/promotions/PromotionAmountBoughtEvent.h"
#include "sdk/nativeextensions/sdk/events/promotions/PromotionsAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/promotions/PromotionsNotAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/rewards/NotificationReceivedEvent.h"
#include "sdk/nativeextensions/sdk/events/rewards/RewardTokenClaimFailedEvent.h"
#include "sdk/nativeextensions/sdk/events/rewards/RewardTokenClaimedEvent.h"
#include "sdk/nativeextensions/sdk/events/rewards/RewardTokenReceivedEvent.h"
#include "sdk/nativeextensions/sdk/events/serverdata/ServerTimeRequestFailedEvent.h"
#include "sdk/nativeextensions/sdk/events/serverdata/ServerTimeRequestSuccessEvent.h"
#include "sdk/nativeextensions/sdk/events/sociallogin/AuthErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/sociallogin/LoginFailedEvent.h"
#include "sdk/nativeextensions/sdk/events/sociallogin/LoginSuccessfulEvent.h"
#include "sdk/nativeextensions/sdk/events/sociallogin/LogoutFailedEvent.h"
#include "sdk/nativeextensions/sdk/events/sociallogin/LogoutSuccessfulEvent.h"
#include "sdk/nativeextensions/sdk/events/sociallogin/RequestLoginEvent.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenClosedEvent.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenDataEvent.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenNotAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenOpenEvent.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenOpenShopEvent.h"
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventProgressClosedEvent.h"
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventProgressOpenEvent.h"
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventUpdatedEvent.h"
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventsAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventsErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventsNotAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/GameStateUpdatedEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/OtherUsersGameStateDataLoadedEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/PlayerDataEmptyGachaEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/PlayerDataNewUniqueItemEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/PlayerDataUpdatedEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataAvailableEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataHandleMergeEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataLockErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataMergeConflictEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataMergeFailedEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataMergeSuccessfulEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataSyncErrorEvent.h"
#include "sdk/nativeextensions/sdk/events/useridchange/ConfirmUserIdChangeEvent.h"
#include "sdk/nativeextensions/sdk/events/useridchange/RequestUserIdChangeEvent.h"
#include "sdk/nativeextensions/sdk/helpers/JSONHelper.h"

namespace nativeextensions::sdk {

using constants::SDKEvents;

namespace {

// Classes without payload take no argument; every other class takes the payload.
template <class E>
std::unique_ptr<engine::Event> make(const engine::json::Value& payload) {
    if constexpr (std::is_constructible_v<E, const engine::json::Value&>) {
        return std::make_unique<E>(payload);
    } else {
        (void)payload;
        return std::make_unique<E>();
    }
}

}  // namespace

const std::vector<StatusDecoder::Row>& StatusDecoder::rows() {
    static const std::vector<Row> table{
        {SDKEvents::INITIALIZATION_COMPLETED,
         &make<events::initialization::InitializationCompletedEvent>, nullptr},
        {SDKEvents::GAME_VERSION_STATUS, &make<events::misc::GameVersionStatusEvent>, nullptr},
        {SDKEvents::DEEP_LINK_RECEIVED, &make<events::deeplinks::DeepLinkReceivedEvent>, nullptr},
        {SDKEvents::REQUEST_USER_ID_CHANGE, &make<events::useridchange::RequestUserIdChangeEvent>,
         nullptr},
        {SDKEvents::CONFIRM_USER_ID_CHANGE, &make<events::useridchange::ConfirmUserIdChangeEvent>,
         nullptr},
        {SDKEvents::TIERED_EVENTS_AVAILABLE,
         &make<events::tieredevents::TieredEventsAvailableEvent>, nullptr},
        {SDKEvents::TIERED_EVENTS_NOT_AVAILABLE,
         &make<events::tieredevents::TieredEventsNotAvailableEvent>, nullptr},
        {SDKEvents::TIERED_EVENT_UPDATED, &make<events::tieredevents::TieredEventUpdatedEvent>,
         nullptr},
        {SDKEvents::TIERED_EVENT_PROGRESS_OPEN,
         &make<events::tieredevents::TieredEventProgressOpenEvent>, nullptr},
        {SDKEvents::TIERED_EVENT_PROGRESS_CLOSED,
         &make<events::tieredevents::TieredEventProgressClosedEvent>, nullptr},
        {SDKEvents::TIERED_EVENTS_ERROR, &make<events::tieredevents::TieredEventsErrorEvent>,
         nullptr},
        {SDKEvents::REWARD_TOKEN_RECEIVED, &make<events::rewards::RewardTokenReceivedEvent>,
         nullptr},
        {SDKEvents::REWARD_TOKEN_CLAIMED, &make<events::rewards::RewardTokenClaimedEvent>, nullptr},
        {SDKEvents::REWARD_TOKEN_CLAIM_FAILED, &make<events::rewards::RewardTokenClaimFailedEvent>,
         nullptr},
        {SDKEvents::NOTIFICATION_RECEIVED, &make<events::rewards::NotificationReceivedEvent>,
         nullptr},
        {SDKEvents::ADS_INITIALIZED, &make<events::ads::AdsInitializedEvent>, nullptr},
        {SDKEvents::AD_AVAILABLE, &make<events::ads::AdAvailableEvent>, nullptr},
        {SDKEvents::AD_NOT_AVAILABLE, &make<events::ads::AdNotAvailableEvent>, nullptr},
        {SDKEvents::AD_STARTED, &make<events::ads::AdStartedEvent>, nullptr},
        {SDKEvents::AD_FINISHED, &make<events::ads::AdFinishedEvent>, nullptr},
        {SDKEvents::CONFIG_UPDATED, &make<events::configdata::ConfigUpdatedEvent>, nullptr},
        {SDKEvents::CONFIG_ERROR, &make<events::configdata::ConfigErrorEvent>, nullptr},
        {SDKEvents::FIREBASE_REMOTE_CONFIG_UPDATED,
         &make<events::configdata::FirebaseRemoteConfigUpdatedEvent>, nullptr},
        {SDKEvents::USER_DATA_AVAILABLE, &make<events::userdata::UserDataAvailableEvent>,
         &Nuvolane::stepUserDataAvailable},
        {SDKEvents::PLAYER_DATA_UPDATED, &make<events::userdata::PlayerDataUpdatedEvent>,
         &Nuvolane::stepPlayerDataUpdated},
        {SDKEvents::PLAYER_DATA_EMPTY_GACHA, &make<events::userdata::PlayerDataEmptyGachaEvent>,
         nullptr},
        {SDKEvents::PLAYER_DATA_NEW_UNIQUE_ITEM,
         &make<events::userdata::PlayerDataNewUniqueItemEvent>, nullptr},
        {SDKEvents::USER_DATA_ERROR, &make<events::userdata::UserDataErrorEvent>, nullptr},
        {SDKEvents::GAME_STATE_UPDATED, &make<events::userdata::GameStateUpdatedEvent>, nullptr},
        {SDKEvents::OTHER_USERS_GAME_STATE_DATA_LOADED,
         &make<events::userdata::OtherUsersGameStateDataLoadedEvent>, nullptr},
        {SDKEvents::USER_DATA_MERGE_CONFLICT, &make<events::userdata::UserDataMergeConflictEvent>,
         nullptr},
        {SDKEvents::USER_DATA_MERGE_SUCCESSFUL,
         &make<events::userdata::UserDataMergeSuccessfulEvent>,
         &Nuvolane::stepUserDataMergeSuccessful},
        {SDKEvents::USER_DATA_MERGE_FAILED, &make<events::userdata::UserDataMergeFailedEvent>,
         nullptr},
        {SDKEvents::USER_DATA_LOCK_ERROR, &make<events::userdata::UserDataLockErrorEvent>, nullptr},
        {SDKEvents::USER_DATA_SYNC_ERROR, &make<events::userdata::UserDataSyncErrorEvent>, nullptr},
        {SDKEvents::USER_DATA_HANDLE_MERGE, &make<events::userdata::UserDataHandleMergeEvent>,
         nullptr},
        {SDKEvents::GAME_DATA_AVAILABLE, &make<events::gamedata::GameDataAvailableEvent>,
         &Nuvolane::stepGameDataAvailable},
        {SDKEvents::GAME_DATA_ERROR, &make<events::gamedata::GameDataErrorEvent>, nullptr},
        {SDKEvents::SPLASH_SCREEN_OPEN, &make<events::splashscreen::SplashScreenOpenEvent>,
         nullptr},
        {SDKEvents::SPLASH_SCREEN_OPEN_SHOP, &make<events::splashscreen::SplashScreenOpenShopEvent>,
         nullptr},
        {SDKEvents::SPLASH_SCREEN_CLOSED, &make<events::splashscreen::SplashScreenClosedEvent>,
         nullptr},
        {SDKEvents::SPLASH_SCREEN_AVAILABLE,
         &make<events::splashscreen::SplashScreenAvailableEvent>, nullptr},
        {SDKEvents::SPLASH_SCREEN_NOT_AVAILABLE,
         &make<events::splashscreen::SplashScreenNotAvailableEvent>, nullptr},
        {SDKEvents::SPLASH_SCREEN_DATA, &make<events::splashscreen::SplashScreenDataEvent>,
         nullptr},
        {SDKEvents::SPLASH_SCREEN_ERROR, &make<events::splashscreen::SplashScreenErrorEvent>,
         nullptr},
        {SDKEvents::DAILY_BONUS_AVAILABLE, &make<events::dailybonus::DailyBonusAvailableEvent>,
         nullptr},
        {SDKEvents::DAILY_BONUS_OPEN, &make<events::dailybonus::DailyBonusOpenEvent>, nullptr},
        {SDKEvents::DAILY_BONUS_CLOSED, &make<events::dailybonus::DailyBonusClosedEvent>, nullptr},
        {SDKEvents::DAILY_BONUS_NOT_AVAILABLE,
         &make<events::dailybonus::DailyBonusNotAvailableEvent>, nullptr},
        {SDKEvents::DAILY_BONUS_ERROR, &make<events::dailybonus::DailyBonusErrorEvent>, nullptr},
        {SDKEvents::DAILY_BONUS_REWARD, &make<events::dailybonus::DailyBonusRewardEvent>, nullptr},
        {SDKEvents::IMAGE_LOAD_SUCCESS, &make<events::imageloading::ImageLoadSuccessEvent>,
         nullptr},
        {SDKEvents::IMAGE_LOAD_FAILED, &make<events::imageloading::ImageLoadFailedEvent>, nullptr},
        {SDKEvents::IMAGE_PRELOADING_COMPLETED,
         &make<events::imageloading::ImagePreLoadingCompletedEvent>, nullptr},
        {SDKEvents::SERVER_TIME_REQUEST_SUCCESS,
         &make<events::serverdata::ServerTimeRequestSuccessEvent>, nullptr},
        {SDKEvents::SERVER_TIME_REQUEST_FAILED,
         &make<events::serverdata::ServerTimeRequestFailedEvent>, nullptr},
        {SDKEvents::LOGIN_SUCCESSFUL, &make<events::sociallogin::LoginSuccessfulEvent>, nullptr},
        {SDKEvents::LOGIN_FAILED, &make<events::sociallogin::LoginFailedEvent>, nullptr},
        {SDKEvents::LOGOUT_SUCCESSFUL, &make<events::sociallogin::LogoutSuccessfulEvent>, nullptr},
        {SDKEvents::LOGOUT_FAILED, &make<events::sociallogin::LogoutFailedEvent>, nullptr},
        {SDKEvents::AUTH_ERROR, &make<events::sociallogin::AuthErrorEvent>, nullptr},
        {SDKEvents::REQUEST_LOGIN, &make<events::sociallogin::RequestLoginEvent>, nullptr},
        {SDKEvents::OPEN_PARENTAL_GATE, nullptr, nullptr},  // nothing is dispatched
        {SDKEvents::LIVE_EVENT_AVAILABLE, &make<events::liveevents::LiveEventAvailableEvent>,
         nullptr},
        {SDKEvents::LIVE_EVENT_STAGE_OPEN, &make<events::liveevents::LiveEventStageOpenEvent>,
         nullptr},
        {SDKEvents::LIVE_EVENT_STAGE_CLOSED, &make<events::liveevents::LiveEventStageClosedEvent>,
         nullptr},
        {SDKEvents::LIVE_EVENT_NOT_AVAILABLE, &make<events::liveevents::LiveEventNotAvailableEvent>,
         nullptr},
        {SDKEvents::LIVE_EVENT_ERROR, &make<events::liveevents::LiveEventErrorEvent>, nullptr},
        {SDKEvents::LIVE_EVENT_USED_EXTERNAL_ITEMS,
         &make<events::liveevents::LiveEventUsedExternalItemsEvent>, nullptr},
        {SDKEvents::LIVE_EVENT_REWARD, &make<events::liveevents::LiveEventRewardEvent>, nullptr},
        {SDKEvents::LIVE_EVENT_MET_REQUIREMENTS,
         &make<events::liveevents::LiveEventMetRequirementsEvent>, nullptr},
        {SDKEvents::LIVE_EVENT_COMPLETED, &make<events::liveevents::LiveEventCompletedEvent>,
         nullptr},
        {SDKEvents::PERMISSION_RESPONSE, &make<events::permissions::PermissionResponseEvent>,
         nullptr},
        {SDKEvents::AGE_GATE_STATUS, &make<events::agegate::AgeGateStatusEvent>,
         &Nuvolane::stepAgeGate},
        {SDKEvents::PRIVACY_POLICY_STATUS, &make<events::privacypolicy::PrivacyPolicyStatusEvent>,
         &Nuvolane::stepPrivacyPolicy},
        {SDKEvents::PACKAGES_AVAILABLE, &make<events::packages::PackagesAvailableEvent>,
         &Nuvolane::stepPackagesAvailable},
        {SDKEvents::PACKAGES_NOT_AVAILABLE, &make<events::packages::PackagesNotAvailableEvent>,
         nullptr},
        {SDKEvents::PROMOTIONS_AVAILABLE, &make<events::promotions::PromotionsAvailableEvent>,
         &Nuvolane::stepPromotionsAvailable},
        {SDKEvents::PROMOTIONS_NOT_AVAILABLE,
         &make<events::promotions::PromotionsNotAvailableEvent>, nullptr},
        {SDKEvents::PROMOTION_AMOUNT_BOUGHT, &make<events::promotions::PromotionAmountBoughtEvent>,
         nullptr},
        {SDKEvents::APP_EVENT_RESPONSE, &make<events::debugging::AppEventResponseEvent>, nullptr},
        {SDKEvents::LOCALIZATION_AVAILABLE, &make<events::localization::LocalizationAvailableEvent>,
         nullptr},
        {SDKEvents::LOCALIZATION_NOT_AVAILABLE,
         &make<events::localization::LocalizationNotAvailableEvent>, nullptr},
        {SDKEvents::LOCALIZATION_ERROR, &make<events::localization::LocalizationErrorEvent>,
         nullptr},
    };
    return table;
}

const StatusDecoder::Row* StatusDecoder::find(const std::string& code) {
    static const auto index = [] {
        std::map<std::string, const Row*, std::less<>> m;
        for (const auto& row : rows())
            m.emplace(row.code, &row);
        return m;
    }();
    auto it = index.find(code);
    return it == index.end() ? nullptr : it->second;
}

std::unique_ptr<engine::Event> StatusDecoder::build(const std::string& code,
                                                    const engine::json::Value& payload) {
    const Row* row = find(code);
    return row && row->make ? row->make(payload) : nullptr;
}

void StatusDecoder::handle(Nuvolane& facade, const std::string& code,
                           const std::optional<std::string>& level) {
    // The code comes from the native side as it is: one of the SDK's names is
    // shown as it is, any other bounded and masked like all outside text.
    const Row* row = find(code);
    const std::string shownCode = row ? row->code : engine::InputQuote::bounded(code);
    Nuvolane::Log("onExtStatus: " + shownCode + " == " + engine::SecretMask::level(level));
    engine::json::Value payload;
    if (level) {
        payload = helpers::JSONHelper::JsonDecodeString(level);
        Nuvolane::Log("onExtStatus " + shownCode +
                      " params: " + engine::SecretMask::jsonText(payload));
    }
    if (!row)
        return;
    if (row->step)
        (facade.*(row->step))(payload);
    if (!row->make)
        return;
    auto event = row->make(payload);
    facade.dispatchEvent(*event);
}

}  // namespace nativeextensions::sdk

#pragma once

#include <string>
#include <vector>

namespace nativeextensions::sdk::constants {

// The status codes of the SDK's native side; each value is its own name. Listeners
// register on the façade under these codes; the event class each one receives is
// given by the status decoder's table.
class SDKEvents {
public:
    static constexpr const char* INITIALIZATION_COMPLETED = "INITIALIZATION_COMPLETED";
    static constexpr const char* GAME_VERSION_STATUS = "GAME_VERSION_STATUS";
    static constexpr const char* DEEP_LINK_RECEIVED = "DEEP_LINK_RECEIVED";
    static constexpr const char* REQUEST_USER_ID_CHANGE = "REQUEST_USER_ID_CHANGE";
    static constexpr const char* CONFIRM_USER_ID_CHANGE = "CONFIRM_USER_ID_CHANGE";
    static constexpr const char* TIERED_EVENTS_AVAILABLE = "TIERED_EVENTS_AVAILABLE";
    static constexpr const char* TIERED_EVENTS_NOT_AVAILABLE = "TIERED_EVENTS_NOT_AVAILABLE";
    static constexpr const char* TIERED_EVENT_UPDATED = "TIERED_EVENT_UPDATED";
    static constexpr const char* TIERED_EVENT_PROGRESS_OPEN = "TIERED_EVENT_PROGRESS_OPEN";
    static constexpr const char* TIERED_EVENT_PROGRESS_CLOSED = "TIERED_EVENT_PROGRESS_CLOSED";
    static constexpr const char* TIERED_EVENTS_ERROR = "TIERED_EVENTS_ERROR";
    static constexpr const char* REWARD_TOKEN_RECEIVED = "REWARD_TOKEN_RECEIVED";
    static constexpr const char* REWARD_TOKEN_CLAIMED = "REWARD_TOKEN_CLAIMED";
    static constexpr const char* REWARD_TOKEN_CLAIM_FAILED = "REWARD_TOKEN_CLAIM_FAILED";
    static constexpr const char* NOTIFICATION_RECEIVED = "NOTIFICATION_RECEIVED";
    static constexpr const char* ADS_INITIALIZED = "ADS_INITIALIZED";
    static constexpr const char* AD_AVAILABLE = "AD_AVAILABLE";
    static constexpr const char* AD_NOT_AVAILABLE = "AD_NOT_AVAILABLE";
    static constexpr const char* AD_STARTED = "AD_STARTED";
    static constexpr const char* AD_FINISHED = "AD_FINISHED";
    static constexpr const char* CONFIG_UPDATED = "CONFIG_UPDATED";
    static constexpr const char* CONFIG_ERROR = "CONFIG_ERROR";
    static constexpr const char* FIREBASE_REMOTE_CONFIG_UPDATED = "FIREBASE_REMOTE_CONFIG_UPDATED";
    static constexpr const char* USER_DATA_AVAILABLE = "USER_DATA_AVAILABLE";
    static constexpr const char* PLAYER_DATA_UPDATED = "PLAYER_DATA_UPDATED";
    static constexpr const char* PLAYER_DATA_EMPTY_GACHA = "PLAYER_DATA_EMPTY_GACHA";
    static constexpr const char* PLAYER_DATA_NEW_UNIQUE_ITEM = "PLAYER_DATA_NEW_UNIQUE_ITEM";
    static constexpr const char* USER_DATA_ERROR = "USER_DATA_ERROR";
    static constexpr const char* GAME_STATE_UPDATED = "GAME_STATE_UPDATED";
    static constexpr const char* OTHER_USERS_GAME_STATE_DATA_LOADED =
        "OTHER_USERS_GAME_STATE_DATA_LOADED";
    static constexpr const char* USER_DATA_MERGE_CONFLICT = "USER_DATA_MERGE_CONFLICT";
    static constexpr const char* USER_DATA_MERGE_SUCCESSFUL = "USER_DATA_MERGE_SUCCESSFUL";
    static constexpr const char* USER_DATA_MERGE_FAILED = "USER_DATA_MERGE_FAILED";
    static constexpr const char* USER_DATA_LOCK_ERROR = "USER_DATA_LOCK_ERROR";
    static constexpr const char* USER_DATA_SYNC_ERROR = "USER_DATA_SYNC_ERROR";
    static constexpr const char* USER_DATA_HANDLE_MERGE = "USER_DATA_HANDLE_MERGE";
    static constexpr const char* GAME_DATA_AVAILABLE = "GAME_DATA_AVAILABLE";
    static constexpr const char* GAME_DATA_ERROR = "GAME_DATA_ERROR";
    static constexpr const char* SPLASH_SCREEN_OPEN = "SPLASH_SCREEN_OPEN";
    static constexpr const char* SPLASH_SCREEN_OPEN_SHOP = "SPLASH_SCREEN_OPEN_SHOP";
    static constexpr const char* SPLASH_SCREEN_CLOSED = "SPLASH_SCREEN_CLOSED";
    static constexpr const char* SPLASH_SCREEN_AVAILABLE = "SPLASH_SCREEN_AVAILABLE";
    static constexpr const char* SPLASH_SCREEN_NOT_AVAILABLE = "SPLASH_SCREEN_NOT_AVAILABLE";
    static constexpr const char* SPLASH_SCREEN_DATA = "SPLASH_SCREEN_DATA";
    static constexpr const char* SPLASH_SCREEN_ERROR = "SPLASH_SCREEN_ERROR";
    static constexpr const char* DAILY_BONUS_AVAILABLE = "DAILY_BONUS_AVAILABLE";
    static constexpr const char* DAILY_BONUS_OPEN = "DAILY_BONUS_OPEN";
    static constexpr const char* DAILY_BONUS_CLOSED = "DAILY_BONUS_CLOSED";
    static constexpr const char* DAILY_BONUS_NOT_AVAILABLE = "DAILY_BONUS_NOT_AVAILABLE";
    static constexpr const char* DAILY_BONUS_ERROR = "DAILY_BONUS_ERROR";
    static constexpr const char* DAILY_BONUS_REWARD = "DAILY_BONUS_REWARD";
    static constexpr const char* IMAGE_LOAD_SUCCESS = "IMAGE_LOAD_SUCCESS";
    static constexpr const char* IMAGE_LOAD_FAILED = "IMAGE_LOAD_FAILED";
    static constexpr const char* IMAGE_PRELOADING_COMPLETED = "IMAGE_PRELOADING_COMPLETED";
    static constexpr const char* SERVER_TIME_REQUEST_SUCCESS = "SERVER_TIME_REQUEST_SUCCESS";
    static constexpr const char* SERVER_TIME_REQUEST_FAILED = "SERVER_TIME_REQUEST_FAILED";
    static constexpr const char* LOGIN_SUCCESSFUL = "LOGIN_SUCCESSFUL";
    static constexpr const char* LOGIN_FAILED = "LOGIN_FAILED";
    static constexpr const char* LOGOUT_SUCCESSFUL = "LOGOUT_SUCCESSFUL";
    static constexpr const char* LOGOUT_FAILED = "LOGOUT_FAILED";
    static constexpr const char* AUTH_ERROR = "AUTH_ERROR";
    static constexpr const char* REQUEST_LOGIN = "REQUEST_LOGIN";
    static constexpr const char* OPEN_PARENTAL_GATE = "OPEN_PARENTAL_GATE";
    static constexpr const char* LIVE_EVENT_AVAILABLE = "LIVE_EVENT_AVAILABLE";
    static constexpr const char* LIVE_EVENT_STAGE_OPEN = "LIVE_EVENT_STAGE_OPEN";
    static constexpr const char* LIVE_EVENT_STAGE_CLOSED = "LIVE_EVENT_STAGE_CLOSED";
    static constexpr const char* LIVE_EVENT_NOT_AVAILABLE = "LIVE_EVENT_NOT_AVAILABLE";
    static constexpr const char* LIVE_EVENT_ERROR = "LIVE_EVENT_ERROR";
    static constexpr const char* LIVE_EVENT_USED_EXTERNAL_ITEMS = "LIVE_EVENT_USED_EXTERNAL_ITEMS";
    static constexpr const char* LIVE_EVENT_REWARD = "LIVE_EVENT_REWARD";
    static constexpr const char* LIVE_EVENT_MET_REQUIREMENTS = "LIVE_EVENT_MET_REQUIREMENTS";
    static constexpr const char* LIVE_EVENT_COMPLETED = "LIVE_EVENT_COMPLETED";
    static constexpr const char* PERMISSION_RESPONSE = "PERMISSION_RESPONSE";
    static constexpr const char* AGE_GATE_STATUS = "AGE_GATE_STATUS";
    static constexpr const char* PRIVACY_POLICY_STATUS = "PRIVACY_POLICY_STATUS";
    static constexpr const char* PACKAGES_AVAILABLE = "PACKAGES_AVAILABLE";
    static constexpr const char* PACKAGES_NOT_AVAILABLE = "PACKAGES_NOT_AVAILABLE";
    static constexpr const char* PROMOTIONS_AVAILABLE = "PROMOTIONS_AVAILABLE";
    static constexpr const char* PROMOTIONS_NOT_AVAILABLE = "PROMOTIONS_NOT_AVAILABLE";
    static constexpr const char* PROMOTION_AMOUNT_BOUGHT = "PROMOTION_AMOUNT_BOUGHT";
    static constexpr const char* APP_EVENT_RESPONSE = "APP_EVENT_RESPONSE";
    static constexpr const char* LOCALIZATION_AVAILABLE = "LOCALIZATION_AVAILABLE";
    static constexpr const char* LOCALIZATION_NOT_AVAILABLE = "LOCALIZATION_NOT_AVAILABLE";
    static constexpr const char* LOCALIZATION_ERROR = "LOCALIZATION_ERROR";

    // Every code, in declared order.
    static const std::vector<std::string>& all();
};

}  // namespace nativeextensions::sdk::constants

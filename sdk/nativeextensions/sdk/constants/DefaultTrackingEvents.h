#pragma once

namespace nativeextensions::sdk::constants {

// Names of the SDK's standard analytics events.
class DefaultTrackingEvents {
public:
    static constexpr const char* IAP_PURCHASED = "iapPurchased";
    static constexpr const char* IAP_RESTORED = "iapRestored";
    static constexpr const char* IAP_FAILED = "iapFailed";
    static constexpr const char* WALLET_UPDATE = "walletUpdate";
    static constexpr const char* MILESTONE_ACHIEVED = "milestoneAchieved";
    static constexpr const char* LEVEL_START = "levelStart";
    static constexpr const char* LEVEL_COMPLETE = "levelComplete";
    static constexpr const char* LEVEL_FAILED = "levelFailed";
    static constexpr const char* LEVEL_UP = "levelUp";
    static constexpr const char* PLAYER_DIES = "playerDies";
    static constexpr const char* EQUIP = "equip";
    static constexpr const char* UPGRADE = "upgrade";
    static constexpr const char* LEVEL_CREATE = "levelCreate";
    static constexpr const char* LEVEL_DOWNLOAD = "levelDownload";
    static constexpr const char* LEVEL_RATE = "levelRate";
    static constexpr const char* ENDLESS_MODE_START = "endlessModeStart";
    static constexpr const char* ENDLESS_MODE_END = "endlessModeEnd";
    static constexpr const char* REQUEST_REWARD_VIDEO = "requestRewardVideo";
    static constexpr const char* UPDATE_PLAYER_DATA = "updatePlayerData";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorialComplete";
    static constexpr const char* TUTORIAL_SKIPPED = "tutorialSkipped";
    static constexpr const char* REGISTER = "register";
    static constexpr const char* SHARE = "share";
    static constexpr const char* INVITE = "invite";
    static constexpr const char* NOTIFICATION_RECEIVED = "notificationReceived";
    // The constant's name keeps its historical spelling; callers rely on it.
    static constexpr const char* LEVEL_APPEARTED = "levelAppeared";
    static constexpr const char* LEVEL_DISCARDED = "levelDiscarded";
    static constexpr const char* ERROR_SHOWN = "errorShown";
    static constexpr const char* TIME_ELAP_LOAD = "timeElapLoad";
    static constexpr const char* TIMEOUT_DETECTED = "timeoutDetected";
    static constexpr const char* OBJECT_STATE_CHANGED = "objectStateChanged";
};

}  // namespace nativeextensions::sdk::constants

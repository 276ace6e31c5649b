#pragma once

namespace nativeextensions::sdk::constants {

// The SDK's named reasons for a wallet or inventory change; callers may pass any
// other text as well.
class PlayerDataUpdateReasons {
public:
    static constexpr const char* RewardAds = "Reward Ads";
    static constexpr const char* ItemBought = "Item Bought";
    static constexpr const char* ItemSold = "Item Sold";
    static constexpr const char* EventReward = "Event Reward";
    static constexpr const char* LoginReward = "Login Reward";
    static constexpr const char* IAP = "IAP";
    static constexpr const char* PlayerLevelUp = "Player Level Up";
    static constexpr const char* LevelComplete = "Level Complete";
    static constexpr const char* ItemUpgrade = "Item Upgrade";
    static constexpr const char* BonusFeatures = "Bonus Features";
    static constexpr const char* Trade = "Trade";
    static constexpr const char* ClientServerMismatch = "Client-Server Mismatch";
    static constexpr const char* ItemPickedUp = "Item Picked Up";
    static constexpr const char* ServerUpdate = "Server Update";
    static constexpr const char* DailyBonus = "Daily Bonus From Client";
    static constexpr const char* Rush = "Rush";
    static constexpr const char* Gift = "Gift";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Collection = "Collection";
    static constexpr const char* Reset = "Reset";
    static constexpr const char* InitialValue = "Initial Value";
    static constexpr const char* Deeplink = "Deeplink From Client";
    static constexpr const char* PushNotification = "Push Notification From Client";
    static constexpr const char* LiveEvent = "Live Event From Client";
    static constexpr const char* OpenGacha = "Open Gacha";
    static constexpr const char* DebugTest = "Debug test";
};

}  // namespace nativeextensions::sdk::constants

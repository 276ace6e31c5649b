/*
 * Checks the arguments of a native call against a table of kind letters, one string per function
 * name. mismatch looks the function up, compares the argument count with the string's length, then
 * tests the values in order with matches and words the first difference through kindName and
 * valueKind. sdk and playGames hold two ready tables, each built on first use and constant from
 * then on. A new kind letter needs a case in matches, without which its arguments are refused, and
 * one in kindName for the message.
 */
#include "sim/NativeArgKinds.h"

#include <variant>

namespace sim {

namespace {

// The test is on the stored type alone, with no conversion: the integer 5 does not pass for R, nor
// the real 5.0 for I.
bool matches(char kind, const engine::NativeValue& v) {
    switch (kind) {
        case 'T':
            // Null passes only here; a null in the place of an integer, real or boolean is
            // refused.
            return std::holds_alternative<std::string>(v) ||
                   std::holds_alternative<std::monostate>(v);
        case 'I':
            return std::holds_alternative<std::int32_t>(v);
        case 'R':
            return std::holds_alternative<double>(v);
        case 'B':
            return std::holds_alternative<bool>(v);
        // A letter outside the four matches no value, so a slip in a table shows up as a refused
        // call, whatever the argument.
        default:
            return false;
    }
}

}  // namespace

// A name given twice in the map would keep a single row with no error. The transparent comparator,
// std::less<>, lets the lookups below search with a string_view without building a string.
NativeArgKinds::NativeArgKinds(std::map<std::string, std::string, std::less<>> kinds)
    : kinds_(std::move(kinds)) {
    // Reads kinds_ and not the parameter, which has been moved from by now. names_ copies the keys
    // so that functions() can return a reference to a plain set; no method changes either
    // afterwards.
    for (const auto& [name, _] : kinds_)
        names_.insert(name);
}

bool NativeArgKinds::knows(std::string_view function) const {
    return kinds_.find(function) != kinds_.end();
}

// An empty string is a real answer here: it says that the function takes no arguments, as with
// ffiGetWallet, while nullopt says that the name is not in the table.
std::optional<std::string> NativeArgKinds::kindsOf(std::string_view function) const {
    auto it = kinds_.find(function);
    if (it == kinds_.end())
        return std::nullopt;
    return it->second;
}

// Reports the first difference only, count before kinds. For ffiSubmitScore, whose kinds are TRIT,
// the arguments text, integer, integer, text pass at index 0 and stop at index 1 with
// "ffiSubmitScore: argument 2 must be a real, got a 32-bit integer".
std::optional<std::string> NativeArgKinds::mismatch(std::string_view function,
                                                    const engine::NativeArgs& args) const {
    auto it = kinds_.find(function);
    if (it == kinds_.end())
        return std::nullopt;
    const std::string& kinds = it->second;
    const std::string name(function);
    // The sizes must agree before the loop below, which indexes args by the positions of kinds.
    // One argument sent to ffiGetWallet gives "ffiGetWallet: takes 0 arguments, got 1".
    if (args.size() != kinds.size()) {
        return name + ": takes " + std::to_string(kinds.size()) +
               (kinds.size() == 1 ? " argument" : " arguments") + ", got " +
               std::to_string(args.size());
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (!matches(kinds[i], args[i])) {
            return name + ": argument " + std::to_string(i + 1) + " must be " + kindName(kinds[i]) +
                   ", got " + valueKind(args[i]);
        }
    }
    return std::nullopt;
}

std::string NativeArgKinds::kindName(char kind) {
    switch (kind) {
        case 'T':
            return "a text or null";
        case 'I':
            return "a 32-bit integer";
        case 'R':
            return "a real";
        case 'B':
            return "a boolean";
        default:
            return "of no known kind";
    }
}

// The wording follows kindName so that both halves of a message compare directly, except that null
// and text are told apart here.
std::string NativeArgKinds::valueKind(const engine::NativeValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time for each alternative of the variant. The last
            // one takes whatever type the others leave, so a new alternative would be reported as
            // a text until it gets a branch of its own.
            if constexpr (std::is_same_v<V, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<V, bool>)
                return "a boolean";
            else if constexpr (std::is_same_v<V, std::int32_t>)
                return "a 32-bit integer";
            else if constexpr (std::is_same_v<V, double>)
                return "a real";
            else
                return "a text";
        },
        value);
}

// The table is a function-local static: it is built on the first call, and later calls return a
// reference to the same object. A function missing from it goes unchecked by mismatch.
const NativeArgKinds& NativeArgKinds::sdk() {
    // Texts that carry JSON (tags, validation data, unique items, perk lists,
    // external ids) are texts here: the bridge writes them before the call.
    static const NativeArgKinds table({
        {"ffiAddCurrencyToWallet", "IITTTT"},
        {"ffiAddExternalId", "TT"},
        {"ffiAddItemToInventory", "IITTTT"},
        {"ffiAddUniqueItemToInventory", "TTTTT"},
        {"ffiAttachBridge", ""},
        {"ffiBuyBundle", "ITTTTT"},
        {"ffiCheckAgeGate", "BR"},
        {"ffiCheckPrivacyPolicy", "B"},
        {"ffiClaimTierReward", "II"},
        {"ffiClaimToken", "TT"},
        {"ffiClearDiskCache", ""},
        {"ffiClosedParentalGate", "B"},
        {"ffiCollectDailyBonus", ""},
        {"ffiConfirmUserIdChange", ""},
        {"ffiCreateUniqueItem", "IT"},
        {"ffiDeeplinkReceivedHST", "T"},
        {"ffiDisableAutomaticRegisterForPushNotifications", ""},
        {"ffiDisablePushNotifications", ""},
        {"ffiEnablePushNotifications", ""},
        {"ffiGetAllPackages", ""},
        {"ffiGetAllPromotions", ""},
        {"ffiGetAllTieredEvents", ""},
        {"ffiGetBooleanFirebaseRemoteConfig", "TT"},
        {"ffiGetBundlePromotion", "I"},
        {"ffiGetConfigAll", "B"},
        {"ffiGetConfigValue", "T"},
        {"ffiGetDailyBonusConfig", ""},
        {"ffiGetDeviceId", ""},
        {"ffiGetDoubleFirebaseRemoteConfig", "TT"},
        {"ffiGetFeatureVersionId", "T"},
        {"ffiGetFirebaseInstanceId", ""},
        {"ffiGetImagePath", "T"},
        {"ffiGetInventory", ""},
        {"ffiGetLiveEventConfig", ""},
        {"ffiGetLiveEventEndDate", ""},
        {"ffiGetLiveEventStartDate", ""},
        {"ffiGetLocalization", "TT"},
        {"ffiGetLocalizationArgs", "TTT"},
        {"ffiGetLocalizationMap", "TTT"},
        {"ffiGetLongFirebaseRemoteConfig", "TT"},
        {"ffiGetNuvolaneGameData", ""},
        {"ffiGetNuvolaneUserId", ""},
        {"ffiGetOtherUsersGameState", "TT"},
        {"ffiGetPackage", "T"},
        {"ffiGetPackagePromotion", "T"},
        {"ffiGetPrivValue", ""},
        {"ffiGetPrivateGameState", ""},
        {"ffiGetPublicGameState", ""},
        {"ffiGetStringFirebaseRemoteConfig", "TT"},
        {"ffiGetTieredEventProgress", "I"},
        {"ffiGetUserId", ""},
        {"ffiGetUserProvider", ""},
        {"ffiGetWallet", ""},
        {"ffiHideBannerAd", ""},
        {"ffiInit", "BBT"},
        {"ffiIsAdAvailable", "T"},
        {"ffiIsLoggedIn", ""},
        {"ffiLogNative", "T"},
        {"ffiMergeUserData", "TT"},
        {"ffiOnActivate", ""},
        {"ffiOnBack", ""},
        {"ffiOnDeactivate", ""},
        {"ffiOpenGacha", "ITTTT"},
        {"ffiOpenLiveEvent", ""},
        {"ffiPlayMoreApps", ""},
        {"ffiPlayVideo", "TT"},
        {"ffiPreloadItemAndBundleImages", ""},
        {"ffiProcessUserDataTransactions", "TTTTT"},
        {"ffiRegisterDevice", "T"},
        {"ffiRegisterForPushNotifications", ""},
        {"ffiRemoveExternalId", "T"},
        {"ffiRemoveUniqueItemFromInventory", "TTTTT"},
        {"ffiRequestAd", "TTB"},
        {"ffiRequestAllDangerousPermissions", ""},
        {"ffiRequestBannerAd", "TT"},
        {"ffiRequestDailyBonus", ""},
        {"ffiRequestDangerousPermission", "TTT"},
        {"ffiRequestFirebaseRemoteConfig", "R"},
        {"ffiRequestGameConfig", ""},
        {"ffiRequestImage", "TIT"},
        {"ffiRequestInterstitial", ""},
        {"ffiRequestLiveEvent", ""},
        {"ffiRequestLocalization", "TB"},
        {"ffiRequestMoreApps", ""},
        {"ffiRequestPromotions", ""},
        {"ffiRequestRewardVideo", "TT"},
        {"ffiRequestServerTime", ""},
        {"ffiRequestSplashScreen", "T"},
        {"ffiRequestTieredEvents", ""},
        {"ffiRequestUserData", ""},
        {"ffiResetData", ""},
        {"ffiResetInventory", ""},
        {"ffiResetPlayerData", ""},
        {"ffiResetWallet", ""},
        {"ffiSavePrivValue", "I"},
        {"ffiSetAdTestDevice", "T"},
        {"ffiSetApplicationPackageName", "T"},
        {"ffiSetCurrencyLimit", "II"},
        {"ffiSetFirebaseRemoteConfigDefaults", "T"},
        {"ffiSetItemLimit", "II"},
        {"ffiSetPluginInformation", "TT"},
        {"ffiSetPrivateGameState", "T"},
        {"ffiSetPublicGameState", "T"},
        {"ffiSetUserId", "TT"},
        {"ffiShowAppRatePopup", "TTTTII"},
        {"ffiShowAppSettings", ""},
        {"ffiShowBannerAd", ""},
        {"ffiShowDailyBonus", ""},
        {"ffiShowHelpCenterWebview", "TT"},
        {"ffiShowInterstitial", "T"},
        {"ffiShowMergeConflictDialog", "TTTTT"},
        {"ffiShowMergeFailedDialog", "TTTTT"},
        {"ffiShowNativeDialog", "TTT"},
        {"ffiShowPrivacyPolicySettings", ""},
        {"ffiShowPromotionScreen", "I"},
        {"ffiShowSplashScreen", ""},
        {"ffiShowSyncErrorDialog", "TTT"},
        {"ffiShowTieredEventProgress", "I"},
        {"ffiShowUnauthorizedDialog", "TTTT"},
        {"ffiSubtractCurrencyFromWallet", "IITTTT"},
        {"ffiSubtractItemFromInventory", "IITTTT"},
        {"ffiTrackEvent", "TT"},
        {"ffiUpdatePlayerData", ""},
        {"ffiUpdateUniqueItemFromInventory", "TTTTT"},
        {"ffiUserLogin", "TTTT"},
        {"ffiUserLogout", "B"},
        {"ffiUserPlayAsGuest", ""},
    });
    return table;
}

// A lookup sees one table only, so ffiLogNative, which is also in sdk(), is listed again here.
// TIIIBI for ffiLoadTopScores reads as a text, three integers, a boolean and a last integer; a
// call with five arguments is refused by its count.
const NativeArgKinds& NativeArgKinds::playGames() {
    // Request ids are the integer -1; autoSignIn goes out as the integer 1 or 0;
    // a score is the whole number as a real.
    static const NativeArgKinds table({
        {"ffiGetCurrentPlayerHiResImageUrl", ""},
        {"ffiGetCurrentPlayerIconImageUrl", ""},
        {"ffiGetCurrentPlayerId", ""},
        {"ffiGetCurrentPlayerName", ""},
        {"ffiIncrementAchievement", "TII"},
        {"ffiInitGPG", "IB"},
        {"ffiIsSignedIn", ""},
        {"ffiLoadAchievements", "IB"},
        {"ffiLoadGamesAuthToken", "T"},
        {"ffiLoadLeaderboardMetadata", "TIB"},
        {"ffiLoadPlayerCenteredScores", "TIIIBI"},
        {"ffiLoadTopScores", "TIIIBI"},
        {"ffiLogNative", "T"},
        {"ffiRevealAchievement", "TI"},
        {"ffiSetAchievementSteps", "TII"},
        {"ffiShowAchievements", ""},
        {"ffiShowAllLeaderboards", ""},
        {"ffiShowLeaderboard", "T"},
        {"ffiSignIn", ""},
        {"ffiSignOut", ""},
        {"ffiSubmitScore", "TRIT"},
        {"ffiUnlockAchievement", "TI"},
    });
    return table;
}

}  // namespace sim

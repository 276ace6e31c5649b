#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EventDispatcher.h"
#include "engine/NativeExtension.h"

namespace nativeextensions::gpg {

// The bridge to the play-games service through its own native extension. Every
// answer of the service arrives as a status of the extension's context and is
// dispatched from the instance as an events::GoogleGamesEvent. Only the text
// getters and isSignedIn() answer at once, and signIn() of a player who is
// signed in already dispatches SIGN_IN_SUCCEEDED before it returns, so
// subscribe before you call.
//
// Operations marked "signed in" ask ffiIsSignedIn first and do nothing at all
// while the player is signed out (the text getters then give null).
class NuvolaneGPG : public engine::EventDispatcher {
public:
    using LogCallback = std::function<void(const std::string&)>;

    static constexpr const char* VERSION = "2.10.0";
    // Request id sent with every achievement, score and leaderboard request.
    static constexpr std::int32_t DEFAULT_REQUEST_ID = -1;
    // The play-games extension's id in the native extension registry.
    static constexpr const char* EXTENSION_ID = "com.nuvolane.nativeextensions.gpg";
    // Most entries asked of one loadScores().
    static constexpr std::int32_t MAX_SCORES = 25;

    // Makes the one instance; a second call while one exists throws logic_error.
    // logCallback, when set, hears the bare line of every status.
    static std::shared_ptr<NuvolaneGPG> create(bool autoSignIn, bool hideSignInPopup,
                                               LogCallback logCallback = nullptr);
    // The instance; logic_error when there is none.
    static std::shared_ptr<NuvolaneGPG> games();
    // True when the device maker text (the SDK façade's setting) contains "Android".
    static bool isSupported();
    // "[NuvolaneVRTGPG] msg" to the trace output and the native log (supported devices only).
    static void Log(std::string_view msg);
    // The text unchanged to the native log, once the context exists.
    static void LogNative(std::string_view LogMessage);

    static void resetForTests();

    // Only create() may construct; a direct construction throws logic_error.
    NuvolaneGPG(bool autoSignIn, bool hideSignInPopup, LogCallback logCallback);
    ~NuvolaneGPG() override = default;

    bool isSignedIn();
    void signIn();
    void signOut();  // signed in

    // Signed in; the empty text gives null.
    std::optional<std::string> getCurrentPlayerHiResImageUrl();
    std::optional<std::string> getCurrentPlayerIconImageUrl();
    std::optional<std::string> getCurrentPlayerId();
    std::optional<std::string> getCurrentPlayerName();

    // Signed in.
    void incrementAchievement(const std::string& achievementId, std::int32_t numSteps);
    void setAchievementSteps(const std::string& achievementId, std::int32_t numSteps);
    void revealAchievement(const std::string& achievementId);
    void unlockAchievement(const std::string& achievementId);
    void loadAchievements(bool forceReload);
    void showAchievements();
    // A null or empty id opens the view of all leaderboards.
    void showLeaderboard(const std::optional<std::string>& leaderboardId);
    // Sends the whole number at or below score.
    void submitScore(const std::string& leaderboardId, double score, const std::string& scoreTag);
    // Signed in, then std::invalid_argument unless timeSpan is a GPGTimeSpan and
    // leaderboardCollection a GPGLeaderboardCollection value.
    void loadScores(const std::string& leaderboardId, std::int32_t timeSpan, bool playerCentered,
                    bool forceReload, std::int32_t leaderboardCollection);
    void loadLeaderboardMetadata(const std::optional<std::string>& leaderboardId, bool forceReload);
    // Not guarded: the service answers LOAD_AUTH_TOKEN_FAILED itself.
    void loadAuthToken(const std::string& scopes);
    // Forgets the instance; statuses that come later are dropped.
    void dispose();

private:
    static void initContext();
    static void onContextStatus(engine::Event& event);
    void handleStatus(const engine::StatusEvent& status);
    std::optional<std::string> textGetter(const char* function);
    static engine::NativeValue call(const std::string& function, engine::NativeArgs args = {});

    LogCallback logCallback_;
};

}  // namespace nativeextensions::gpg

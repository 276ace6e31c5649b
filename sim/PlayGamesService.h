#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/NativeExtension.h"
#include "sim/AnswerTable.h"
#include "sim/KeptRecord.h"

namespace sim {

// The play-games service's native side, simulated. It answers ffiIsSignedIn and
// the player getters at once and every request through a status queued on the
// loop, never inside the call. A request while signed out fails with
// SIGN_IN_REQUIRED. Every call is recorded unless told not to. The three views
// stay open until a test or the runner closes them.
class PlayGamesService : public engine::NativeImplementation {
public:
    // How a sign-in that is asked for ends.
    enum class SignInAnswer { Succeed, Fail, Cancel };
    enum class View { Achievements, Leaderboard, AllLeaderboards };

    // errorId values of the failure statuses.
    static constexpr std::int32_t SIGN_IN_REQUIRED = 4;
    static constexpr std::int32_t INTERNAL_ERROR = 8;
    static constexpr std::int32_t DEVELOPER_ERROR = 10;  // unknown id or bad value
    static constexpr std::int32_t CANCELED = 16;

    struct Player {
        std::string id = "sim-player-1";
        std::string name = "Player One";
        std::string iconImageUrl = "https://players.invalid/sim-player-1/icon.png";
        std::string hiResImageUrl = "https://players.invalid/sim-player-1/hires.png";
    };
    struct Achievement {
        std::string id;
        std::string name;
        std::string description;
        std::int32_t type = 0;   // GPGAchievementType
        std::int32_t state = 1;  // GPGAchievementState
        std::int32_t currentSteps = 0;
        std::int32_t totalSteps = 0;
        double lastUpdated = 0;  // milliseconds since 1970
    };
    // One player's best score on a leaderboard.
    struct Entry {
        std::string playerId;
        std::string playerName;
        double score = 0;
        std::string scoreTag;
        double timestamp = 0;  // milliseconds since 1970
    };
    struct Leaderboard {
        std::string id;
        std::string name;
        std::int32_t scoreOrder = 1;  // GPGScoreOrder
        std::vector<Entry> entries;
    };
    struct Config {
        bool signedIn = false;
        SignInAnswer signInAnswer = SignInAnswer::Succeed;
        Player player;
        std::string authToken = "sim-auth-token";
        std::vector<Achievement> achievements;
        std::vector<Leaderboard> leaderboards;
        // Request functions (requestFunctions()) whose every answer, while
        // signed in, is their failure status with INTERNAL_ERROR.
        std::set<std::string> failing;
        // Every call and log line is kept for calls() and nativeLog(). A long
        // run that reads neither turns this off, so that its memory does not
        // grow with its length; reading them then throws std::logic_error.
        bool keepRecords = true;
    };
    struct Call {
        std::string name;
        engine::NativeArgs args;
    };

    // Registers the service for the play-games extension's id: each context
    // made from then on gets a service with this configuration.
    static void install(Config config);
    // The service of the newest live context, or null.
    static PlayGamesService* live();

    PlayGamesService(engine::ExtensionContext& context, Config config);
    ~PlayGamesService() override;
    PlayGamesService(const PlayGamesService&) = delete;
    PlayGamesService& operator=(const PlayGamesService&) = delete;

    engine::NativeValue call(const std::string& name, const engine::NativeArgs& args) override;

    // The three throw std::logic_error while records are not kept (Config::keepRecords).
    const std::vector<Call>& calls() const { return calls_.entries(); }
    // The calls in order as "name(arg, ...)", without ffiLogNative unless asked.
    // Texts are quoted, reals always show a point ("12.0"), integers do not.
    std::vector<std::string> callTexts(bool withLogNative = false) const;
    static std::string describe(const Call& call);
    void clearCalls() { calls_.clear(); }
    // Lines received through ffiLogNative.
    const std::vector<std::string>& nativeLog() const { return nativeLog_.entries(); }

    bool signedIn() const { return signedIn_; }
    void setSignInAnswer(SignInAnswer answer) { config_.signInAnswer = answer; }
    // The request functions that answer through a _SUCCEEDED or _FAILED status
    // (ffiSubmitScore, ffiUnlockAchievement, ffiLoadAchievements, ...).
    static const std::set<std::string>& requestFunctions();
    // Makes a request function fail (or succeed again); std::invalid_argument
    // for a name outside requestFunctions().
    void setFailing(const std::string& function, bool failing);
    // std::invalid_argument, naming the function, unless it is a request function.
    static void checkRequestFunction(const std::string& function);
    // The player signs out outside the game: SIGNED_OUT follows.
    void signOutFromService();

    bool isOpen(View view) const;
    // The leaderboard that the one-leaderboard view shows.
    const std::string& shownLeaderboard() const { return shownLeaderboard_; }
    // Closes a view that is open and queues its dismissal status.
    void close(View view);
    void closeAllViews();

    // A status as the native side would raise it, for the cases the service
    // itself never produces.
    void raise(std::string code, std::optional<std::string> level);

    const Achievement* achievement(const std::string& id) const;
    const Leaderboard* leaderboard(const std::string& id) const;

private:
    engine::NativeValue dispatch(const std::string& name, const engine::NativeArgs& args);
    static const AnswerTable<PlayGamesService>& table();
    void signInFlow();
    void answer(const std::string& code, const engine::json::Value& payload);
    void fail(const std::string& code, std::int32_t errorId, const std::string& message,
              engine::json::Value payload = engine::json::Value::object());
    void changeAchievement(const std::string& name, const engine::NativeArgs& args);
    void loadScores(const std::string& name, const engine::NativeArgs& args);
    void submitScore(const engine::NativeArgs& args);
    void loadLeaderboardMetadata(const engine::NativeArgs& args);
    void show(View view, const std::string& leaderboardId);
    Achievement* findAchievement(const std::string& id);
    Leaderboard* findLeaderboard(const std::string& id);
    static double now();
    bool failing(const std::string& name) const { return config_.failing.count(name) != 0; }

    engine::ExtensionContext& context_;
    Config config_;
    bool signedIn_ = false;
    bool openViews_[3] = {false, false, false};
    std::string shownLeaderboard_;
    KeptRecord<Call> calls_{config_.keepRecords, "the play-games service"};
    KeptRecord<std::string> nativeLog_{config_.keepRecords, "the play-games service"};
};

}  // namespace sim

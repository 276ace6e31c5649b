#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HeadlessDriver.h"
#include "engine/Json.h"
#include "engine/LinkOpener.h"
#include "engine/LocalClock.h"
#include "engine/LocalStorage.h"
#include "engine/MemoryStorageBackend.h"
#include "engine/Runtime.h"
#include "engine/SoundMixer.h"
#include "sim/ObservedStorageBackend.h"
#include "sim/PlayGamesService.h"
#include "sim/SdkNativeSide.h"
#include "sim/SimGameCenter.h"

namespace sim {

// One whole simulated device for a run of the game: the engine runtime (loop,
// stage, clip library, application, device information), the local storage, the
// sound mixer, the link opener (recording only), the SDK's native side, the
// play-games service and the Game Center client. The game tests and the runner
// both build one; everything in it is current while it lives. Every class-wide
// state of the game and the SDK starts afresh with it and is reset when it ends.
class World {
public:
    enum class Platform { Android, IOS, Desktop };
    // The two native extensions whose sides raise status events.
    enum class Extension { Sdk, PlayGames };

    // The highest slot that the save slot can hold open.
    static constexpr int MAX_OPENED_LEVELS = 19;

    struct Options {
        Platform platform = Platform::Android;
        std::string language = "en";
        int fullScreenWidth = 1280;
        int fullScreenHeight = 720;
        // nullopt keeps the slot in memory.
        std::optional<std::filesystem::path> saveFolder;
        SdkNativeSide::Settings sdk = defaultSdkSettings();
        PlayGamesService::Config playGames;
        SimGameCenter::Config gameCenter;
        std::uint64_t seed = 77;
        // nullopt: the shipped assets/clips.
        std::optional<std::filesystem::path> clipsFolder;
        // The device's maker text in place of the platform's ("Android Linux",
        // "iOS", "Linux"); the SDK and the play-games wrapper test it.
        std::optional<std::string> deviceMaker;
        // The device's local date and time, standing still; nullopt: the
        // system's clock.
        std::optional<engine::LocalDateTime> localTime;
        // Slots 1 to N open in the save slot before the game starts, written
        // through the storage as an earlier run would have left it (1 to
        // MAX_OPENED_LEVELS). A slot already in the save folder keeps its other
        // values; otherwise the rest is a new slot's (no scores, no loss marks,
        // the system language).
        std::optional<int> openedLevels;
    };

    static SdkNativeSide::Settings defaultSdkSettings();

    World();
    explicit World(Options options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Options& options() const { return options_; }
    engine::Runtime& runtime() { return *runtime_; }
    engine::EventLoop& loop() { return runtime_->loop(); }
    engine::Stage& stage() { return runtime_->stage(); }
    engine::HeadlessDriver& driver() { return *driver_; }
    engine::LocalStorage& storage() { return runtime_->storage(); }
    // The storage's backend, which reports every write.
    ObservedStorageBackend& storageBackend() { return *backend_; }
    engine::SoundMixer& sound() { return runtime_->sound(); }
    engine::LinkOpener& links() { return runtime_->links(); }
    SdkNativeSide& sdk() { return *sdk_; }
    SimGameCenter& gameCenter() { return *gameCenter_; }
    // The service behind the live play-games context, or null before one exists.
    PlayGamesService* playGames() { return PlayGamesService::live(); }

    static engine::DeviceInfo deviceFor(Platform platform, const std::string& language);

    // --- status events, as the native sides raise them ---
    // "sdk" and "gpg"; std::invalid_argument naming the text otherwise.
    static Extension extensionNamed(std::string_view name);
    // Every code that the extension's side can raise: the SDK's status table,
    // or the play-games answers with the service's own
    // "ALL_LEADERBOARDS_VIEW_DISMISSED".
    static const std::vector<std::string>& statusCodes(Extension extension);
    // Queues a status on the extension's context, as its native side does: the
    // game hears it on a later tick. The level (the payload text) goes as given,
    // JSON or not. Throws std::invalid_argument for a code that the extension's
    // table lacks, and std::logic_error while the extension has no live context
    // (no SDK on the desktop; the play-games context exists on Android once the
    // game has made its score service).
    void deliverStatus(Extension extension, const std::string& code,
                       std::optional<std::string> level = std::nullopt);

    // --- remote game configuration (Options::sdk.remoteConfig) ---
    // A JSON text that must hold an object; std::invalid_argument otherwise.
    static engine::json::Value remoteConfigFromJson(std::string_view text);
    // The SDK's side fetches a new configuration: the members of `values` (an
    // object; a null member removes its key) replace those of the same key,
    // and CONFIG_UPDATED follows, as after a fetch. std::invalid_argument when
    // `values` is no object; CONFIG_UPDATED is raised only while the SDK has a
    // context.
    void updateRemoteConfig(const engine::json::Value& values);

    // --- the play-games service (Android) ---
    // These change the live service and the one that a later context gets.
    void setPlayGamesSignInAnswer(PlayGamesService::SignInAnswer answer);
    // The request function's answers become its failure status (or succeed
    // again). std::invalid_argument for a name outside
    // PlayGamesService::requestFunctions().
    void setPlayGamesFailing(const std::string& function, bool failing);
    // The player signs out in the service's own screens: SIGNED_OUT follows.
    // std::logic_error while there is no live service or it is signed out.
    void signOutOfPlayGames();

    // --- the device's date and clock ---
    // "YYYY-MM-DD", optionally followed by "THH:MM" or "THH:MM:SS" (local time,
    // UTC offset 0); every field checked against the calendar, years 1970 to
    // 9999. std::invalid_argument naming the text otherwise.
    static engine::LocalDateTime parseLocalTime(std::string_view text);
    // The device's clock shows this time from now on (it stands still).
    void setLocalTime(const engine::LocalDateTime& time);

    // std::invalid_argument unless 1 <= n <= MAX_OPENED_LEVELS.
    static void checkOpenedLevels(int n);

private:
    void writeOpenedLevels(int n);

    Options options_;
    // Members are made in this order and destroyed in reverse: the runtime
    // (and its loop) outlives every service that reaches it.
    std::shared_ptr<ObservedStorageBackend> backend_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<SdkNativeSide> sdk_;
    std::unique_ptr<SimGameCenter> gameCenter_;
};

}  // namespace sim

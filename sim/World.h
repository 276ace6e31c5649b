#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/HeadlessDriver.h"
#include "engine/LinkOpener.h"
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

private:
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

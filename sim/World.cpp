#include "sim/World.h"

#include "engine/FileStorageBackend.h"
#include "engine/RandomSource.h"
#include "engine/SoundLibrary.h"
#include "game/ClassWideState.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace sim {

SdkNativeSide::Settings World::defaultSdkSettings() {
    SdkNativeSide::Settings s;
    s.assetsDir = G77_ASSETS_DIR;
    return s;
}

engine::DeviceInfo World::deviceFor(Platform platform, const std::string& language) {
    switch (platform) {
        case Platform::Android:
            return engine::DeviceInfo::android(language);
        case Platform::IOS:
            return engine::DeviceInfo::ios(language);
        case Platform::Desktop:
            break;
    }
    return engine::DeviceInfo::desktop(language);
}

World::World() : World(Options{}) {}

World::World(Options options) : options_(std::move(options)) {
    game::resetClassWideState();
    nativeextensions::resetClassWideState();

    engine::Runtime::Options ro;
    if (options_.clipsFolder) ro.clipsFolder = options_.clipsFolder;
    ro.device = deviceFor(options_.platform, options_.language);
    ro.fullScreenWidth = options_.fullScreenWidth;
    ro.fullScreenHeight = options_.fullScreenHeight;
    // The runtime owns the storage, the sound mixer (shipped table) and the
    // recording link opener.
    std::shared_ptr<engine::StorageBackend> backend;
    if (options_.saveFolder) {
        backend = std::make_shared<engine::FileStorageBackend>(*options_.saveFolder);
    } else {
        backend = std::make_shared<engine::MemoryStorageBackend>();
    }
    backend_ = std::make_shared<ObservedStorageBackend>(std::move(backend));
    ro.storage = backend_;
    runtime_ = std::make_unique<engine::Runtime>(ro);
    runtime_->loop().setRandom(std::make_unique<engine::SeededRandom>(options_.seed));
    driver_ = std::make_unique<engine::HeadlessDriver>(*runtime_);

    // The SDK's platform test reads the device's maker string.
    engine::Runtime* rt = runtime_.get();
    nativeextensions::sdk::Nuvolane::setDeviceMakerSource(
        [rt] { return rt->device().manufacturer; });
    sdk_ = std::make_unique<SdkNativeSide>(options_.sdk);
    PlayGamesService::install(options_.playGames);
    gameCenter_ = std::make_unique<SimGameCenter>(options_.gameCenter);
}

World::~World() {
    // Class-wide objects (the SDK's instance and context, the game's services)
    // go before the services they reach.
    game::resetClassWideState();
    nativeextensions::resetClassWideState();
    gameCenter_.reset();
    sdk_.reset();
    driver_.reset();
    runtime_.reset();
}

}  // namespace sim

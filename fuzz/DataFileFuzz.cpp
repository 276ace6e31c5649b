// Feeds the shipped data files that the engine, the game and the SDK's native
// side read, each through the code that reads it:
//   0 the sound table (sounds.json), parsed as the mixer's library;
//   1 defaultGameData.json, 2 defaultPlayerData.json, 3 defaultGameConfig.json:
//     the SDK's native side reads them from its folder, the SDK starts and posts
//     them to the façade, and the game reads its configuration value;
//   4 game-settings.json, whose external ids start the SDK.
// Input: one byte picking the file (modulo 5), then the file's text. The other
// files are the shipped ones.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/EventLoop.h"
#include "engine/SoundLibrary.h"
#include "fuzz/FuzzInput.h"
#include "game/GameSettings.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGameDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"
#include "sim/SdkNativeSide.h"

namespace {

namespace fs = std::filesystem;
using nativeextensions::sdk::Nuvolane;

const char* const kSdkFiles[] = {"defaultGameData.json", "defaultPlayerData.json",
                                 "defaultGameConfig.json", "defaultMissionConfig.json"};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A folder of its own, holding the shipped files until an input replaces one.
struct Folder {
    fs::path dir;
    Folder() {
        char name[] = "/tmp/g77-fuzz-data-XXXXXX";
        if (::mkdtemp(name) == nullptr)
            std::abort();
        dir = name;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void reset() {
        for (const char* file : kSdkFiles)
            writeFile(dir / file, readFile(fs::path(G77_ASSETS_DIR) / file));
    }
};

void startSdk(const fs::path& assets) {
    sim::SdkNativeSide::Settings settings;
    settings.assetsDir = assets.string();
    sim::SdkNativeSide native(settings);
    nativeextensions::resetClassWideState();
    Nuvolane::setDeviceMaker("Android");
    Nuvolane& sdk = Nuvolane::GetInstance();
    sdk.Init(false, false, false, 0, false);
    auto& loop = engine::EventLoop::require();
    for (int i = 0; i < 8 && loop.pendingNotices() > 0; ++i)
        loop.deliverNotices();
    (void)sdk.GetConfigValue(std::string("MoreAppsData"));
    (void)sdk.GetConfigAll(true);
    (void)sdk.GetWalletFromSdk();
    (void)sdk.GetInventoryFromSdk();
    if (sdk.GameData)
        (void)sdk.GameData->GetAllGachas();
    if (sdk.PlayerData)
        (void)sdk.PlayerData->GetCurrencyBalance(1);
    nativeextensions::resetClassWideState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::EventLoop loop;
    static const bool quiet = (loop.setTraceSink([](std::string_view) {}), true);
    (void)quiet;
    static Folder folder;
    fuzz::FuzzInput input(data, size);
    const int kind = input.byte() % 5;
    const std::string_view text = input.rest();

    if (kind == 0) {
        try {
            engine::SoundLibrary sounds = engine::SoundLibrary::parse(text);
            (void)sounds.size();
        } catch (const engine::SoundLibraryError&) {
        }
    } else if (kind <= 3) {
        folder.reset();
        writeFile(folder.dir / kSdkFiles[kind - 1], text);
        startSdk(folder.dir);
    } else {
        writeFile(folder.dir / "game-settings.json", text);
        game::GameSettings::resetForTests();
        game::GameSettings::setPath((folder.dir / "game-settings.json").string());
        (void)engine::json::stringify(game::GameSettings::externalIds());
        game::GameSettings::resetForTests();
    }
    return 0;
}

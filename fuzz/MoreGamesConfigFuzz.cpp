// Feeds remote configuration answers for "MoreAppsData" through the game's
// real path: the SDK's start-up posts CONFIG_UPDATED, the game reads the value,
// fills the more-games slots, downloads and loads their icons, and each slot's
// button opens its link. Whatever the answer, only links of the allowed schemes
// reach the system.
// Input: one byte (bit 0: iOS; bit 1: the key is absent), then the answer text.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/LinkOpener.h"
#include "fuzz/FuzzInput.h"
#include "game/AllReklama.h"
#include "game/SSYLKI.h"
#include "sim/World.h"

namespace {

// No screen is shown, so the device needs no clips: an empty clips folder keeps
// each run quick. It is removed when the fuzzer exits.
class EmptyFolder {
public:
    EmptyFolder() {
        char name[] = "/tmp/g77-fuzz-noclips-XXXXXX";
        if (::mkdtemp(name) == nullptr)
            std::abort();
        path_ = name;
    }
    ~EmptyFolder() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    EmptyFolder(const EmptyFolder&) = delete;
    EmptyFolder& operator=(const EmptyFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& noClips() {
    static const EmptyFolder dir;
    return dir.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t pick = input.byte();
    sim::World::Options options;
    options.clipsFolder = noClips();
    options.platform = (pick & 1) ? sim::World::Platform::IOS : sim::World::Platform::Android;
    sim::World world(options);
    world.loop().setTraceSink([](std::string_view) {});
    world.sdk().setConfigValue(
        "MoreAppsData", (pick & 2) ? std::nullopt : std::optional<std::string>(input.rest()));

    game::SSYLKI::attachListeners();
    game::AllReklama::INITIALISATION();
    // The consent chain, the configuration and the icon chain take a few ticks.
    for (int i = 0; i < 40; ++i)
        world.driver().tick(1);
    for (int n = 0; n <= game::SSYLKI::SLOTS + 1; ++n)
        game::SSYLKI::openMoreAppsLink(n);

    for (const auto& link : world.links().opened()) {
        if (link.empty() || !engine::LinkOpener::schemeAllowed(link))
            std::abort();
    }
    return 0;
}

// Feeds statuses of the play-games service to the play-games wrapper, as its
// context delivers them: each becomes a GoogleGamesEvent with its lists of
// achievements, leaderboards and scores.
// Input: up to 8 statuses split by a 0xFF byte. The first byte of each picks
// the code (bits 0-6: the codes below, past the end one the wrapper does not
// name) and whether the level is null (bit 7); the rest of it is the level text.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/EventLoop.h"
#include "engine/NativeExtension.h"
#include "fuzz/FuzzInput.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sim/PlayGamesService.h"

namespace {

using nativeextensions::gpg::NuvolaneGPG;
using nativeextensions::gpg::events::GoogleGamesEvent;

constexpr std::array<const char*, 24> kCodes = {
    GoogleGamesEvent::SIGN_IN_SUCCEEDED,
    GoogleGamesEvent::SIGN_IN_FAILED,
    GoogleGamesEvent::SIGNED_OUT,
    GoogleGamesEvent::INCREMENT_ACHIEVEMENT_SUCCEEDED,
    GoogleGamesEvent::INCREMENT_ACHIEVEMENT_FAILED,
    GoogleGamesEvent::SET_ACHIEVEMENT_STEPS_SUCCEEDED,
    GoogleGamesEvent::SET_ACHIEVEMENT_STEPS_FAILED,
    GoogleGamesEvent::REVEAL_ACHIEVEMENT_SUCCEEDED,
    GoogleGamesEvent::REVEAL_ACHIEVEMENT_FAILED,
    GoogleGamesEvent::UNLOCK_ACHIEVEMENT_SUCCEEDED,
    GoogleGamesEvent::UNLOCK_ACHIEVEMENT_FAILED,
    GoogleGamesEvent::LOAD_ACHIEVEMENTS_SUCCEEDED,
    GoogleGamesEvent::LOAD_ACHIEVEMENTS_FAILED,
    GoogleGamesEvent::ACHIEVEMENTS_VIEW_DISMISSED,
    GoogleGamesEvent::SUBMIT_SCORE_SUCCEEDED,
    GoogleGamesEvent::SUBMIT_SCORE_FAILED,
    GoogleGamesEvent::LOAD_SCORES_SUCCEEDED,
    GoogleGamesEvent::LOAD_SCORES_FAILED,
    GoogleGamesEvent::LOAD_LEADERBOARD_METADATA_SUCCEEDED,
    GoogleGamesEvent::LOAD_LEADERBOARD_METADATA_FAILED,
    GoogleGamesEvent::LEADERBOARD_VIEW_DISMISSED,
    GoogleGamesEvent::LOAD_AUTH_TOKEN_SUCCEEDED,
    GoogleGamesEvent::LOAD_AUTH_TOKEN_FAILED,
    "ALL_LEADERBOARDS_VIEW_DISMISSED",
};

// What a listener reads of an event.
void readEvent(engine::Event& e) {
    auto* g = dynamic_cast<GoogleGamesEvent*>(&e);
    if (g == nullptr)
        return;
    (void)g->toString();
    (void)g->clone();
    std::size_t n = 0;
    if (g->achievements)
        n += g->achievements->size();
    if (g->leaderboards)
        n += g->leaderboards->size();
    if (g->scores)
        n += g->scores->size();
    (void)n;
}

struct Device {
    engine::EventLoop loop;
    Device() {
        loop.setTraceSink([](std::string_view) {});
        sim::PlayGamesService::Config config;
        config.signedIn = true;
        sim::PlayGamesService::install(config);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Device device;
    nativeextensions::resetClassWideState();
    nativeextensions::sdk::Nuvolane::setDeviceMaker("Android");
    auto games = NuvolaneGPG::create(false, false, [](const std::string&) {});
    for (const char* code : kCodes)
        games->addListener(code, engine::ListenerKey::tagged(&device, 1), readEvent);
    sim::PlayGamesService* service = sim::PlayGamesService::live();
    if (service == nullptr)
        return 0;
    fuzz::FuzzInput input(data, size);
    for (std::string_view part : input.parts('\xff', 8)) {
        fuzz::FuzzInput status(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        const std::uint8_t pick = status.byte();
        const std::size_t index = pick & 0x7f;
        std::string code = index < kCodes.size() ? kCodes[index] : "OTHER_" + std::to_string(index);
        std::optional<std::string> level;
        if ((pick & 0x80) == 0)
            level = std::string(status.rest());
        service->raise(std::move(code), std::move(level));
        device.loop.deliverNotices();
    }
    service->clearCalls();
    // Class-wide objects go before the loop and the native side they reach.
    nativeextensions::resetClassWideState();
    return 0;
}

// Feeds runner scripts, line by line, to the script parser and runs what
// parses on a live simulated phone with the whole game, as game77 does. Bad
// lines, commands that cannot be carried out and failed expectations are the
// script's errors: the run goes on with the next line, as at the prompt. A
// first line "# Options: --platform ios" (or desktop) picks the device.
// Each input may pass at most kFrameBudget frames, so that each run is quick.
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Transcript.h"
#include "game/PhisicConstants.h"
#include "game/game77.h"
#include "sim/World.h"

namespace {

constexpr int kFrameBudget = 1000;
constexpr int kLineBudget = 200;

sim::World::Platform platformOf(std::string_view firstLine) {
    if (firstLine.rfind("# Options:", 0) != 0)
        return sim::World::Platform::Android;
    if (firstLine.find("--platform ios") != std::string_view::npos)
        return sim::World::Platform::IOS;
    if (firstLine.find("--platform desktop") != std::string_view::npos)
        return sim::World::Platform::Desktop;
    return sim::World::Platform::Android;
}

// Frames the command passes (wait and hold; the others pass none).
int framesOf(const app::Command& c) {
    using K = app::Command::Kind;
    return c.kind == K::Wait || c.kind == K::Hold ? c.frames : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    sim::World::Options options;
    options.platform = platformOf(text.substr(0, text.find('\n')));
    sim::World world(options);
    world.loop().setTraceSink([](std::string_view) {});
    app::Transcript transcript(world, nullptr);
    auto game = game::game77::create();
    transcript.setRoot(game);
    transcript.poll();
    app::ScriptRunner runner(world, transcript, game);

    int framesLeft = kFrameBudget;
    int lineNumber = 0;
    std::string_view left = text;
    while (!left.empty() && lineNumber < kLineBudget) {
        const auto end = left.find('\n');
        const std::string_view line = left.substr(0, end);
        left = end == std::string_view::npos ? std::string_view() : left.substr(end + 1);
        ++lineNumber;
        std::optional<app::Command> command;
        try {
            command = app::parseLine(line, lineNumber);
        } catch (const app::ScriptError&) {
            continue;
        }
        if (!command)
            continue;
        const int frames = framesOf(*command);
        if (frames < 0 || frames > framesLeft)
            break;
        framesLeft -= frames;
        try {
            runner.run(*command);
        } catch (const app::ScriptError&) {
        } catch (const app::ExpectationFailed&) {
        }
    }

    // However the run went, the total is the sum of the best scores.
    const auto& hi = game::PhisicConstants::HI_SCORES;
    if (game::PhisicConstants::SUM_SCORES != std::accumulate(hi.begin(), hi.end(), 0))
        std::abort();
    if (auto* parent = game->parent())
        parent->removeChild(game);
    game.reset();
    return 0;
}

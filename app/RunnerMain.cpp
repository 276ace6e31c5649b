#include "app/RunnerMain.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/RunnerOptions.h"
#include "app/Script.h"
#include "app/ScriptReader.h"
#include "app/ScriptRunner.h"
#include "app/Transcript.h"
#include "engine/InputQuote.h"
#include "game/game77.h"
#include "sim/World.h"

namespace app {

using engine::InputQuote;

int RunnerMain::run(int argc, const char* const* argv, std::istream& in, bool terminal,
                    std::ostream& out, std::ostream& err, const char* inFile) {
    int exitCode = 0;
    auto options = parseRunnerOptions(argc, argv, exitCode, out, err);
    if (!options)
        return exitCode;

    std::ifstream scriptFile;
    if (options->script) {
        std::error_code ec;
        if (std::filesystem::is_directory(*options->script, ec)) {
            err << "game77: the script " << InputQuote::quoted(*options->script)
                << " is a directory\n";
            return kBadInput;
        }
        scriptFile.open(*options->script);
        if (!scriptFile) {
            err << "game77: cannot read the script " << InputQuote::quoted(*options->script)
                << '\n';
            return kBadInput;
        }
    }
    ScriptReader reader(options->script ? scriptFile : in);
    // A script's first line may name its options, wherever the script comes
    // from; a person at the prompt names them on the command line.
    const bool prompt = !options->script && terminal;
    if (!prompt) {
        const std::string source =
            options->script ? InputQuote::quoted(*options->script) : "standard input";
        options = parseRunnerOptions(argc, argv, reader.firstLine(), source, exitCode, out, err);
        if (!options)
            return exitCode;
    }

    std::ofstream transcriptFile;
    std::ostream* sink = &out;
    if (options->transcript) {
        // Opening the transcript empties its file: were it the script, the script
        // would be lost and the run would read its own transcript as its lines.
        std::error_code ec;
        const char* read = options->script ? options->script->c_str() : inFile;
        if (read != nullptr && std::filesystem::equivalent(read, *options->transcript, ec)) {
            err << "game77: the transcript " << InputQuote::quoted(*options->transcript)
                << " is the script; it would be written over\n";
            return kBadInput;
        }
        transcriptFile.open(*options->transcript);
        if (!transcriptFile) {
            err << "game77: cannot write the transcript to "
                << InputQuote::quoted(*options->transcript) << '\n';
            return kBadInput;
        }
        sink = &transcriptFile;
    }
    if (options->quiet)
        sink = nullptr;

    const std::string folder =
        options->world.saveFolder ? options->world.saveFolder->string() : "(memory)";
    int status = 0;
    int failedSaves = 0;
    // A run reads nothing back from the simulated native sides: were they to
    // keep every call, a long script's memory would grow with its length.
    options->world.sdk.keepRecords = false;
    options->world.playGames.keepRecords = false;
    options->world.gameCenter.keepRecords = false;
    try {
        sim::World world(options->world);
        Transcript transcript(world, sink);
        transcript.setOnly(options->only);
        // One warning at the first failed save; the end line counts them all.
        transcript.setSaveFailureObserver([&](const std::string& slot, const std::string& reason) {
            if (transcript.failedSaves() == 1)
                err << "game77: warning: the save of " << slot << " in "
                    << InputQuote::quoted(folder) << " failed: " << InputQuote::bounded(reason)
                    << " (progress is not kept; later failures are counted at the end)\n";
        });
        auto game = game::game77::create();
        // The game goes before the world it runs in.
        struct Teardown {
            std::shared_ptr<game::game77>& game;
            ~Teardown() {
                if (auto* parent = game->parent())
                    parent->removeChild(game);
                game.reset();
            }
        } teardown{game};
        transcript.setRoot(game);
        transcript.poll();
        ScriptRunner runner(world, transcript, game);
        // Why the run stopped before the script's end, for the end line.
        std::string stopped;
        int failedChecks = 0;
        try {
            if (prompt) {
                failedChecks = runner.interactive(in, out);
            } else {
                runner.runAll(reader);
            }
        } catch (const ExpectationFailed& e) {
            stopped = e.what();
            status = kExpectationFailed;
        } catch (const ScriptError& e) {
            stopped = e.what();
            status = kBadInput;
        } catch (const std::exception& e) {
            stopped = e.what();
            status = kBadInput;
        }
        const std::string checks =
            std::to_string(failedChecks) +
            (failedChecks == 1 ? " expectation failed" : " expectations failed");
        // Every transcript ends with its end line, saying why the run stopped.
        std::string end = "end";
        if (!stopped.empty())
            end += "    stopped by " + stopped;
        if (failedChecks > 0)
            end += "    " + checks;
        if (transcript.failedSaves() > 0)
            end += "    " + std::to_string(transcript.failedSaves()) + " of " +
                   std::to_string(transcript.failedSaves() + transcript.saves()) + " saves failed";
        transcript.line(end);
        if (!stopped.empty())
            err << "game77: " << stopped << '\n';
        if (failedChecks > 0) {
            err << "game77: " << checks << '\n';
            status = kExpectationFailed;
        }
        if (options->quiet && status == 0)
            out << "game77: the script ran to its end\n";
        failedSaves = transcript.failedSaves();
        // Bytes that were not a slot were kept; the player may want them back.
        for (const auto& [slot, aside] : world.storageBackend().keptAside())
            err << "game77: what was stored as " << slot << " in " << InputQuote::quoted(folder)
                << " is not a slot; it is kept as " << InputQuote::quoted(aside)
                << " and the game started on a new one\n";
    } catch (const std::exception& e) {
        err << "game77: " << e.what() << '\n';
        status = kBadInput;
    }
    if (failedSaves > 0) {
        err << "game77: " << failedSaves << (failedSaves == 1 ? " save" : " saves") << " failed in "
            << InputQuote::quoted(folder) << '\n';
        // A lost save is what matters most then: an expectation that failed
        // after it may only tell of the progress that was not kept.
        if (status == 0 || status == kExpectationFailed)
            status = kSaveFailed;
    }
    // A transcript that did not reach its file is a failed run too.
    if (sink != nullptr) {
        sink->flush();
        if (!*sink) {
            err << "game77: the transcript could not be written"
                << (options->transcript ? " to " + InputQuote::quoted(*options->transcript) : "")
                << '\n';
            if (status == 0)
                status = kBadInput;
        }
    }
    return status;
}

}  // namespace app

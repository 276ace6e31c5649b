// game77: the game on a simulated phone, driven by a script or at a prompt.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "app/RunnerOptions.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Transcript.h"
#include "game/game77.h"
#include "sim/World.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::parseRunnerOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    std::ofstream transcriptFile;
    std::ostream* out = &std::cout;
    if (options->transcript) {
        transcriptFile.open(*options->transcript);
        if (!transcriptFile) {
            std::cerr << "game77: cannot write the transcript to " << *options->transcript << '\n';
            return 2;
        }
        out = &transcriptFile;
    }
    if (options->quiet) out = nullptr;

    std::ifstream scriptFile;
    if (options->script) {
        scriptFile.open(*options->script);
        if (!scriptFile) {
            std::cerr << "game77: cannot read the script " << *options->script << '\n';
            return 2;
        }
    }

    try {
        sim::World world(options->world);
        app::Transcript transcript(world, out);
        auto game = game::game77::create();
        // The game goes before the world it runs in.
        struct Teardown {
            std::shared_ptr<game::game77>& game;
            ~Teardown() {
                if (auto* parent = game->parent()) parent->removeChild(game);
                game.reset();
            }
        } teardown{game};
        transcript.setRoot(game);
        transcript.poll();
        app::ScriptRunner runner(world, transcript, game);
        if (options->script) {
            runner.runAll(scriptFile);
        } else if (isatty(STDIN_FILENO)) {
            runner.interactive(std::cin, std::cout);
        } else {
            runner.runAll(std::cin);
        }
        transcript.line("end");
        if (options->quiet) std::cout << "game77: the script ran to its end\n";
    } catch (const app::ExpectationFailed& e) {
        std::cerr << "game77: " << e.what() << '\n';
        return 1;
    } catch (const app::ScriptError& e) {
        std::cerr << "game77: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "game77: " << e.what() << '\n';
        return 2;
    }
    return 0;
}

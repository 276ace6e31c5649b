#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/ObjectPaths.h"
#include "app/Script.h"
#include "app/ScriptReader.h"
#include "app/Transcript.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Json.h"
#include "sim/World.h"

namespace app {

// An `expect` line that did not hold.
class ExpectationFailed : public std::runtime_error {
public:
    ExpectationFailed(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// Runs runner scripts against a world and the game's root. Input goes through the
// engine's driver, so a press that hit-testing would deliver elsewhere is an error
// of the script; every frame is polled for the transcript.
class ScriptRunner {
public:
    ScriptRunner(sim::World& world, Transcript& transcript,
                 std::shared_ptr<engine::DisplayObjectContainer> root);

    // Runs one command. Throws ScriptError for a command that cannot be carried
    // out (an unknown or ambiguous path, a press that would land elsewhere) and
    // ExpectationFailed for an expectation that does not hold.
    void run(const Command& c);
    // Parses and runs every line of a script; the first error ends the run.
    void runAll(std::istream& in);
    void runAll(ScriptReader& reader);
    // Reads commands at a prompt until the end of input or a line "quit" or
    // "exit"; errors are reported and the session goes on. Answers how many
    // expectations failed.
    int interactive(std::istream& in, std::ostream& prompt);

    // The snapshot that `dump` prints: every game field, each layer's clips with
    // symbol and frame, the playing sounds and the save slot.
    engine::json::Value snapshot() const;
    // The snapshot that `dump PATH` prints: the object and everything under it,
    // each with its name, symbol, frame and text.
    engine::json::Value snapshot(const engine::DisplayObject& o) const;

    const ObjectPaths& paths() const { return paths_; }

private:
    // What an expectation found.
    struct Outcome {
        bool holds = false;
        std::string actual;  // for the failure message
    };

    void step(int frames);
    void pressAt(const Target& t, int line);
    Outcome check(const Command& c) const;
    void expect(const Command& c);
    void waitUntil(const Command& c);
    void status(const Command& c);
    void device(const Command& c);

    sim::World& world_;
    Transcript& transcript_;
    std::shared_ptr<engine::DisplayObjectContainer> root_;
    ObjectPaths paths_;
    engine::Point lastPress_;
};

}  // namespace app

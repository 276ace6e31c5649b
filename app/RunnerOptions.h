#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/World.h"

namespace app {

// What the runner was asked to do.
struct RunnerOptions {
    sim::World::Options world;
    // nullopt: standard input (a prompt when it is a terminal).
    std::optional<std::string> script;
    // nullopt: standard output.
    std::optional<std::string> transcript;
    bool quiet = false;
};

// Parses the command line. Answers nullopt after printing help or an error;
// `exitCode` then holds the status to end with.
std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, int& exitCode);

}  // namespace app

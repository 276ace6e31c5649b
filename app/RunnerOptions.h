#pragma once

#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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
    // Kinds of transcript line written (empty: all); see Transcript::kinds().
    std::set<std::string> only;
};

// Parses the command line alone. Answers nullopt after writing the help to `out`
// or an error to `err`; `exitCode` then holds the status to end with.
std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, int& exitCode,
                                                std::ostream& out, std::ostream& err);

// Parses the command line over a script's options line: its first line as read
// (one that is no options line adds nothing; one that nearly is one is told on
// `err`). The line's words are read on their own, and each of their errors names
// the line, by `source` (the script, as messages name it), and its own word; it
// may not name files or ask for the help. The command line's options win.
std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv,
                                                const std::string& firstLine,
                                                const std::string& source, int& exitCode,
                                                std::ostream& out, std::ostream& err);

// The options that a script's first line names ("# Options: --platform ios"),
// none when it names none.
std::vector<std::string> scriptOptions(const std::string& firstLine);
// Whether a line is nearly an options line, and so likely meant as one
// ("#Options:", "# options:", "# Options :").
bool nearlyOptionsLine(std::string_view line);

}  // namespace app

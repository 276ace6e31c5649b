#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A bad script line; names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// What a command acts on: a path of instance names ("btn_setngs.sound1"),
// optionally on one layer ("2:returnmain"), or a stage point ("@640,360").
struct Target {
    int layer = 0;  // 0: anywhere under the game
    std::string path;
    std::optional<double> x, y;
    bool isPoint() const { return x.has_value(); }
    std::string text() const;
};

// One parsed line of a runner script.
struct Command {
    enum class Kind {
        Wait,        // wait N
        Press,       // press T
        Release,     // release
        Move,        // move DX DY   (relative to the last press)
        Tap,         // tap T
        Hold,        // hold T N
        Drag,        // drag T DX DY
        Key,         // key back
        Deactivate,  // deactivate
        Activate,    // activate
        Dump,        // dump
        Expect,      // expect NAME OP VALUE | expect frame PATH OP N | exists PATH | analytics EVENT
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;  // the line as written
    Target target;
    int frames = 0;
    double dx = 0, dy = 0;
    std::string key;
    // expect
    std::string subject;  // "field", "frame", "exists", "analytics"
    std::string name;     // field name, path or event name
    std::string op;       // = != < <= > >=
    std::string value;    // as written
};

// Parses one line; nullopt for a blank line or a # comment. Throws ScriptError.
std::optional<Command> parseLine(std::string_view text, int lineNumber);

}  // namespace app

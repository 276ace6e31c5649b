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
    // The message without its line.
    const std::string& detail() const { return detail_; }

private:
    int line_;
    std::string detail_;
};

// A path that names no object. A script error of its own kind, because
// `wait until` waits for such an object to come instead of failing.
class NoSuchObject : public ScriptError {
public:
    using ScriptError::ScriptError;
};

// What a command acts on: a path of instance names ("btn_setngs.sound1"), whose
// first name may be an alias of a root the game makes ("%between.next"),
// optionally on one layer ("2:returnmain"), or a stage point ("@640,360").
struct Target {
    int layer = 0;  // 0: anywhere under the game
    std::string path;
    std::optional<double> x, y;
    bool isPoint() const { return x.has_value(); }
    std::string text() const;
};

// What an expectation (`expect` or `wait until`) checks.
enum class Subject {
    Field,      // expect NAME OP VALUE: a game field
    Frame,      // expect frame PATH OP N
    Exists,     // expect exists PATH [= true|false]
    Analytics,  // expect analytics EVENT OP N
    Event,      // expect event TYPE OP N
    Playing,    // expect playing SYMBOL OP N
    Volume,     // expect volume SYMBOL OP V
    Links,      // expect links OP N
    Link,       // expect link "URL"
    Saves,      // expect saves OP N
    Save,       // expect save KEY OP VALUE
    Text,       // expect text PATH OP "TEXT"
    Trace,      // expect trace "TEXT"
};

// The subject's word in a line and in the transcript ("frame"); "field" for a field.
std::string_view subjectName(Subject s);

// One parsed line of a runner script.
struct Command {
    enum class Kind {
        Wait,        // wait N
        WaitUntil,   // wait until CHECK max N   (CHECK: any expect form)
        Press,       // press T
        Release,     // release
        Move,        // move DX DY   (relative to the last press)
        Tap,         // tap T
        Hold,        // hold T N
        Drag,        // drag T DX DY
        Key,         // key back
        Deactivate,  // deactivate
        Activate,    // activate
        Dump,        // dump [PATH]
        Expect,      // expect ... (see `subject`)
        Status,      // status sdk|gpg CODE [LEVEL]
        // A change of the simulated device during the run, by `key`:
        //   date TIME | config KEY JSON | play-games sign-in ANSWER |
        //   play-games fail|succeed REQUEST | play-games sign-out |
        //   game-center REQUEST ANSWER
        Device,
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;  // the line as written
    Target target;       // press, tap, hold, drag, dump PATH, and expect's PATH
    bool hasTarget = false;
    int frames = 0;  // wait, hold, and wait until's most frames
    double dx = 0, dy = 0;
    // key: "back"; status: "sdk" or "gpg"; device: date, config, play-games or
    // game-center (then `name` and `value` hold its words)
    std::string key;
    // expect and wait until: what is checked
    Subject subject = Subject::Field;
    std::string name;     // field name, path, event, symbol, save key or URL
    std::string op;       // = != < <= > >=
    std::string value;    // as written (without its quotes)
    bool quoted = false;  // the value was written in double quotes: compared as text
    // status: the code's name and its level (the rest of the line as written);
    // config: the value's JSON as written
    std::optional<std::string> level;
};

// The most frames one line may wait, hold or wait for: ten minutes of play.
inline constexpr int kMaxFrames = 30000;

// Parses one line; nullopt for a blank line or a # comment. Throws ScriptError.
std::optional<Command> parseLine(std::string_view text, int lineNumber);

// The text of an expectation as the transcript and messages show it:
// "frame 2:next = 3", "link \"https://...\"".
std::string describeCheck(const Command& c);

}  // namespace app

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

// One parsed line of a runner script. Each field holds one thing; a field that
// the line's kind does not use keeps its default.
struct Command {
    enum class Kind {
        Wait,              // wait N
        WaitUntil,         // wait until CHECK max N   (CHECK: any expect form)
        Press,             // press T
        Release,           // release
        Move,              // move DX DY   (relative to the last press)
        Tap,               // tap T
        Hold,              // hold T N
        Drag,              // drag T DX DY
        Key,               // key back
        Deactivate,        // deactivate
        Activate,          // activate
        Dump,              // dump [PATH]
        Expect,            // expect ... (see `subject`)
        Status,            // status sdk|gpg CODE [LEVEL]
        Date,              // date TIME
        Config,            // config KEY JSON
        PlayGamesSignIn,   // play-games sign-in ANSWER
        PlayGamesFail,     // play-games fail REQUEST
        PlayGamesSucceed,  // play-games succeed REQUEST
        PlayGamesSignOut,  // play-games sign-out
        GameCenter,        // game-center REQUEST ANSWER
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;  // the line as written
    Target target;       // press, tap, hold, drag, dump PATH, and a check's PATH
    bool hasTarget = false;
    int frames = 0;  // wait, hold, and wait until's most frames
    double dx = 0, dy = 0;

    // expect and wait until: what is checked and how.
    Subject subject = Subject::Field;
    std::string name;  // what the check is about: field, path, event, symbol, save key, URL or text
    std::string op;    // = != < <= > >=; empty for link and trace
    std::string value;    // as written (without its quotes); empty for link and trace
    bool quoted = false;  // the value was written in double quotes: compared as text

    // status
    std::string extension;             // sdk or gpg
    std::string code;                  // the status code's name
    std::optional<std::string> level;  // the rest of the line as written, if any

    std::string date;        // date: the time as written
    std::string configKey;   // config: the remote value's key
    std::string configJson;  // config: its JSON as written
    std::string request;     // play-games fail|succeed, game-center: the request's name
    std::string answer;      // play-games sign-in, game-center: how it answers
};

// The most frames one line may wait, hold or wait for: ten minutes of play.
inline constexpr int kMaxFrames = 30000;

// Parses one line; nullopt for a blank line or a # comment. Throws ScriptError.
std::optional<Command> parseLine(std::string_view text, int lineNumber);

// The verbs a line may start with, in the order the help lists them.
std::vector<std::string> scriptVerbs();
// The words that name what an expectation checks ("frame"), a game field's none.
std::vector<std::string> checkWords();
// Every form of a line and of a check with what it does, one a line, for the help.
std::string scriptHelp();

// The text of an expectation as the transcript and messages show it:
// "frame 2:next = 3", "link \"https://...\"".
std::string describeCheck(const Command& c);
// Whether the check is about a save key whose value is a secret (SecretMask::hidesValue):
// its value, and what is stored, are then shown as SecretMask::MASK.
bool expectsSecret(const Command& c);

// A text as a script writes it, bounded and escaped for a message: "say \"hi\"".
std::string scriptText(std::string_view text);

}  // namespace app

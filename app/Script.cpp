/*
 * Turns the text of a script line into a Command and builds the script part of the help from the
 * same two tables. parseLine picks a row of kLines by the first one or two words, splits the line
 * the way that row asks, checks its word count and hands it to the row's parse function, which
 * fills the Command. Both "expect" and "wait until" pass their check on to parseCheck, which works
 * from kChecks in the same manner. What is wrong with a line leaves as a ScriptError with its
 * number. Nothing is kept from one line to the next, and describeCheck later turns a parsed check
 * back into text for messages.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/DeviceChoices.h"
#include "app/NearestName.h"
#include "app/ObjectPaths.h"
#include "engine/InputQuote.h"
#include "engine/Json.h"
#include "engine/SecretMask.h"
#include "sim/World.h"

namespace app {

using engine::InputQuote;

// The message carries the line number in front, while line_ and detail_ keep the two parts
// separately, so that nobody has to cut them out of what().
ScriptError::ScriptError(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": " + what),
      line_(line),
      detail_(what) {}

// Writes a target in the form that target() reads: "@X,Y" for a point, "2:returnmain" with a
// layer, the bare path without one. Layer 0 means that no layer was named.
std::string Target::text() const {
    if (isPoint()) {
        // The stream's default precision is six significant digits, so a point given as
        // @1234.567,8 is shown as @1234.57,8.
        std::ostringstream s;
        s << '@' << *x << ',' << *y;
        return s.str();
    }
    return layer > 0 ? std::to_string(layer) + ":" + path : path;
}

namespace {

// A word of a line; a word that starts with a double quote runs to the next
// unescaped one (\" and \\ inside) and may hold spaces.
struct Word {
    std::string text;
    // Kept because the quotes themselves are gone from the text: a quoted "max" or "=" must not
    // pass for the keyword or the operator, and a quoted value is no number.
    bool quoted = false;
};

// A '\r' counts as a blank, so one left at the end of a line does not become part of its last
// word.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into words and takes the quotes and escapes off the quoted ones: text a.b = "x y"
// gives four words, the last being x y with its quoted mark set. A pair of quotes with nothing
// between them still gives a word, with empty text.
std::vector<Word> words(std::string_view text, int line) {
    std::vector<Word> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        Word w;
        if (text[i] == '"') {
            w.quoted = true;
            // The position of the opening quote, so that the error can show the unclosed text from
            // there on.
            const std::size_t start = i++;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes nothing but a quote or another backslash; before any other
                // character it stays in the text, so \n is two characters here.
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\'))
                    c = text[i++];
                w.text += c;
            }
            if (!closed)
                throw ScriptError(line, "the text " +
                                            InputQuote::quotedPart(text, text.substr(start)) +
                                            " has no closing \"");
            // Text glued to a closing quote, as in "a"b, is refused; without this it would quietly
            // become two words.
            if (i < text.size() && !isSpace(text[i]))
                throw ScriptError(line, "a quoted text ends its word");
        } else {
            // A quote inside a word that did not start with one is an ordinary character: a"b is a
            // single unquoted word.
            while (i < text.size() && !isSpace(text[i]))
                w.text += text[i++];
        }
        out.push_back(std::move(w));
    }
    return out;
}

// The text after the first `skip` words, as written (trailing blanks dropped).
std::string restAfter(std::string_view text, int skip) {
    // Quotes mean nothing here, so the count agrees with leadingWords and not with words().
    // Skipping 2 in config k {"a": 1} leaves {"a": 1}; a line with no more than the skipped words
    // leaves an empty string.
    std::size_t i = 0;
    for (int n = 0; n < skip; ++n) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        while (i < text.size() && !isSpace(text[i]))
            ++i;
    }
    while (i < text.size() && isSpace(text[i]))
        ++i;
    std::size_t end = text.size();
    while (end > i && isSpace(text[end - 1]))
        --end;
    return std::string(text.substr(i, end - i));
}

// The first `n` words split at blanks only.
std::vector<std::string> leadingWords(std::string_view text, int n) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (static_cast<int>(out.size()) < n) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        // The line may run out before n words are found, so callers look at the size before they
        // index the result.
        if (i == text.size())
            break;
        const std::size_t start = i;
        while (i < text.size() && !isSpace(text[i]))
            ++i;
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

// Reads a whole word as a number, independent of the locale. The end must be the word's end, which
// refuses 1.5x, and an empty word fails as well; from_chars does accept inf and nan, hence the
// isfinite test.
double number(const std::string& w, int line, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size() || !std::isfinite(v))
        throw ScriptError(
            line, std::string(what) + " must be a finite number, not " + InputQuote::quoted(w));
    return v;
}

// Like number(), but for whole numbers. A value beyond int is reported by from_chars as out of
// range, so 2147483648 is refused and does not wrap, and -1 reads well but fails the test for
// being negative.
int count(const std::string& w, int line, const char* what) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size() || v < 0)
        throw ScriptError(line, std::string(what) + " must be a whole number of 0 or more, not " +
                                    InputQuote::quoted(w));
    return v;
}

// The frame counts of wait, wait until and hold all come through here, so one limit holds for the
// three of them.
int frames(const std::string& w, int line, const char* what) {
    const int n = count(w, line, what);
    if (n > kMaxFrames)
        throw ScriptError(line, std::string(what) + " is at most " + std::to_string(kMaxFrames) +
                                    " frames, not " + InputQuote::quoted(w));
    return n;
}

// Reads T, the notation of a place. A leading @ decides for a point before any colon is looked
// for; otherwise 2:returnmain.a becomes layer 2 and path returnmain.a. Only the notation is
// checked, not whether such an object exists.
Target target(const std::string& w, int line) {
    Target t;
    if (!w.empty() && w[0] == '@') {
        auto comma = w.find(',');
        if (comma == std::string::npos)
            throw ScriptError(line, "a point is written @X,Y");
        // The cut is at the first comma, so @1,2,3 leaves "2,3" for Y, and @5, leaves an empty
        // word; number() refuses both.
        t.x = number(w.substr(1, comma - 1), line, "X");
        t.y = number(w.substr(comma + 1), line, "Y");
        return t;
    }
    std::string path = w;
    if (auto colon = w.find(':'); colon != std::string::npos) {
        const std::string layer = w.substr(0, colon);
        // Comparing the whole prefix refuses 12 and an empty layer too, and leaves a single digit
        // for the next step: '2' - '0' is 2.
        if (layer != "1" && layer != "2" && layer != "3")
            throw ScriptError(line, "the layer is 1, 2 or 3, not " + InputQuote::quoted(layer));
        t.layer = layer[0] - '0';
        path = w.substr(colon + 1);
    }
    // Each part between dots must have a name, which rules out .a, a. and a..b; the test for an
    // empty path comes first because front() and back() need a character.
    if (path.empty() || path.front() == '.' || path.back() == '.' ||
        path.find("..") != std::string::npos)
        throw ScriptError(line, InputQuote::quoted(w) + " is not an instance path");
    // An alias may stand at the start of a path only as a whole first part: %menu.btn is looked up
    // as %menu. A % further along the path is not examined here.
    if (path.front() == '%') {
        const std::string alias = path.substr(0, path.find('.'));
        const auto& known = ObjectPaths::aliases();
        if (std::find(known.begin(), known.end(), alias) == known.end()) {
            std::string list;
            for (const auto& a : known)
                list += (list.empty() ? "" : ", ") + a;
            throw ScriptError(line, InputQuote::quoted(alias) + " is not an alias (" + list + ")");
        }
    }
    t.path = path;
    return t;
}

bool isOp(const std::string& s) {
    return s == "=" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

// Takes the operator and the value over into c as text, with the value's quoted mark. A quoted
// operator is refused even when its text is a valid one. On a throw c is left half filled, which
// does no harm since parseLine drops its Command then.
void setOp(Command& c, const Word& op, const Word& value, int line) {
    c.op = op.text;
    c.value = value.text;
    c.quoted = value.quoted;
    if (op.quoted || !isOp(c.op))
        throw ScriptError(line, InputQuote::quoted(c.op) + " is not one of = != < <= > >=");
}

// Checks the value that setOp stored, so it must run after it. The number read is discarded and
// c.value stays text.
void needsNumber(const Command& c, int line) {
    if (c.quoted)
        throw ScriptError(line, "the value must be a number, not a text");
    number(c.value, line, "the value");
}

// What an expectation may check: the word that names it (a game field has none),
// the words after that word, and what it checks, for the usage and the help.
struct CheckForm {
    Subject subject;
    std::string_view word;
    std::string_view arguments;
    std::string_view does;
    std::size_t words;  // with the subject's word; 0: the parser counts them
};

// The field row must stay first: checkForm, checkFormOf and the bare "expect" error all fall back
// on it. The last column counts the subject's word as well, so frame PATH OP N is 4 and links OP N
// is 3. A new row also needs a branch in parseCheck that fits its layout, and one in describeCheck
// if the default does not print it.
constexpr CheckForm kChecks[] = {
    {Subject::Field, "", "NAME OP VALUE", "a game field (OPENED_LEVELS, HI_SCORES[0])", 3},
    {Subject::Frame, "frame", "PATH OP N", "a clip's current frame", 4},
    {Subject::Exists, "exists", "PATH [= true|false]", "whether the path names an object now", 0},
    {Subject::Text, "text", "PATH OP \"TEXT\"", "a text field's text", 4},
    {Subject::Analytics, "analytics", "EVENT OP N", "analytics events of that name sent", 4},
    {Subject::Event, "event", "TYPE OP N", "game events of that type dispatched (Win, ...)", 4},
    {Subject::Playing, "playing", "SYMBOL OP N", "channels playing that sound now", 4},
    {Subject::Volume, "volume", "SYMBOL OP V", "what is heard of the sound's newest channel", 4},
    {Subject::Links, "links", "OP N", "links opened", 3},
    {Subject::Link, "link", "\"URL\"", "that URL was opened at least once", 2},
    {Subject::Saves, "saves", "OP N", "saves written", 3},
    {Subject::Save, "save", "KEY OP VALUE", "a value of the save slot as stored (info[0])", 4},
    {Subject::Trace, "trace", "\"TEXT\"", "a trace line containing TEXT was written", 2},
};

const CheckForm& checkForm(Subject s) {
    for (const auto& f : kChecks)
        if (f.subject == s)
            return f;
    return kChecks[0];
}

// The field row has no word of its own, so it yields "usage: expect NAME OP VALUE" where another
// yields "usage: expect frame PATH OP N".
std::string checkUsage(const CheckForm& f) {
    return "usage: expect " + (f.word.empty() ? "" : std::string(f.word) + " ") +
           std::string(f.arguments);
}

// The subject an expectation's first word names; a game field for any other word.
const CheckForm& checkFormOf(const Word& first) {
    // A quoted first word names no subject and ends up as a game field, which parseCheck then
    // refuses for its quotes. Subject words win over fields, so a game field spelled like one of
    // them cannot be checked by its plain name.
    if (!first.quoted)
        for (const auto& f : kChecks)
            if (!f.word.empty() && f.word == first.text)
                return f;
    return kChecks[0];
}

// An expectation's words (after "expect", or between "wait until" and "max").
void parseCheck(const std::vector<Word>& w, Command& c, int line) {
    using S = Subject;
    // An empty list is read as the field form, whose count of three words then refuses it before
    // w[0] is used below.
    const CheckForm& form = w.empty() ? kChecks[0] : checkFormOf(w[0]);
    c.subject = form.subject;
    const S s = c.subject;
    // The branches below index w without further tests on the strength of this count; exists has
    // the count 0 since its comparison is optional, and counts for itself.
    if (form.words != 0 && w.size() != form.words)
        throw ScriptError(line, checkUsage(form));
    if (s == S::Exists) {
        if (w.size() != 2 && w.size() != 4)
            throw ScriptError(line, checkUsage(form));
        // exists PATH is short for exists PATH = true, so what runs the check finds an operator
        // and a value in either case.
        c.name = w[1].text;
        c.op = "=";
        c.value = "true";
        if (w.size() == 4) {
            setOp(c, w[2], w[3], line);
            if (c.value != "true" && c.value != "false")
                throw ScriptError(line, "exists is true or false");
            // setOp lets the ordering operators through, but true and false have no order to
            // compare by.
            if (c.op != "=" && c.op != "!=")
                throw ScriptError(line, "exists takes = or !=");
        }
    } else if (s == S::Links || s == S::Saves) {
        // These two count something that needs no name, so the operator is already the second word
        // and c.name stays empty.
        setOp(c, w[1], w[2], line);
        needsNumber(c, line);
    } else if (s == S::Link || s == S::Trace) {
        c.name = w[1].text;
    } else if (s == S::Field) {
        if (w[0].quoted)
            throw ScriptError(line, "a game field is named without quotes");
        c.name = w[0].text;
        setOp(c, w[1], w[2], line);
    } else {
        c.name = w[1].text;
        setOp(c, w[2], w[3], line);
        // A save value or a text field may hold any text, so their values are left as they are;
        // the other subjects of this branch are counted or measured.
        if (s != S::Save && s != S::Text)
            needsNumber(c, line);
    }
    // The subjects that look at an object also need their path parsed. It happens last, so a bad
    // operator or value is told before a bad path, and c.name keeps the path as written for
    // describeCheck.
    if (s == S::Exists || s == S::Frame || s == S::Text) {
        c.target = target(c.name, line);
        c.hasTarget = true;
    }
}

// A line as its verb's parser gets it.
struct Line {
    // A view into the text given to parseLine, so the parse functions copy whatever the Command is
    // to keep.
    std::string_view text;
    int number;
    std::vector<Word> words;  // empty for a line taken as written
    std::string usage;        // of the form it was read as
};

// How a form's line is read: as words (quoted texts allowed or not), or as
// written, when a part of it is passed on untouched.
enum class Reading { Words, WordsAndTexts, AsWritten };

// One form of a script line. The parser dispatches from this table and the
// help prints it.
struct LineForm {
    std::string_view verb;
    std::string_view lead;  // the second word that picks this form; empty: any
    std::string_view arguments;
    std::string_view does;
    Command::Kind kind;
    Reading reading;
    // The count includes the verb: hold T N is 3 and key back is 2.
    std::size_t words;  // with verb and lead; 0: the parser counts them
    // Runs after the count was checked, so the parser of a form with a fixed count may index the
    // words directly. One with the count 0 must look at the size first.
    void (*parse)(const Line&, Command&);
};

// For forms whose kind says everything; the word count has already refused anything extra.
void noMore(const Line&, Command&) {}

// The forms that use this have T as their second word. hasTarget tells a target that was read from
// the one a Command starts with.
void pointerTarget(const Line& l, Command& c) {
    c.target = target(l.words[1].text, l.number);
    c.hasTarget = true;
}

// DX stands at index from and DY right after it: 1 for move, 2 for drag, where T comes first.
void offset(const Line& l, std::size_t from, Command& c) {
    c.dx = number(l.words[from].text, l.number, "DX");
    c.dy = number(l.words[from + 1].text, l.number, "DY");
}

void parseWaitUntil(const Line& l, Command& c) {
    const auto& w = l.words;
    // The limit is looked for from the end, so the check in between may have any length. In wait
    // until links > 0 max 50 the words at 2 to 4 are the check. The size is tested first because
    // size() - 2 is unsigned and would wrap on a shorter line.
    if (w.size() < 5 || w[w.size() - 2].text != "max" || w[w.size() - 2].quoted)
        throw ScriptError(l.number, l.usage);
    c.frames = frames(w.back().text, l.number, "N");
    parseCheck(std::vector<Word>(w.begin() + 2, w.end() - 2), c, l.number);
}

void parseStatus(const Line& l, Command& c) {
    // A status level is taken as written, quotes and all.
    auto head = leadingWords(l.text, 3);
    // Past this test the extension is sdk or gpg, the two names that may reach extensionNamed
    // below.
    if (head.size() < 3 || (head[1] != "sdk" && head[1] != "gpg"))
        throw ScriptError(l.number, l.usage);
    c.extension = head[1];
    c.code = head[2];
    const auto& codes = sim::World::statusCodes(sim::World::extensionNamed(c.extension));
    if (std::find(codes.begin(), codes.end(), c.code) == codes.end())
        throw ScriptError(l.number, "no " + c.extension + " status is named " +
                                        InputQuote::quoted(c.code) +
                                        NearestName::hint(c.code, codes));
    // Without a LEVEL nothing is assigned, so a level that was left out differs from one that was
    // written, even as a pair of quotes.
    if (std::string rest = restAfter(l.text, 3); !rest.empty())
        c.level = std::move(rest);
}

void parseConfig(const Line& l, Command& c) {
    // A configuration value is JSON as written.
    auto head = leadingWords(l.text, 2);
    // A key without a value gets the usage here; otherwise it would be reported as bad JSON.
    if (head.size() < 2 || restAfter(l.text, 2).empty())
        throw ScriptError(l.number, l.usage);
    c.configKey = head[1];
    c.configJson = restAfter(l.text, 2);
    std::string error;
    // Parsed just to find an error while the line number is at hand: the result is dropped and the
    // Command carries the JSON text.
    if (!engine::json::tryParse(c.configJson, &error))
        throw ScriptError(
            l.number, "the value of " + InputQuote::quoted(c.configKey) + " is not JSON: " + error);
}

// What a device's check of a value throws is the line's error.
template <class F>
void checked(int line, F f) {
    // Gives a std::invalid_argument the line number and lets other exceptions through. Whatever f
    // returns is dropped, so this serves for checks alone.
    try {
        f();
    } catch (const std::invalid_argument& e) {
        throw ScriptError(line, e.what());
    }
}

// Rows of one verb are told apart by the lead. wait has a row without one, so any second word but
// until is taken for N; play-games has none, so its second word must match a lead. The order of
// the rows is the order in the help and in scriptVerbs. The lambdas capture nothing, which is what
// lets them be plain function pointers in a constexpr table.
constexpr LineForm kLines[] = {
    {"wait", "", "N", "lets N frames pass (50 a second)", Command::Kind::Wait, Reading::Words, 2,
     [](const Line& l, Command& c) { c.frames = frames(l.words[1].text, l.number, "N"); }},
    {"wait", "until", "CHECK max N", "lets frames pass until CHECK (any expect form) holds",
     Command::Kind::WaitUntil, Reading::WordsAndTexts, 0, parseWaitUntil},
    {"press", "", "T", "the pointer goes down on T", Command::Kind::Press, Reading::Words, 2,
     pointerTarget},
    {"release", "", "", "the pointer goes up", Command::Kind::Release, Reading::Words, 1, noMore},
    {"move", "", "DX DY", "the pointer moves, relative to the last press", Command::Kind::Move,
     Reading::Words, 3, [](const Line& l, Command& c) { offset(l, 1, c); }},
    {"tap", "", "T", "press and release at once", Command::Kind::Tap, Reading::Words, 2,
     pointerTarget},
    {"hold", "", "T N", "press, N frames, release", Command::Kind::Hold, Reading::Words, 3,
     [](const Line& l, Command& c) {
         // T is read before N, so a line with both wrong is told about its target.
         pointerTarget(l, c);
         c.frames = frames(l.words[2].text, l.number, "N");
     }},
    {"drag", "", "T DX DY", "press, four moves to the offset, release", Command::Kind::Drag,
     Reading::Words, 4,
     [](const Line& l, Command& c) {
         pointerTarget(l, c);
         offset(l, 2, c);
     }},
    {"key", "back", "", "the Android back key", Command::Kind::Key, Reading::Words, 2, noMore},
    {"deactivate", "", "", "the app goes to the background", Command::Kind::Deactivate,
     Reading::Words, 1, noMore},
    {"activate", "", "", "the app comes back", Command::Kind::Activate, Reading::Words, 1, noMore},
    {"dump", "", "[PATH]", "a JSON snapshot of the game, or of one object", Command::Kind::Dump,
     Reading::Words, 0,
     [](const Line& l, Command& c) {
         // PATH may be left out, so the row has no fixed count and the size is tested here.
         if (l.words.size() > 2)
             throw ScriptError(l.number, l.usage);
         if (l.words.size() == 2) {
             pointerTarget(l, c);
             // target() accepts points as well, which suits the pointer commands but names no
             // object to dump.
             if (c.target.isPoint())
                 throw ScriptError(l.number, "dump takes a path, not a point");
         }
     }},
    {"status", "", "sdk|gpg CODE [LEVEL]", "a status event from a native side (LEVEL as written)",
     Command::Kind::Status, Reading::AsWritten, 0, parseStatus},
    {"date", "", "YYYY-MM-DD[THH:MM[:SS]]", "the device's clock shows this time from now on",
     Command::Kind::Date, Reading::Words, 2,
     [](const Line& l, Command& c) {
         // The date stays text in the Command; parsing it here serves to refuse a bad one with its
         // line number.
         c.date = l.words[1].text;
         checked(l.number, [&] { sim::World::parseLocalTime(c.date); });
     }},
    {"config", "", "KEY JSON", "the SDK fetches a new remote value (JSON as written)",
     Command::Kind::Config, Reading::AsWritten, 0, parseConfig},
    {"play-games", "sign-in", "succeed|fail|cancel", "how play-games sign-ins end from now on",
     Command::Kind::PlayGamesSignIn, Reading::Words, 3,
     [](const Line& l, Command& c) {
         c.answer = l.words[2].text;
         if (!DeviceChoices::playGamesSignIn(c.answer))
             throw ScriptError(l.number, "a sign-in ends succeed, fail or cancel, not " +
                                             InputQuote::quoted(c.answer));
     }},
    {"play-games", "fail", "REQUEST", "a play-games request fails from now on",
     Command::Kind::PlayGamesFail, Reading::Words, 3,
     [](const Line& l, Command& c) {
         c.request = l.words[2].text;
         checked(l.number, [&] { DeviceChoices::checkPlayGamesRequest(c.request); });
     }},
    {"play-games", "succeed", "REQUEST", "a play-games request answers again",
     Command::Kind::PlayGamesSucceed, Reading::Words, 3,
     [](const Line& l, Command& c) {
         c.request = l.words[2].text;
         checked(l.number, [&] { DeviceChoices::checkPlayGamesRequest(c.request); });
     }},
    {"play-games", "sign-out", "", "the player signs out in the service's own screens",
     Command::Kind::PlayGamesSignOut, Reading::Words, 2, noMore},
    {"game-center", "", "REQUEST succeed|fail|none", "how a Game Center request answers",
     Command::Kind::GameCenter, Reading::Words, 3,
     [](const Line& l, Command& c) {
         c.request = l.words[1].text;
         c.answer = l.words[2].text;
         checked(l.number, [&] { DeviceChoices::checkGameCenterRequest(c.request); });
         if (!DeviceChoices::gameCenterAnswer(c.answer))
             throw ScriptError(l.number,
                               "a Game Center request answers succeed, fail or none, not " +
                                   InputQuote::quoted(c.answer));
     }},
    {"expect", "", "CHECK", "a check (below); one that does not hold ends the run",
     Command::Kind::Expect, Reading::WordsAndTexts, 0,
     [](const Line& l, Command& c) {
         // The form's own usage would just say "expect CHECK"; the usage of the field check shows
         // a form that can be typed.
         if (l.words.size() < 2)
             throw ScriptError(l.number, checkUsage(kChecks[0]));
         parseCheck(std::vector<Word>(l.words.begin() + 1, l.words.end()), c, l.number);
     }},
};

// Empty parts are skipped, so release stands alone without trailing blanks and play-games fail
// REQUEST has single ones.
std::string usageOf(const LineForm& f) {
    std::string u(f.verb);
    for (std::string_view part : {f.lead, f.arguments})
        if (!part.empty())
            u += " " + std::string(part);
    return u;
}

// The reverse of what words() does to a quoted text: a"b becomes "a\"b", which words() reads back
// as a"b.
std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + '"';
}

}  // namespace

// The field row has an empty word, which would leave a message without a subject, so it gets a
// name here.
std::string_view subjectName(Subject s) {
    const auto& f = checkForm(s);
    return f.word.empty() ? "field" : f.word;
}

// wait and play-games have several rows, so a verb is added just once, at the place of its first
// row.
std::vector<std::string> scriptVerbs() {
    std::vector<std::string> out;
    for (const auto& f : kLines)
        if (std::find(out.begin(), out.end(), f.verb) == out.end())
            out.emplace_back(f.verb);
    return out;
}

// The field row is left out because it has no word.
std::vector<std::string> checkWords() {
    std::vector<std::string> out;
    for (const auto& f : kChecks)
        if (!f.word.empty())
            out.emplace_back(f.word);
    return out;
}

std::string scriptHelp() {
    std::vector<std::pair<std::string, std::string_view>> rows;
    for (const auto& f : kLines)
        rows.emplace_back(usageOf(f), f.does);
    // The index of the first check row, before which the second heading is printed.
    const std::size_t checks = rows.size();
    for (const auto& f : kChecks)
        rows.emplace_back("expect " + (f.word.empty() ? "" : std::string(f.word) + " ") +
                              std::string(f.arguments),
                          f.does);
    // The width is taken over both tables, so the descriptions line up throughout and the resize
    // below can pad a usage but not cut it: with a column of 30, a usage of 14 characters gets 16
    // blanks.
    std::size_t column = 0;
    for (const auto& [usage, does] : rows)
        column = std::max(column, usage.size());
    std::string out = "Script lines (the README tells each in full):\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == checks)
            out += "Checks (OP: = != < <= > >=; a value in double quotes is compared as text):\n";
        std::string usage = rows[i].first;
        usage.resize(column, ' ');
        out += "  " + usage + "  " + std::string(rows[i].second) + "\n";
    }
    return out;
}

// Quoted first and bounded after, so the limit covers the quotes and escapes too.
std::string scriptText(std::string_view text) {
    return InputQuote::bounded(quote(text));
}

// The index is cut off before the key is tested: info[0] is asked about as info, and a name
// without a bracket is taken whole.
bool expectsSecret(const Command& c) {
    return c.subject == Subject::Save &&
           engine::SecretMask::hidesValue(std::string_view(c.name).substr(0, c.name.find('[')));
}

std::string describeCheck(const Command& c) {
    // As written, but bounded and escaped: it goes into messages and the transcript.
    const std::string name = InputQuote::bounded(c.name);
    // A value held by the check of a save key that names a token tells the stored one.
    const std::string value = expectsSecret(c) ? scriptText(engine::SecretMask::MASK)
                              : c.quoted       ? scriptText(c.value)
                                               : InputQuote::bounded(c.value);
    const std::string subject(subjectName(c.subject));
    // Fields print without a subject word, counts without a name, and link and trace without an
    // operator. The rest share one layout; a bare exists a.b comes out as exists a.b = true, since
    // parseCheck filled in the comparison.
    switch (c.subject) {
        case Subject::Field:
            return name + " " + c.op + " " + value;
        case Subject::Links:
        case Subject::Saves:
            return subject + " " + c.op + " " + value;
        case Subject::Link:
        case Subject::Trace:
            return subject + " " + scriptText(c.name);
        default:
            return subject + " " + name + " " + c.op + " " + value;
    }
}

// Answers nullopt for a blank line or a comment and throws ScriptError for one it cannot read, so
// a caller can tell nothing to do from a mistake.
std::optional<Command> parseLine(std::string_view text, int lineNumber) {
    // A comment is never split into words: it may quote text any way it likes.
    if (const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
        first == text.end() || *first == '#')
        return std::nullopt;
    // The line has a non-blank character by now, so head[0] exists; head[1] may not, and the loop
    // tests for it.
    const auto head = leadingWords(text, 2);
    const LineForm* form = nullptr;
    std::string usages;  // of every form of the verb
    for (const auto& f : kLines) {
        if (f.verb != head[0])
            continue;
        // Collected for the error below: play-games with an unknown second word lists all its
        // forms, joined by bars.
        usages += (usages.empty() ? "" : " | ") + usageOf(f);
        // A form its second word picks goes before the verb's form without one.
        if (f.lead.empty() ? form == nullptr : head.size() > 1 && head[1] == f.lead)
            form = &f;
    }
    // No usage was collected, so no row has this verb; a known verb without a fitting form is the
    // next case.
    if (usages.empty())
        throw ScriptError(lineNumber, "unknown command " + InputQuote::quoted(head[0]));
    if (form == nullptr)
        throw ScriptError(lineNumber, "usage: " + usages);

    Command c;
    c.kind = form->kind;
    c.line = lineNumber;
    // The Command may outlive the caller's text, so it gets a copy and not the view.
    c.source = std::string(text);
    Line line{text, lineNumber, {}, "usage: " + usageOf(*form)};
    // A line taken as written must not go through words(), which would throw on an unclosed quote
    // inside JSON or a LEVEL. Its words stay empty and its parser works from the text.
    if (form->reading != Reading::AsWritten) {
        line.words = words(text, lineNumber);
        if (form->reading == Reading::Words)
            for (const auto& w : line.words)
                if (w.quoted)
                    throw ScriptError(lineNumber,
                                      InputQuote::quoted(form->verb) + " takes no quoted text");
        // Comes before the parse call because the parsers of forms with a fixed count rely on it
        // when they index the words.
        if (form->words != 0 && line.words.size() != form->words)
            throw ScriptError(lineNumber, line.usage);
    }
    form->parse(line, c);
    return c;
}

}  // namespace app

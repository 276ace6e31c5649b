#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/DeviceChoices.h"
#include "app/ObjectPaths.h"
#include "engine/InputQuote.h"
#include "engine/Json.h"
#include "sim/World.h"

namespace app {

using engine::InputQuote;

ScriptError::ScriptError(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": " + what),
      line_(line),
      detail_(what) {}

std::string Target::text() const {
    if (isPoint()) {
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
    bool quoted = false;
};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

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
            const std::size_t start = i++;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\'))
                    c = text[i++];
                w.text += c;
            }
            if (!closed)
                throw ScriptError(line, "the text " + InputQuote::quoted(text.substr(start)) +
                                            " has no closing \"");
            if (i < text.size() && !isSpace(text[i]))
                throw ScriptError(line, "a quoted text ends its word");
        } else {
            while (i < text.size() && !isSpace(text[i]))
                w.text += text[i++];
        }
        out.push_back(std::move(w));
    }
    return out;
}

// The text after the first `skip` words, as written (trailing blanks dropped).
std::string restAfter(std::string_view text, int skip) {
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
        if (i == text.size())
            break;
        const std::size_t start = i;
        while (i < text.size() && !isSpace(text[i]))
            ++i;
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

double number(const std::string& w, int line, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size() || !std::isfinite(v))
        throw ScriptError(
            line, std::string(what) + " must be a finite number, not " + InputQuote::quoted(w));
    return v;
}

int count(const std::string& w, int line, const char* what) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size() || v < 0)
        throw ScriptError(line, std::string(what) + " must be a whole number of 0 or more, not " +
                                    InputQuote::quoted(w));
    return v;
}

int frames(const std::string& w, int line, const char* what) {
    const int n = count(w, line, what);
    if (n > kMaxFrames)
        throw ScriptError(line, std::string(what) + " is at most " + std::to_string(kMaxFrames) +
                                    " frames, not " + InputQuote::quoted(w));
    return n;
}

Target target(const std::string& w, int line) {
    Target t;
    if (!w.empty() && w[0] == '@') {
        auto comma = w.find(',');
        if (comma == std::string::npos)
            throw ScriptError(line, "a point is written @X,Y");
        t.x = number(w.substr(1, comma - 1), line, "X");
        t.y = number(w.substr(comma + 1), line, "Y");
        return t;
    }
    std::string path = w;
    if (auto colon = w.find(':'); colon != std::string::npos) {
        const std::string layer = w.substr(0, colon);
        if (layer != "1" && layer != "2" && layer != "3")
            throw ScriptError(line, "the layer is 1, 2 or 3, not " + InputQuote::quoted(layer));
        t.layer = layer[0] - '0';
        path = w.substr(colon + 1);
    }
    if (path.empty() || path.front() == '.' || path.back() == '.' ||
        path.find("..") != std::string::npos)
        throw ScriptError(line, InputQuote::quoted(w) + " is not an instance path");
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

void arity(const std::vector<Word>& w, std::size_t n, int line, const char* usage) {
    if (w.size() != n)
        throw ScriptError(line, std::string("usage: ") + usage);
}

bool isOp(const std::string& s) {
    return s == "=" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

void setOp(Command& c, const Word& op, const Word& value, int line) {
    c.op = op.text;
    c.value = value.text;
    c.quoted = value.quoted;
    if (op.quoted || !isOp(c.op))
        throw ScriptError(line, InputQuote::quoted(c.op) + " is not one of = != < <= > >=");
}

void needsNumber(const Command& c, int line) {
    if (c.quoted)
        throw ScriptError(line, "the value must be a number, not a text");
    number(c.value, line, "the value");
}

// The subjects named by a keyword, each with its word; a field has none.
constexpr std::pair<Subject, std::string_view> kSubjects[] = {
    {Subject::Field, "field"},         {Subject::Frame, "frame"}, {Subject::Exists, "exists"},
    {Subject::Analytics, "analytics"}, {Subject::Event, "event"}, {Subject::Playing, "playing"},
    {Subject::Volume, "volume"},       {Subject::Links, "links"}, {Subject::Link, "link"},
    {Subject::Saves, "saves"},         {Subject::Save, "save"},   {Subject::Text, "text"},
    {Subject::Trace, "trace"},
};

// The subject an expectation's first word names; a game field for any other word.
Subject subjectOf(const Word& first) {
    if (!first.quoted)
        for (const auto& [subject, name] : kSubjects)
            if (subject != Subject::Field && name == first.text)
                return subject;
    return Subject::Field;
}

// An expectation's words from `w[from]` on (after "expect" or "wait until").
void parseCheck(const std::vector<Word>& all, std::size_t from, Command& c, int line) {
    using S = Subject;
    const std::vector<Word> w(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    c.subject = w.empty() ? S::Field : subjectOf(w[0]);
    const S s = c.subject;
    if (s == S::Exists) {
        if (w.size() == 2) {
            c.name = w[1].text;
            c.op = "=";
            c.value = "true";
        } else {
            arity(w, 4, line, "expect exists PATH [= true|false]");
            c.name = w[1].text;
            setOp(c, w[2], w[3], line);
            if (c.value != "true" && c.value != "false")
                throw ScriptError(line, "exists is true or false");
            if (c.op != "=" && c.op != "!=")
                throw ScriptError(line, "exists takes = or !=");
        }
        c.target = target(c.name, line);
        c.hasTarget = true;
    } else if (s == S::Frame || s == S::Analytics || s == S::Event || s == S::Playing ||
               s == S::Volume) {
        arity(w, 4, line, "expect frame|analytics|event|playing|volume NAME OP N");
        c.name = w[1].text;
        setOp(c, w[2], w[3], line);
        needsNumber(c, line);
        if (s == S::Frame) {
            c.target = target(c.name, line);
            c.hasTarget = true;
        }
    } else if (s == S::Links || s == S::Saves) {
        arity(w, 3, line, "expect links|saves OP N");
        setOp(c, w[1], w[2], line);
        needsNumber(c, line);
    } else if (s == S::Link || s == S::Trace) {
        arity(w, 2, line, "expect link \"URL\" | expect trace \"TEXT\"");
        c.name = w[1].text;
        c.op = "=";
        c.value = "true";
    } else if (s == S::Save) {
        arity(w, 4, line, "expect save KEY OP VALUE");
        c.name = w[1].text;
        setOp(c, w[2], w[3], line);
    } else if (s == S::Text) {
        arity(w, 4, line, "expect text PATH OP \"TEXT\"");
        c.name = w[1].text;
        setOp(c, w[2], w[3], line);
        c.target = target(c.name, line);
        c.hasTarget = true;
    } else {
        arity(w, 3, line, "expect NAME OP VALUE");
        if (w[0].quoted)
            throw ScriptError(line, "a game field is named without quotes");
        c.name = w[0].text;
        setOp(c, w[1], w[2], line);
    }
}

std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + '"';
}

}  // namespace

std::string_view subjectName(Subject s) {
    for (const auto& [subject, name] : kSubjects)
        if (subject == s)
            return name;
    return "field";
}

std::string describeCheck(const Command& c) {
    // As written, but bounded and escaped: it goes into messages and the transcript.
    const std::string name = InputQuote::bounded(c.name);
    const std::string value = InputQuote::bounded(c.quoted ? quote(c.value) : c.value);
    const std::string subject(subjectName(c.subject));
    switch (c.subject) {
        case Subject::Field:
            return name + " " + c.op + " " + value;
        case Subject::Links:
        case Subject::Saves:
            return subject + " " + c.op + " " + value;
        case Subject::Link:
        case Subject::Trace:
            return subject + " " + InputQuote::bounded(quote(c.name));
        default:
            return subject + " " + name + " " + c.op + " " + value;
    }
}

std::optional<Command> parseLine(std::string_view text, int lineNumber) {
    Command c;
    c.line = lineNumber;
    c.source = std::string(text);
    using K = Command::Kind;
    // A comment is never split into words: it may quote text any way it likes.
    if (const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
        first == text.end() || *first == '#')
        return std::nullopt;
    // A status level is taken as written, quotes and all.
    if (auto head = leadingWords(text, 3); !head.empty() && head[0] == "status") {
        if (head.size() < 3 || (head[1] != "sdk" && head[1] != "gpg"))
            throw ScriptError(lineNumber, "usage: status sdk|gpg CODE [LEVEL]");
        c.kind = K::Status;
        c.key = head[1];
        c.name = head[2];
        const auto& codes = sim::World::statusCodes(sim::World::extensionNamed(c.key));
        if (std::find(codes.begin(), codes.end(), c.name) == codes.end())
            throw ScriptError(lineNumber,
                              "no " + c.key + " status is named " + InputQuote::quoted(c.name));
        std::string rest = restAfter(text, 3);
        if (!rest.empty())
            c.level = std::move(rest);
        return c;
    }
    // A configuration value is JSON as written.
    if (auto head = leadingWords(text, 2); !head.empty() && head[0] == "config") {
        if (head.size() < 2 || restAfter(text, 2).empty())
            throw ScriptError(lineNumber, "usage: config KEY JSON");
        c.kind = K::Device;
        c.key = "config";
        c.name = head[1];
        c.level = restAfter(text, 2);
        std::string error;
        if (!engine::json::tryParse(*c.level, &error))
            throw ScriptError(lineNumber, "the value of " + InputQuote::quoted(c.name) +
                                              " is not JSON: " + error);
        return c;
    }
    auto w = words(text, lineNumber);
    if (w.empty())
        return std::nullopt;
    const std::string verb = w[0].quoted ? "\"" + w[0].text + "\"" : w[0].text;
    const bool textAllowed = verb == "expect" || verb == "wait";
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i].quoted && !textAllowed)
            throw ScriptError(lineNumber, InputQuote::quoted(verb) + " takes no quoted text");
    }
    if (verb == "wait" && w.size() >= 2 && w[1].text == "until" && !w[1].quoted) {
        if (w.size() < 5 || w[w.size() - 2].text != "max" || w[w.size() - 2].quoted)
            throw ScriptError(lineNumber, "usage: wait until CHECK max N");
        c.kind = K::WaitUntil;
        c.frames = frames(w.back().text, lineNumber, "N");
        std::vector<Word> check(w.begin(), w.end() - 2);
        parseCheck(check, 2, c, lineNumber);
    } else if (verb == "wait") {
        arity(w, 2, lineNumber, "wait N");
        c.kind = K::Wait;
        c.frames = frames(w[1].text, lineNumber, "N");
    } else if (verb == "press" || verb == "tap") {
        arity(w, 2, lineNumber, verb == "press" ? "press T" : "tap T");
        c.kind = verb == "press" ? K::Press : K::Tap;
        c.target = target(w[1].text, lineNumber);
        c.hasTarget = true;
    } else if (verb == "release") {
        arity(w, 1, lineNumber, "release");
        c.kind = K::Release;
    } else if (verb == "move") {
        arity(w, 3, lineNumber, "move DX DY");
        c.kind = K::Move;
        c.dx = number(w[1].text, lineNumber, "DX");
        c.dy = number(w[2].text, lineNumber, "DY");
    } else if (verb == "hold") {
        arity(w, 3, lineNumber, "hold T N");
        c.kind = K::Hold;
        c.target = target(w[1].text, lineNumber);
        c.hasTarget = true;
        c.frames = frames(w[2].text, lineNumber, "N");
    } else if (verb == "drag") {
        arity(w, 4, lineNumber, "drag T DX DY");
        c.kind = K::Drag;
        c.target = target(w[1].text, lineNumber);
        c.hasTarget = true;
        c.dx = number(w[2].text, lineNumber, "DX");
        c.dy = number(w[3].text, lineNumber, "DY");
    } else if (verb == "key") {
        arity(w, 2, lineNumber, "key back");
        if (w[1].text != "back")
            throw ScriptError(lineNumber, "the only key is back");
        c.kind = K::Key;
        c.key = w[1].text;
    } else if (verb == "deactivate" || verb == "activate") {
        arity(w, 1, lineNumber, verb.c_str());
        c.kind = verb == "activate" ? K::Activate : K::Deactivate;
    } else if (verb == "dump") {
        if (w.size() > 2)
            throw ScriptError(lineNumber, "usage: dump [PATH]");
        c.kind = K::Dump;
        if (w.size() == 2) {
            c.target = target(w[1].text, lineNumber);
            if (c.target.isPoint())
                throw ScriptError(lineNumber, "dump takes a path, not a point");
            c.hasTarget = true;
        }
    } else if (verb == "date") {
        arity(w, 2, lineNumber, "date YYYY-MM-DD[THH:MM[:SS]]");
        c.kind = K::Device;
        c.key = verb;
        c.value = w[1].text;
        try {
            sim::World::parseLocalTime(c.value);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(lineNumber, e.what());
        }
    } else if (verb == "play-games") {
        const char* usage =
            "play-games sign-in succeed|fail|cancel | play-games fail|succeed "
            "REQUEST | play-games sign-out";
        c.kind = K::Device;
        c.key = verb;
        if (w.size() >= 2)
            c.name = w[1].text;
        if (c.name == "sign-out") {
            arity(w, 2, lineNumber, usage);
        } else if (c.name == "sign-in") {
            arity(w, 3, lineNumber, usage);
            c.value = w[2].text;
            if (!DeviceChoices::playGamesSignIn(c.value))
                throw ScriptError(lineNumber, "a sign-in ends succeed, fail or cancel, not " +
                                                  InputQuote::quoted(c.value));
        } else if (c.name == "fail" || c.name == "succeed") {
            arity(w, 3, lineNumber, usage);
            c.value = w[2].text;
            try {
                sim::PlayGamesService::checkRequestFunction(c.value);
            } catch (const std::invalid_argument& e) {
                throw ScriptError(lineNumber, e.what());
            }
        } else {
            throw ScriptError(lineNumber, std::string("usage: ") + usage);
        }
    } else if (verb == "game-center") {
        arity(w, 3, lineNumber, "game-center REQUEST succeed|fail|none");
        c.kind = K::Device;
        c.key = verb;
        c.name = w[1].text;
        c.value = w[2].text;
        const auto& requests = DeviceChoices::gameCenterRequests();
        if (std::find(requests.begin(), requests.end(), c.name) == requests.end())
            throw ScriptError(lineNumber,
                              "no Game Center request is named " + InputQuote::quoted(c.name));
        if (!DeviceChoices::gameCenterAnswer(c.value))
            throw ScriptError(lineNumber,
                              "a Game Center request answers succeed, fail or none, "
                              "not " +
                                  InputQuote::quoted(c.value));
    } else if (verb == "expect") {
        c.kind = K::Expect;
        if (w.size() < 2)
            throw ScriptError(lineNumber, "usage: expect NAME OP VALUE");
        parseCheck(w, 1, c, lineNumber);
    } else {
        throw ScriptError(lineNumber, "unknown command " + InputQuote::quoted(verb));
    }
    return c;
}

}  // namespace app

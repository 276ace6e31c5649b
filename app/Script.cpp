#include "app/Script.h"

#include <charconv>
#include <sstream>

namespace app {

ScriptError::ScriptError(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}

std::string Target::text() const {
    if (isPoint()) {
        std::ostringstream s;
        s << '@' << *x << ',' << *y;
        return s.str();
    }
    return layer > 0 ? std::to_string(layer) + ":" + path : path;
}

namespace {

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

double number(const std::string& w, int line, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size())
        throw ScriptError(line, std::string(what) + " must be a number, not '" + w + "'");
    return v;
}

int count(const std::string& w, int line, const char* what) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size() || v < 0)
        throw ScriptError(line, std::string(what) + " must be a whole number of 0 or more, not '" +
                                    w + "'");
    return v;
}

Target target(const std::string& w, int line) {
    Target t;
    if (!w.empty() && w[0] == '@') {
        auto comma = w.find(',');
        if (comma == std::string::npos) throw ScriptError(line, "a point is written @X,Y");
        t.x = number(w.substr(1, comma - 1), line, "X");
        t.y = number(w.substr(comma + 1), line, "Y");
        return t;
    }
    std::string path = w;
    if (auto colon = w.find(':'); colon != std::string::npos) {
        t.layer = count(w.substr(0, colon), line, "the layer");
        if (t.layer < 1 || t.layer > 3) throw ScriptError(line, "the layer is 1, 2 or 3");
        path = w.substr(colon + 1);
    }
    if (path.empty() || path.front() == '.' || path.back() == '.' ||
        path.find("..") != std::string::npos)
        throw ScriptError(line, "'" + w + "' is not an instance path");
    t.path = path;
    return t;
}

void arity(const std::vector<std::string>& w, std::size_t n, int line, const char* usage) {
    if (w.size() != n) throw ScriptError(line, std::string("usage: ") + usage);
}

bool isOp(const std::string& s) {
    return s == "=" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

}  // namespace

std::optional<Command> parseLine(std::string_view text, int lineNumber) {
    auto w = words(text);
    if (w.empty() || w[0][0] == '#') return std::nullopt;
    Command c;
    c.line = lineNumber;
    c.source = std::string(text);
    const std::string& verb = w[0];
    using K = Command::Kind;
    if (verb == "wait") {
        arity(w, 2, lineNumber, "wait N");
        c.kind = K::Wait;
        c.frames = count(w[1], lineNumber, "N");
    } else if (verb == "press") {
        arity(w, 2, lineNumber, "press T");
        c.kind = K::Press;
        c.target = target(w[1], lineNumber);
    } else if (verb == "release") {
        arity(w, 1, lineNumber, "release");
        c.kind = K::Release;
    } else if (verb == "move") {
        arity(w, 3, lineNumber, "move DX DY");
        c.kind = K::Move;
        c.dx = number(w[1], lineNumber, "DX");
        c.dy = number(w[2], lineNumber, "DY");
    } else if (verb == "tap") {
        arity(w, 2, lineNumber, "tap T");
        c.kind = K::Tap;
        c.target = target(w[1], lineNumber);
    } else if (verb == "hold") {
        arity(w, 3, lineNumber, "hold T N");
        c.kind = K::Hold;
        c.target = target(w[1], lineNumber);
        c.frames = count(w[2], lineNumber, "N");
    } else if (verb == "drag") {
        arity(w, 4, lineNumber, "drag T DX DY");
        c.kind = K::Drag;
        c.target = target(w[1], lineNumber);
        c.dx = number(w[2], lineNumber, "DX");
        c.dy = number(w[3], lineNumber, "DY");
    } else if (verb == "key") {
        arity(w, 2, lineNumber, "key back");
        if (w[1] != "back") throw ScriptError(lineNumber, "the only key is back");
        c.kind = K::Key;
        c.key = w[1];
    } else if (verb == "deactivate" || verb == "activate" || verb == "dump") {
        arity(w, 1, lineNumber, verb.c_str());
        c.kind = verb == "dump" ? K::Dump : verb == "activate" ? K::Activate : K::Deactivate;
    } else if (verb == "expect") {
        c.kind = K::Expect;
        if (w.size() >= 2 && w[1] == "exists") {
            if (w.size() == 3) {
                c.subject = "exists";
                c.name = w[2];
                c.op = "=";
                c.value = "true";
            } else {
                arity(w, 5, lineNumber, "expect exists PATH [= true|false]");
                c.subject = "exists";
                c.name = w[2];
                c.op = w[3];
                c.value = w[4];
            }
            target(c.name, lineNumber);
        } else if (w.size() >= 2 && (w[1] == "frame" || w[1] == "analytics")) {
            arity(w, 5, lineNumber, "expect frame PATH OP N | expect analytics EVENT OP N");
            c.subject = w[1];
            c.name = w[2];
            c.op = w[3];
            c.value = w[4];
            if (c.subject == "frame") target(c.name, lineNumber);
            number(c.value, lineNumber, "the value");
        } else {
            arity(w, 4, lineNumber, "expect NAME OP VALUE");
            c.subject = "field";
            c.name = w[1];
            c.op = w[2];
            c.value = w[3];
        }
        if (!isOp(c.op))
            throw ScriptError(lineNumber, "'" + c.op + "' is not one of = != < <= > >=");
    } else {
        throw ScriptError(lineNumber, "unknown command '" + verb + "'");
    }
    return c;
}

}  // namespace app

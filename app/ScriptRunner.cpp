/*
 * Carries out parsed script lines against a sim::World and writes what came of them to a
 * Transcript. run() sends each command on its way: pointer and key commands to the world's driver,
 * checks to check(), whose Outcome expect() turns into a failure and waitUntil() asks for again
 * frame by frame. Frames pass through step(), which polls the transcript after each one.
 * lastPress_ links a press with the moves that follow it. runAll() lets the first error end the
 * script, while interactive() prints it and goes on.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/DeviceChoices.h"
#include "app/NearestName.h"
#include "app/PhisicFields.h"
#include "app/RunnerOptions.h"
#include "engine/HeadlessDriver.h"
#include "engine/InputQuote.h"
#include "engine/LocalStorage.h"
#include "engine/MovieClip.h"
#include "engine/SecretMask.h"
#include "engine/SlotCodec.h"
#include "engine/Stage.h"
#include "engine/StorageBackend.h"
#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/game77.h"

namespace app {

using engine::InputQuote;
using engine::SecretMask;
using engine::json::Value;

ExpectationFailed::ExpectationFailed(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": expectation failed: " + what),
      line_(line) {}

// root is copied into root_ and then moved into paths_. Members are initialised in the order of
// their declaration, so root_ has to be declared before paths_, or it would be left with an
// emptied pointer.
ScriptRunner::ScriptRunner(sim::World& world, Transcript& transcript,
                           std::shared_ptr<engine::DisplayObjectContainer> root)
    : world_(world), transcript_(transcript), root_(root), paths_(std::move(root)) {}

void ScriptRunner::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Ticking one frame at a time, rather than all at once, gives the transcript a look at the
        // state after each frame. A count of 0 does nothing.
        world_.driver().tick(1);
        transcript_.poll();
    }
}

// Presses a stage point or the centre of an object and keeps the place in lastPress_. The checks
// come before both, so a refused press leaves the pointer and lastPress_ as they were.
void ScriptRunner::pressAt(const Target& t, int line) {
    auto& d = world_.driver();
    if (d.pointerDown())
        throw ScriptError(line, "the pointer is already down (release it first)");
    // A point is pressed as given, without a hit test: "@640,360" goes to whatever lies at (640,
    // 360).
    if (t.isPoint()) {
        lastPress_ = {*t.x, *t.y};
        d.press(lastPress_);
        return;
    }
    auto object = paths_.require(t, line);
    // Paths are looked up from the root, which does not prove that the object is on this world's
    // stage. The hit test below asks that stage, so the object has to belong to it.
    if (object->stage() != &world_.stage())
        throw ScriptError(line, paths_.describe(*object) + " is not on the stage");
    const engine::Point at = object->centre();
    engine::DisplayObject& hit = world_.stage().objectUnderPoint(at);
    const auto* container = object->asContainer();
    // The press is right when it hits the object itself or something inside it, such as the label
    // of a button. A popup that covers the button's centre is neither, and the line fails here
    // instead of pressing the popup unnoticed.
    if (&hit != object.get() && (container == nullptr || !container->contains(&hit))) {
        const std::string other =
            &hit == &world_.stage() ? std::string("the stage") : paths_.describe(hit);
        throw ScriptError(line, "a press on " + paths_.describe(*object) + " at (" +
                                    engine::numberToString(at.x) + ", " +
                                    engine::numberToString(at.y) + ") would go to " + other);
    }
    lastPress_ = at;
    d.press(at);
}

void ScriptRunner::run(const Command& c) {
    using K = Command::Kind;
    auto& d = world_.driver();
    switch (c.kind) {
        case K::Wait:
            step(c.frames);
            break;
        case K::WaitUntil:
            waitUntil(c);
            break;
        case K::Press:
            pressAt(c.target, c.line);
            break;
        case K::Release:
            d.release();
            break;
        case K::Move:
            // The offset counts from the press and not from the previous move, because lastPress_
            // stays put: after a press at (100, 100), `move 10 0` given twice ends at (110, 100)
            // both times.
            d.move({lastPress_.x + c.dx, lastPress_.y + c.dy});
            break;
        case K::Tap:
            pressAt(c.target, c.line);
            // No frame passes between this press and its release, whereas a hold steps its frames
            // between the two.
            d.release();
            break;
        case K::Hold:
            pressAt(c.target, c.line);
            step(c.frames);
            d.release();
            break;
        case K::Drag: {
            pressAt(c.target, c.line);
            // A few moves on the way, as a finger makes them; the last lands on the offset.
            constexpr int kSteps = 4;
            // A dx of 40 gives moves to +10, +20 and +30 here and +40 after the loop. Multiplying
            // before dividing keeps the sum in doubles; `i / kSteps` on its own would be 0 in
            // integers.
            for (int i = 1; i < kSteps; ++i)
                d.move({lastPress_.x + c.dx * i / kSteps, lastPress_.y + c.dy * i / kSteps});
            d.move({lastPress_.x + c.dx, lastPress_.y + c.dy});
            d.release();
            break;
        }
        case K::Key: {
            const bool toSystem = d.back();
            transcript_.line(std::string("key    back: ") +
                             (toSystem ? "left to the system" : "taken by the game"));
            break;
        }
        case K::Deactivate:
            d.deactivate();
            break;
        case K::Activate:
            d.activate();
            break;
        case K::Dump:
            if (c.hasTarget) {
                auto o = paths_.require(c.target, c.line);
                // snapshot() masks nothing itself, so its tree has to go through
                // SecretMask::jsonText on the way to the transcript.
                transcript_.line("dump   " + SecretMask::jsonText(snapshot(*o)));
            } else {
                transcript_.line("dump   " + SecretMask::jsonText(snapshot()));
            }
            break;
        case K::Expect:
            expect(c);
            break;
        case K::Status:
            status(c);
            break;
        // device() switches on the kind again and takes whatever has no case there for GameCenter,
        // so a kind added to this list needs its own case in device() too.
        case K::Date:
        case K::Config:
        case K::PlayGamesSignIn:
        case K::PlayGamesFail:
        case K::PlayGamesSucceed:
        case K::PlayGamesSignOut:
        case K::GameCenter:
            device(c);
            break;
    }
    // Picks up what a command caused without letting a frame pass, such as a tap. A command that
    // throws does not get here.
    transcript_.poll();
}

namespace {

// The text an actual value is compared as when it is compared as text.
std::string textOf(const Value& actual) {
    // A string is taken as it is, because stringify() would put quotes around it and it would then
    // differ from the script's text, whose quotes are already removed.
    if (actual.isString())
        return actual.asString();
    if (actual.isArray() || actual.isObject())
        return engine::json::stringify(actual);
    return engine::toText(actual);
}

// The number a value written without quotes stands for against a number or a
// truth value; none for a word that is neither, which no number could equal.
std::optional<double> numberOf(const std::string& want) {
    // With true as 1 and false as 0, `= true` holds for a truth value and for the number 1 alike.
    // A word that toNumber() makes NaN of gives no number.
    const double w = want == "true" ? 1 : want == "false" ? 0 : engine::toNumber(Value(want));
    if (std::isnan(w))
        return std::nullopt;
    return w;
}

// Compares an actual value with the text of an expectation: as text (`asText`),
// or numbers and truth values as numbers (`want` then one numberOf() reads).
bool holds(const Value& actual, const std::string& op, const std::string& want, bool asText) {
    int cmp = 0;
    if (!asText) {
        const double a = engine::toNumber(actual);
        // numberOf() is dereferenced untested, so the caller must have ruled out an empty result;
        // compare() in check() throws for one before it calls this.
        const double w = *numberOf(want);
        cmp = a < w ? -1 : a > w ? 1 : 0;
    } else {
        // Text is ordered character by character, so a field of 10 is less than "9" in quotes,
        // because '1' sorts before '9', but not less than an unquoted 9.
        cmp = textOf(actual).compare(want);
        cmp = cmp < 0 ? -1 : cmp > 0 ? 1 : 0;
    }
    if (op == "=")
        return cmp == 0;
    if (op == "!=")
        return cmp != 0;
    if (op == "<")
        return cmp < 0;
    if (op == "<=")
        return cmp <= 0;
    if (op == ">")
        return cmp > 0;
    // Whatever operator is left counts as >=, so the parser has to let no others through. Link and
    // trace checks, whose operator is empty, return without coming here.
    return cmp >= 0;
}

// For messages and not for comparing: unlike textOf(), it writes a string in the script's quoted
// form and bounds long JSON.
std::string shown(const Value& v) {
    if (v.isString())
        return scriptText(v.asString());
    if (v.isArray() || v.isObject())
        return InputQuote::bounded(engine::json::stringify(v));
    return engine::toText(v);
}

Value storageToJson(const engine::StorageValue& v) {
    using T = engine::StorageValue::Type;
    switch (v.type()) {
        case T::Null:
            return Value();
        case T::Integer:
            return Value(v.asInt());
        case T::Boolean:
            return Value(v.asBool());
        case T::Real:
            return Value(v.asReal());
        case T::Text:
            return Value(v.asText());
        // Entries are converted by the same function, so nested lists keep their shape and order,
        // and the indexes of a save check such as a[1][2] point at the same entries as in storage.
        case T::List: {
            engine::json::Array a;
            for (const auto& item : v.asList())
                a.push_back(storageToJson(item));
            return Value::array(std::move(a));
        }
    }
    return Value();
}

// Makes a count a JSON number, so that compare() treats it as one and `= 10` is not a comparison
// of texts. A double holds whole numbers exactly up to 2^53.
Value count(std::size_t n) {
    return Value(static_cast<double>(n));
}

// "quit" or "exit" alone on a line at the prompt, blanks around it allowed.
bool isLeaveWord(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    // A line of blanks has to leave here: substr() throws for a start of npos.
    if (first == std::string_view::npos)
        return false;
    // For " quit\r" the first kept character is at 1 and the last at 4, so 4 characters remain:
    // "quit". The \r comes from input with Windows line ends.
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    return text == "quit" || text == "exit";
}

}  // namespace

// Answers whether a check holds right now, and in `actual` what to say if it does not. A line that
// is wrong in itself throws ScriptError, while something the game may still bring about returns a
// false Outcome. waitUntil() depends on this split: it asks again after the second and gives up at
// once on the first, NoSuchObject excepted.
ScriptRunner::Outcome ScriptRunner::check(const Command& c) const {
    using S = Subject;
    const S s = c.subject;
    // Names and values come from the script: bounded and escaped in messages.
    const std::string name = InputQuote::bounded(c.name);
    // The value of a save key that names a token is compared as it is and shown,
    // with the value it is compared with, as MASK.
    const bool secret = expectsSecret(c);
    auto compare = [&](const std::string& subject, const Value& actual, bool text = false) {
        // A quoted value, and any value against a text, is compared as text; both
        // sides are then shown as a script writes a text, so that they differ visibly.
        const bool asText = c.quoted || text || !(actual.isNumber() || actual.isBool());
        // A word no number can equal would fail `=` and pass `!=` whatever the game does.
        if (!asText && !numberOf(c.value))
            throw ScriptError(c.line, "the value of " + subject +
                                          " must be a number, true or false, not " +
                                          InputQuote::quoted(c.value));
        Outcome o;
        o.holds = holds(actual, c.op, c.value, asText);
        // The text is built whether or not the check holds, and read when it does not. A field x
        // of 3 against `x = 5` gives "x is 3, expected = 5". Masking changes the text alone, since
        // holds() has already compared the real values.
        o.actual = subject + " is " +
                   (secret   ? scriptText(SecretMask::MASK)
                    : asText ? scriptText(textOf(actual))
                             : shown(actual)) +
                   ", expected " + c.op + " " +
                   (secret   ? scriptText(SecretMask::MASK)
                    : asText ? scriptText(c.value)
                             : InputQuote::bounded(c.value));
        return o;
    };
    // A check about a name nothing can produce could never fail: it is the line's error.
    auto known = [&](const std::vector<std::string>& names, const char* what) {
        if (std::find(names.begin(), names.end(), c.name) == names.end())
            throw ScriptError(c.line, std::string("no ") + what + " is named " +
                                          InputQuote::quoted(c.name) +
                                          NearestName::hint(c.name, names));
    };
    if (s == S::Field) {
        auto v = PhisicFields::read(c.name);
        // The name is cut at its '[' for the hint, so a mistyped name with an index is matched
        // against the plain field names.
        if (!v)
            throw ScriptError(c.line, "no game field " + InputQuote::quoted(c.name) +
                                          NearestName::hint(c.name.substr(0, c.name.find('[')),
                                                            PhisicFields::names()));
        return compare(name, *v);
    }
    if (s == S::Analytics)
        return compare("analytics " + name, count(world_.sdk().analytics().named(c.name).size()));
    if (s == S::Event) {
        known(game::AllEvents::types(), "game event");
        return compare("event " + name,
                       count(static_cast<std::size_t>(transcript_.events(c.name))));
    }
    if (s == S::Playing || s == S::Volume) {
        known(world_.sound().library().symbols(), "sound");
        std::size_t n = 0;
        std::shared_ptr<engine::SoundChannel> newest;
        // Counts the channels of this symbol and keeps the last one in the list. With two of them
        // at volumes 0.5 and 1, in that order, `playing` sees 2 and `volume` sees 1.
        for (const auto& ch : world_.sound().channels()) {
            if (ch->symbol() == c.name) {
                ++n;
                newest = ch;
            }
        }
        if (s == S::Playing)
            return compare("playing " + name, count(n));
        // A sound that is not playing fails the check but is no error of the line, so `wait until
        // volume` can wait for it to start.
        if (!newest)
            return {false, "no channel plays " + InputQuote::quoted(c.name)};
        return compare("volume " + name, Value(newest->effectiveVolume()));
    }
    if (s == S::Links)
        return compare("links", count(world_.links().opened().size()));
    if (s == S::Saves)
        return compare("saves", count(static_cast<std::size_t>(transcript_.saves())));
    if (s == S::Link) {
        const auto& opened = world_.links().opened();
        // The whole URL has to match; part of one is not enough.
        const bool seen = std::find(opened.begin(), opened.end(), c.name) != opened.end();
        return {seen, "no link " + InputQuote::quoted(c.name) + " was opened"};
    }
    if (s == S::Trace) {
        const TraceHistory& traces = transcript_.traces();
        const std::optional<bool> seen = traces.anyContains(c.name);
        if (!seen)
            // Failed, not guessed: the line asked for may have been among those let go.
            return {false, "no kept trace line contains " + InputQuote::quoted(c.name) +
                               ", and whether an older one did is not known (" +
                               std::to_string(traces.letGo()) +
                               " distinct lines were let go to keep the last " +
                               std::to_string(traces.budget() >> 20) + " MiB)"};
        return {*seen, "no trace line contains " + InputQuote::quoted(c.name)};
    }
    if (s == S::Save) {
        // The key and its list indexes: info[0], or a[1][2].
        const std::string key = c.name.substr(0, c.name.find('['));
        std::vector<std::size_t> indexes;
        // For "info[0]" the key is "info" and `at` starts at 4, the ']' is at 6, the digits
        // between give 0, and `at` becomes 7, the end. A plain key is as long as the name, so the
        // loop does not run.
        for (std::size_t at = key.size(); at < c.name.size();) {
            const auto close = c.name.find(']', at);
            std::size_t i = 0;
            const char* b = c.name.data() + at + 1;
            // Without a ']' the range is left empty, and the test below turns the line down.
            const char* e = close == std::string::npos ? b : c.name.data() + close;
            auto [end, ec] = std::from_chars(b, e, i);
            // `end != e` refuses digits followed by something else, as in "1x", and `ec` refuses a
            // minus sign or a number too large for size_t.
            if (c.name[at] != '[' || close == std::string::npos || ec != std::errc{} || end != e ||
                b == e)
                throw ScriptError(c.line, InputQuote::quoted(c.name) +
                                              " is not a save key with list indexes (info[0])");
            indexes.push_back(i);
            at = close + 1;
        }
        std::optional<std::string> bytes;
        try {
            // The stored bytes are read and decoded here, so the check is about what has reached
            // the backend. A slot that is absent or unreadable, or that lacks the key, gives a
            // false Outcome, which lets `wait until save` wait for the game to write it.
            bytes = world_.storageBackend().read(game::game77::SLOT_NAME);
        } catch (const engine::StorageError& e) {
            // What cannot be read fails the check, as a slot that is not there does.
            return {false,
                    "save " + InputQuote::quoted(c.name) +
                        ": the stored slot cannot be read: " + InputQuote::bounded(e.what())};
        }
        if (!bytes)
            return {false, "save " + InputQuote::quoted(c.name) + ": no slot is stored"};
        std::string error;
        auto values = engine::SlotCodec::decode(*bytes, &error);
        if (!values)
            return {false, "save " + InputQuote::quoted(c.name) +
                               ": the stored slot cannot be read: " + InputQuote::bounded(error)};
        auto it = values->find(key);
        if (it == values->end())
            return {false, "save " + InputQuote::quoted(c.name) + ": the slot has no key " +
                               InputQuote::quoted(key)};
        Value v = storageToJson(it->second);
        // Goes one list deeper for each index: a[1][2] on [[1,2],[3,4,5]] gives [3,4,5] and then
        // 5. An index past the end, or one into something that is not a list, fails the check.
        for (std::size_t i : indexes) {
            if (!v.isArray() || i >= v.asArray()->size())
                return {false, "save " + InputQuote::quoted(c.name) + ": the stored value " +
                                   (secret ? shown(Value(SecretMask::MASK))
                                           : shown(storageToJson(it->second))) +
                                   " has no such entry"};
            // The entry is copied out first because it lives inside the array that v holds, and
            // assigning to v replaces that array.
            Value entry = (*v.asArray())[i];
            v = entry;
        }
        return compare("save " + name, v);
    }
    if (s == S::Exists) {
        // find() is used here and require() below, because a missing object is an answer to this
        // check: `exists PATH = false` holds for it.
        auto o = paths_.find(c.target, c.line);
        return compare("exists " + name, Value(o != nullptr));
    }
    // From here on a subject is either Frame or Text, and anything but Frame is read as a text
    // field. A new subject has to return above this line, or be told apart below if it needs the
    // object.
    auto o = paths_.require(c.target, c.line);
    if (s == S::Frame) {
        auto clip = std::dynamic_pointer_cast<engine::MovieClip>(o);
        if (!clip)
            throw ScriptError(c.line, paths_.describe(*o) + " is not a clip");
        return compare("frame " + name, Value(clip->currentFrame()));
    }
    auto field = std::dynamic_pointer_cast<engine::TextField>(o);
    if (!field)
        throw ScriptError(c.line, paths_.describe(*o) + " is not a text field");
    // A text is compared as text, quoted or not.
    return compare("text " + name, Value(field->text()), true);
}

// Failure has a type of its own, apart from ScriptError, so that interactive() can count failed
// checks without counting mistyped lines.
void ScriptRunner::expect(const Command& c) {
    Outcome o = check(c);
    if (!o.holds)
        throw ExpectationFailed(c.line, o.actual);
    transcript_.line("ok     " + describeCheck(c));
}

// Checks before the first step, so something already true costs no frame. `max 2` checks after 0,
// 1 and 2 frames and then fails: one check more than there are steps.
void ScriptRunner::waitUntil(const Command& c) {
    for (int waited = 0;; ++waited) {
        Outcome o;
        try {
            o = check(c);
        } catch (const NoSuchObject& e) {
            // An object that is not there yet counts as not holding. detail() is taken instead of
            // what() because the failure thrown below puts the line number in front itself.
            o = {false, e.detail()};
        }
        if (o.holds) {
            transcript_.line("ok     " + describeCheck(c) + " (after " + std::to_string(waited) +
                             (waited == 1 ? " frame)" : " frames)"));
            return;
        }
        if (waited == c.frames)
            throw ExpectationFailed(c.line, describeCheck(c) + " did not hold within " +
                                                std::to_string(c.frames) + " frames: " + o.actual);
        step(1);
    }
}

void ScriptRunner::status(const Command& c) {
    // The level may carry a token: the transcript tells only its size.
    std::string text = "status " + c.extension + " " + c.code;
    if (c.level)
        text += " (level of " + std::to_string(c.level->size()) + " bytes)";
    try {
        world_.deliverStatus(sim::World::extensionNamed(c.extension), c.code, c.level);
    } catch (const std::logic_error& e) {
        throw ScriptError(c.line, e.what());
    }
    // Written after the delivery, so a status that was refused leaves no line in the transcript.
    transcript_.line(text);
}

void ScriptRunner::device(const Command& c) {
    using K = Command::Kind;
    std::string text = "device ";
    try {
        switch (c.kind) {
            case K::Date:
                world_.setLocalTime(sim::World::parseLocalTime(c.date));
                text += "date " + c.date;
                break;
            case K::Config: {
                // One key is sent at a time, in an object of its own: `config a 1` passes {"a":1}.
                Value values = Value::object();
                values.asObject()->set(c.configKey, engine::json::parse(c.configJson));
                world_.updateRemoteConfig(values);
                // Masked before it is cut: a cut text may no longer show its keys.
                // The key and its value are shown apart: a token key's value is masked.
                const bool hidden = SecretMask::hidesValue(c.configKey) &&
                                    !values.asObject()->find(c.configKey)->isNull();
                // A null under a token key is shown as written, since it holds nothing to hide.
                // Other values appear as the script typed them, not as the parser would write them
                // again.
                text += "config " + InputQuote::bounded(c.configKey) + " " +
                        (hidden ? engine::json::stringify(Value(SecretMask::MASK))
                                : InputQuote::bounded(c.configJson));
                break;
            }
            case K::PlayGamesSignIn:
                // The lookup is dereferenced as it stands, so by now the answer has to be one that
                // DeviceChoices knows.
                world_.setPlayGamesSignInAnswer(*DeviceChoices::playGamesSignIn(c.answer));
                text += "play-games sign-in " + c.answer;
                break;
            case K::PlayGamesFail:
            case K::PlayGamesSucceed:
                // Both commands set one switch for the named request: `fail` passes true and
                // `succeed` passes false.
                world_.setPlayGamesFailing(c.request, c.kind == K::PlayGamesFail);
                text += std::string("play-games ") +
                        (c.kind == K::PlayGamesFail ? "fail " : "succeed ") + c.request;
                break;
            case K::PlayGamesSignOut:
                world_.signOutOfPlayGames();
                text += "play-games sign-out";
                break;
            // run() sends no other kind here than GameCenter. The answer is written through what
            // the request's name finds in the game center's config, and both names must be known
            // by then, as neither lookup is tested.
            default:
                *DeviceChoices::gameCenterRequest(world_.gameCenter().config(), c.request) =
                    *DeviceChoices::gameCenterAnswer(c.answer);
                text += "game-center " + c.request + " " + c.answer;
                break;
        }
    } catch (const std::logic_error& e) {
        // invalid_argument is a logic_error too: both are the script's.
        throw ScriptError(c.line, e.what());
    }
    transcript_.line(text);
}

// Describes an object and everything below it by calling itself for each child. Keys are left out
// where they say nothing: no "visible" means visible, and no "children" means none or not a
// container.
Value ScriptRunner::snapshot(const engine::DisplayObject& o) const {
    Value v = Value::object();
    v.asObject()->set("path", Value(paths_.describe(o)));
    v.asObject()->set("name", Value(o.name()));
    if (const auto* clip = dynamic_cast<const engine::MovieClip*>(&o)) {
        v.asObject()->set("symbol", Value(clip->symbolName()));
        v.asObject()->set("frame", Value(clip->currentFrame()));
    }
    if (const auto* field = dynamic_cast<const engine::TextField*>(&o))
        v.asObject()->set("text", Value(field->text()));
    if (!o.visible())
        v.asObject()->set("visible", Value(false));
    if (const auto* c = o.asContainer(); c != nullptr && c->numChildren() > 0) {
        engine::json::Array children;
        for (const auto& child : c->children())
            children.push_back(snapshot(*child));
        v.asObject()->set("children", Value::array(std::move(children)));
    }
    return v;
}

// Gives an overall picture of the game, with layers listed one level deep: what is inside a
// layer's child shows up in a dump of that child's path.
Value ScriptRunner::snapshot() const {
    Value o = Value::object();
    o.asObject()->set("frame", Value(static_cast<double>(world_.loop().frameCount())));
    o.asObject()->set("PhisicConstants", PhisicFields::snapshot());
    engine::json::Array layers;
    // Takes the first three children at most, and none without a root. A child that is no
    // container still adds an empty list, so that a position in "layers" matches the child's index
    // under the root.
    for (std::size_t i = 0; root_ && i < 3 && i < root_->numChildren(); ++i) {
        engine::json::Array clips;
        if (auto layer =
                std::dynamic_pointer_cast<engine::DisplayObjectContainer>(root_->getChildAt(i))) {
            for (const auto& child : layer->children()) {
                Value c = Value::object();
                c.asObject()->set("name", Value(child->name()));
                if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(child)) {
                    c.asObject()->set("symbol", Value(clip->symbolName()));
                    c.asObject()->set("frame", Value(clip->currentFrame()));
                }
                clips.push_back(c);
            }
        }
        layers.push_back(Value::array(std::move(clips)));
    }
    o.asObject()->set("layers", Value::array(std::move(layers)));
    engine::json::Array sounds;
    for (const auto& ch : world_.sound().channels()) {
        Value s = Value::object();
        s.asObject()->set("symbol", Value(ch->symbol()));
        s.asObject()->set("loops", Value(ch->loops()));
        // This is the channel's own volume(), while the `volume` check reads effectiveVolume(), so
        // the two may show different numbers.
        s.asObject()->set("volume", Value(ch->volume()));
        sounds.push_back(s);
    }
    o.asObject()->set("sounds", Value::array(std::move(sounds)));
    // Stays an empty object when the slot does not open. Token values go in unmasked, as run()
    // masks the tree when it writes it.
    Value save = Value::object();
    if (auto slot = world_.storage().open(game::game77::SLOT_NAME)) {
        for (const auto& [key, value] : slot->values())
            save.asObject()->set(key, storageToJson(value));
    }
    o.asObject()->set("save", save);
    return o;
}

void ScriptRunner::runAll(std::istream& in) {
    ScriptReader reader(in);
    runAll(reader);
}

// Takes a reader that may already have been asked for its first line; next() still gives that line
// out, so it runs like the others.
void ScriptRunner::runAll(ScriptReader& reader) {
    for (std::string text; reader.next(text);)
        if (auto c = parseLine(text, reader.number()))
            run(*c);
}

// Runs lines typed at a prompt until a leave word or the end of input, and returns how many
// expectations failed. Other errors are printed but not counted.
int ScriptRunner::interactive(std::istream& in, std::ostream& prompt) {
    std::string text;
    int n = 0;
    int failed = 0;
    while (true) {
        prompt << "game77> " << std::flush;
        if (!std::getline(in, text))
            break;
        ++n;
        if (isLeaveWord(text))
            return failed;
        // This is a notice and nothing more: the line still goes on to parseLine() below.
        if (n == 1 && !scriptOptions(text).empty())
            prompt << "line 1: at the prompt the options are the command line's; this line is "
                      "a comment\n";
        try {
            if (auto c = parseLine(text, n))
                run(*c);
        } catch (const ExpectationFailed& e) {
            // This handler has to stand before the one for std::exception, which would otherwise
            // catch failed expectations too and leave them uncounted.
            ++failed;
            prompt << e.what() << '\n';
        } catch (const std::exception& e) {
            prompt << e.what() << '\n';
        }
    }
    // Input ended while the prompt was still open, so this closes its line.
    prompt << '\n';
    return failed;
}

}  // namespace app

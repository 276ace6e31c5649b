#include "app/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "app/PhisicFields.h"
#include "engine/HeadlessDriver.h"
#include "engine/Keyboard.h"
#include "engine/LocalStorage.h"
#include "engine/MovieClip.h"

namespace app {

using engine::json::Value;

ExpectationFailed::ExpectationFailed(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": expectation failed: " + what),
      line_(line) {}

ScriptRunner::ScriptRunner(sim::World& world, Transcript& transcript,
                           std::shared_ptr<engine::DisplayObjectContainer> root)
    : world_(world), transcript_(transcript), root_(std::move(root)) {}

void ScriptRunner::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_.driver().tick(1);
        transcript_.poll();
    }
}

const engine::DisplayObjectContainer* ScriptRunner::rootFor(const Target& t, int line) const {
    if (t.layer == 0) return root_.get();
    if (!root_ || root_->numChildren() < static_cast<std::size_t>(t.layer))
        throw ScriptError(line, "the game has no layer " + std::to_string(t.layer));
    auto layer = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(
        root_->getChildAt(static_cast<std::size_t>(t.layer - 1)));
    if (!layer) throw ScriptError(line, "layer " + std::to_string(t.layer) + " is not a container");
    return layer.get();
}

engine::Point ScriptRunner::pointOf(const Target& t, int line) {
    if (t.isPoint()) return {*t.x, *t.y};
    try {
        auto o = world_.driver().find(t.path, rootFor(t, line));
        return o->localToGlobal({o->width() / 2, o->height() / 2});
    } catch (const engine::DriverError& e) {
        throw ScriptError(line, e.what());
    }
}

void ScriptRunner::pressAt(const Target& t, int line) {
    try {
        if (t.isPoint()) {
            lastPress_ = {*t.x, *t.y};
            world_.driver().press(lastPress_);
        } else {
            world_.driver().pressOn(t.path, rootFor(t, line));
            lastPress_ = world_.driver().pointer();
        }
    } catch (const engine::DriverError& e) {
        throw ScriptError(line, e.what());
    }
}

void ScriptRunner::run(const Command& c) {
    using K = Command::Kind;
    auto& d = world_.driver();
    switch (c.kind) {
        case K::Wait:
            step(c.frames);
            break;
        case K::Press:
            pressAt(c.target, c.line);
            break;
        case K::Release:
            d.release();
            break;
        case K::Move:
            d.move({lastPress_.x + c.dx, lastPress_.y + c.dy});
            break;
        case K::Tap:
            pressAt(c.target, c.line);
            d.release();
            break;
        case K::Hold:
            pressAt(c.target, c.line);
            step(c.frames);
            d.release();
            break;
        case K::Drag: {
            pressAt(c.target, c.line);
            // A few moves on the way, as a finger makes them.
            constexpr int kSteps = 4;
            for (int i = 1; i <= kSteps; ++i)
                d.move({lastPress_.x + c.dx * i / kSteps, lastPress_.y + c.dy * i / kSteps});
            d.release();
            break;
        }
        case K::Key:
            d.back();
            break;
        case K::Deactivate:
            d.deactivate();
            break;
        case K::Activate:
            d.activate();
            break;
        case K::Dump:
            transcript_.line("dump   " + engine::json::stringify(snapshot()));
            break;
        case K::Expect:
            expect(c);
            break;
    }
    transcript_.poll();
}

namespace {

// Compares an actual value with the text of an expectation.
bool holds(const Value& actual, const std::string& op, const std::string& want) {
    int cmp = 0;
    if (actual.isNumber() || actual.isBool()) {
        double a = engine::toNumber(actual);
        double w = want == "true" ? 1 : want == "false" ? 0 : engine::toNumber(Value(want));
        if (std::isnan(w)) return op == "!=";
        cmp = a < w ? -1 : a > w ? 1 : 0;
    } else {
        std::string a = actual.isString() ? actual.asString() : engine::toText(actual);
        cmp = a.compare(want);
        cmp = cmp < 0 ? -1 : cmp > 0 ? 1 : 0;
    }
    if (op == "=") return cmp == 0;
    if (op == "!=") return cmp != 0;
    if (op == "<") return cmp < 0;
    if (op == "<=") return cmp <= 0;
    if (op == ">") return cmp > 0;
    return cmp >= 0;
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
        case T::List: {
            engine::json::Array a;
            for (const auto& item : v.asList()) a.push_back(storageToJson(item));
            return Value::array(std::move(a));
        }
    }
    return Value();
}

}  // namespace

void ScriptRunner::expect(const Command& c) {
    Value actual;
    std::string subject;
    if (c.subject == "field") {
        auto v = PhisicFields::read(c.name);
        if (!v) throw ScriptError(c.line, "no game field '" + c.name + "'");
        actual = *v;
        subject = c.name;
    } else if (c.subject == "analytics") {
        actual = Value(static_cast<double>(world_.sdk().analytics().named(c.name).size()));
        subject = "analytics " + c.name;
    } else {
        auto t = *parseLine("press " + c.name, c.line);
        std::shared_ptr<engine::DisplayObject> o;
        try {
            o = world_.driver().find(t.target.path, rootFor(t.target, c.line));
        } catch (const engine::DriverError&) {
        }
        if (c.subject == "exists") {
            actual = Value(o != nullptr);
            subject = "exists " + c.name;
        } else {
            auto clip = std::dynamic_pointer_cast<engine::MovieClip>(o);
            if (!clip) throw ScriptError(c.line, "'" + c.name + "' names no clip");
            actual = Value(clip->currentFrame());
            subject = "frame " + c.name;
        }
    }
    if (!holds(actual, c.op, c.value)) {
        throw ExpectationFailed(c.line, subject + " is " + engine::toText(actual) + ", expected " +
                                            c.op + " " + c.value);
    }
    transcript_.line("ok     " + subject + " " + c.op + " " + c.value);
}

Value ScriptRunner::snapshot() const {
    Value o = Value::object();
    o.asObject()->set("frame", Value(static_cast<double>(world_.loop().frameCount())));
    o.asObject()->set("PhisicConstants", PhisicFields::snapshot());
    engine::json::Array layers;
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
        s.asObject()->set("volume", Value(ch->volume()));
        sounds.push_back(s);
    }
    o.asObject()->set("sounds", Value::array(std::move(sounds)));
    Value save = Value::object();
    if (auto slot = world_.storage().open("KMR_QZ3_01")) {
        for (const auto& [key, value] : slot->values()) save.asObject()->set(key, storageToJson(value));
    }
    o.asObject()->set("save", save);
    return o;
}

void ScriptRunner::runAll(std::istream& in) {
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        if (auto c = parseLine(text, n)) run(*c);
    }
}

void ScriptRunner::interactive(std::istream& in, std::ostream& prompt) {
    std::string text;
    int n = 0;
    while (true) {
        prompt << "game77> " << std::flush;
        if (!std::getline(in, text)) break;
        ++n;
        try {
            if (auto c = parseLine(text, n)) run(*c);
        } catch (const std::exception& e) {
            prompt << e.what() << '\n';
        }
    }
    prompt << '\n';
}

}  // namespace app

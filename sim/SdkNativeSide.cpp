/*
 * Plays the native side of the SDK for contexts made under its extension id. The constructor
 * registers a factory that gives each context a Binding, and the Binding forwards calls to a State
 * shared with the SdkNativeSide object. There a call is recorded, checked, and answered by a
 * configured failure, a fixed answer or a handler, in that order. Handlers are looked up in this
 * side's own table, then in the service answers, then in the player data. Events travel the other
 * way, through State::post to the context attached last. Settings are read as calls arrive, so a
 * test can change behaviour during a run.
 */
#include "sim/SdkNativeSide.h"

#include "sim/AnswerTable.h"
#include "sim/KeptRecord.h"
#include "sim/NativeArgKinds.h"
#include "sim/NativeArgReader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace sim {

namespace json = engine::json;
using engine::NativeArgs;
using engine::NativeValue;

// Owned jointly by the SdkNativeSide object and the Bindings, so a context that outlives the
// object can still make calls. settings must stay declared before the two records, because members
// are initialised in declaration order and the records read keepRecords.
struct SdkNativeSide::State {
    Settings settings;
    std::map<std::string, NativeValue> answers;
    KeptRecord<SdkNativeCall> calls{settings.keepRecords, "the SDK's native side"};
    KeptRecord<std::string> nativeLog{settings.keepRecords, "the SDK's native side"};
    std::weak_ptr<engine::EventDispatcher> context;
    // Ids, configuration, identity, pictures and analytics.
    SdkCallAnswers services;
    // Wallet, inventory, catalog, store and timed events.
    SdkPlayerData playerData;

    void post(const std::string& code, std::optional<std::string> level) {
        // The cast holds because context is set in one place, the constructor's factory, from an
        // ExtensionContext. Without a live context the event is dropped, not kept for a later one.
        auto ctx = std::static_pointer_cast<engine::ExtensionContext>(context.lock());
        if (ctx && !ctx->disposed())
            ctx->raiseStatus(code, std::move(level));
    }

    // A consent answer comes after the configured number of frames; each waits on
    // its own per-frame counter, so two dialogs open together answer in order.
    struct DelayedAnswer : engine::EventDispatcher {
        // A plain pointer is enough, since the State owns this object through delayed. A
        // shared_ptr here would form a cycle that keeps both alive.
        State* state = nullptr;
        int left = 0;
        std::string code;
        std::optional<std::string> level;
        void onFrame(engine::Event&) {
            // With a delay of 2, the first frame lowers left to 1 and returns, and the second
            // lowers it to 0 and posts.
            if (--left > 0)
                return;
            removeEventListener(engine::Event::ENTER_FRAME, this, &DelayedAnswer::onFrame);
            state->post(code, level);
            auto& pending = state->delayed;
            // Must stay the last step: it can release the last reference to this object, and the
            // post above still needs code and level. The predicate compares addresses only.
            std::erase_if(pending, [this](const auto& p) { return p.get() == this; });
        }
    };
    std::vector<std::shared_ptr<DelayedAnswer>> delayed;

    void postConsent(const std::string& code, std::string level) {
        // Zero or a negative delay posts straight away, without waiting for a frame.
        if (settings.consentDelayFrames <= 0) {
            post(code, std::move(level));
            return;
        }
        auto d = std::make_shared<DelayedAnswer>();
        d->state = this;
        d->left = settings.consentDelayFrames;
        d->code = code;
        d->level = std::move(level);
        // The listener is registered with a raw pointer, so the entry in delayed is what keeps the
        // object alive until its frame comes.
        d->addEventListener(engine::Event::ENTER_FRAME, d.get(), &DelayedAnswer::onFrame);
        delayed.push_back(std::move(d));
    }

    // Reads the bytes unchanged, on each call anew. A file that cannot be opened gives nullopt,
    // while an empty file gives an empty text.
    std::optional<std::string> readFile(const std::string& fileName) const {
        std::ifstream in(settings.assetsDir + "/" + fileName, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    NativeValue call(const std::string& name, const NativeArgs& args);
    // Answers the calls this side serves itself, then hands the rest to its parts.
    NativeValue answer(const std::string& name, const NativeArgs& args);
    static const AnswerTable<State>& table();
    void postAfterInit();
    std::optional<std::string> configValue(const std::string& key) const;
    std::optional<std::string> configAll() const;
    void setRemote(const std::string& key, json::Value value);
};

namespace {

// The native side that a context holds; it hands every call to the shared state,
// which the test's SdkNativeSide object reads and configures.
class Binding final : public engine::NativeImplementation {
public:
    explicit Binding(std::shared_ptr<SdkNativeSide::State> state) : state_(std::move(state)) {}
    NativeValue call(const std::string& name, const NativeArgs& args) override {
        return state_->call(name, args);
    }

private:
    std::shared_ptr<SdkNativeSide::State> state_;
};

std::string textArg(const NativeArgs& args, std::size_t i) {
    return NativeArgReader::text(args, i).value_or("");
}

NativeValue text(const std::optional<std::string>& s) {
    return NativeArgReader::orNull(s);
}

}  // namespace

// The order of the steps is the contract. Recording comes first, so calls that end in an exception
// are in the record too. The strict checks come next, so an unknown name throws its own error even
// if a failure or a fixed answer was set for it.
NativeValue SdkNativeSide::State::call(const std::string& name, const NativeArgs& args) {
    if (name == "ffiLogNative") {
        nativeLog.push_back(textArg(args, 0));
    } else {
        calls.push_back({name, args});
    }
    if (settings.strict && knownFunctions().count(name) == 0) {
        throw engine::NativeCallError("unknown native function: " + name);
    }
    if (settings.strict) {
        if (auto wrong = NativeArgKinds::sdk().mismatch(name, args))
            throw engine::NativeCallError(*wrong);
    }
    // A failure wins over a fixed answer for the same function, so clearing the failures brings
    // the fixed answer back.
    if (auto f = settings.failures.find(name); f != settings.failures.end())
        throw engine::NativeCallError(f->second);
    // A fixed answer skips the handler with its events and state changes: with one set for
    // ffiInit, postAfterInit does not run.
    if (auto a = answers.find(name); a != answers.end())
        return a->second;
    return answer(name, args);
}

// The first part that serves the name wins, even when its answer is null. A name that no part
// serves gets an empty value, not an error; refusing unknown names is left to the strict check in
// call.
NativeValue SdkNativeSide::State::answer(const std::string& name, const NativeArgs& args) {
    if (auto own = table().answer(*this, name, args))
        return *own;
    const auto poster = [this](const std::string& code, std::optional<std::string> level) {
        post(code, std::move(level));
    };
    if (auto served = services.answer(name, args, poster))
        return *served;
    if (auto served = playerData.answer(name, args, poster))
        return *served;
    return {};
}

const AnswerTable<SdkNativeSide::State>& SdkNativeSide::State::table() {
    using Name = const std::string&;
    using Args = const NativeArgs&;
    constexpr auto userId = [](State& s, Name, Args) { return text(s.settings.userId); };
    static const AnswerTable<State> table{
        {"ffiCheckAgeGate",
         [](State& s, Name, Args) {
             // Without a configured gate no event is posted, and the caller sees only the null
             // return value.
             if (const auto& gate = s.settings.ageGate) {
                 auto payload = json::Value::object();
                 payload.asObject()->set("passed", gate->passed);
                 payload.asObject()->set("age",
                                         gate->age ? json::Value(*gate->age) : json::Value());
                 payload.asObject()->set("checkPrivacyPolicy", gate->checkPrivacyPolicy);
                 s.postConsent("AGE_GATE_STATUS", json::stringify(payload));
             }
             return NativeValue{};
         }},
        {"ffiCheckPrivacyPolicy",
         [](State& s, Name, Args) {
             if (const auto& accepted = s.settings.privacyPolicyAccepted) {
                 s.postConsent("PRIVACY_POLICY_STATUS", std::string("{\"accepted\":") +
                                                            (*accepted ? "true" : "false") + "}");
             }
             return NativeValue{};
         }},
        {"ffiInit",
         [](State& s, Name, Args) {
             s.postAfterInit();
             return NativeValue{};
         }},
        {"ffiRequestServerTime",
         [](State& s, Name, Args) {
             if (s.settings.serverTime) {
                 s.post("SERVER_TIME_REQUEST_SUCCESS",
                        "{\"serverTime\":" + engine::numberToString(*s.settings.serverTime) + "}");
             } else {
                 s.post(
                     "SERVER_TIME_REQUEST_FAILED",
                     R"({"id":1,"name":"ServerTimeError","message":"The server time is not available."})");
             }
             return NativeValue{};
         }},
        {"ffiGetUserId", userId},
        {"ffiGetNuvolaneUserId", userId},
        {"ffiGetDeviceId", [](State& s, Name, Args) { return text(s.settings.deviceId); }},
        {"ffiGetConfigValue",
         [](State& s, Name, Args args) { return text(s.configValue(textArg(args, 0))); }},
        {"ffiGetConfigAll", [](State& s, Name, Args) { return text(s.configAll()); }},
    };
    return table;
}

void SdkNativeSide::State::postAfterInit() {
    if (settings.postConfigUpdated)
        post("CONFIG_UPDATED", std::nullopt);
    if (settings.postGameData) {
        // An unreadable file means no game data event at all. The user data event below differs:
        // it is posted even without a readable file, with an empty object as payload.
        if (auto gameData = readFile("defaultGameData.json"))
            post("GAME_DATA_AVAILABLE", *gameData);
    }
    if (settings.postUserData) {
        // The player's data goes out as two JSON texts, as the SDK reports it.
        auto player = json::tryParse(readFile("defaultPlayerData.json").value_or(""));
        auto payload = json::Value::object();
        if (player) {
            if (const auto* wallet = player->get("wallet")) {
                // The wallet is stringified here and again with the payload, so {"a":1} arrives as
                // the string "{\"a\":1}" and the receiver has to parse twice.
                payload.asObject()->set("wallet", json::stringify(*wallet));
            }
            if (const auto* inventory = player->get("inventory")) {
                payload.asObject()->set("inventory", json::stringify(*inventory));
            }
        }
        post("USER_DATA_AVAILABLE", json::stringify(payload));
    }
}

namespace {

// A configuration value as ffiGetConfigValue answers it: a text as it is, any
// other value as its JSON text, null as nothing.
std::optional<std::string> configAnswer(const json::Value* member) {
    if (!member || member->isNull())
        return std::nullopt;
    return member->isString() ? member->asString() : json::stringify(*member);
}

// A copy that shares no list or object with the original.
json::Value deepCopy(const json::Value& v) {
    // Goes through JSON text because copying a Value may share its lists and objects; null has
    // nothing to share.
    return v.isNull() ? json::Value() : json::parse(json::stringify(v));
}

}  // namespace

std::optional<std::string> SdkNativeSide::State::configValue(const std::string& key) const {
    if (settings.remoteConfig.isObject()) {
        // A remote member that is null ends the search here with no answer. Falling through to the
        // file would bring back a default that the null is meant to hide.
        if (const json::Value* remote = settings.remoteConfig.asObject()->find(key))
            return configAnswer(remote);
    }
    auto config = json::tryParse(readFile("defaultGameConfig.json").value_or(""));
    if (!config)
        return std::nullopt;
    return configAnswer(config->get(key));
}

std::optional<std::string> SdkNativeSide::State::configAll() const {
    auto shipped = readFile("defaultGameConfig.json");
    const json::Value& remote = settings.remoteConfig;
    // With nothing to overlay, the file's text goes out exactly as shipped, or null if it cannot
    // be read. Otherwise the result is serialised anew, starting from an empty object when the
    // file holds none.
    if (!remote.isObject() || remote.asObject()->empty())
        return shipped;
    auto config = json::tryParse(shipped.value_or(""));
    if (!config || !config->isObject())
        config = json::Value::object();
    for (const auto& [key, value] : remote.asObject()->members()) {
        // With shipped {"a":1,"b":2} and remote {"a":null,"c":3}, a is erased and c is added,
        // which leaves b as 2 and c as 3.
        if (value.isNull()) {
            config->asObject()->erase(key);
        } else {
            config->asObject()->set(key, value);
        }
    }
    return json::stringify(*config);
}

void SdkNativeSide::State::setRemote(const std::string& key, json::Value value) {
    // The remote configuration is null until a first value is set, so the object is made on
    // demand. Null values are stored as members, since configValue and configAll read them as
    // removed keys.
    if (!settings.remoteConfig.isObject())
        settings.remoteConfig = json::Value::object();
    settings.remoteConfig.asObject()->set(key, std::move(value));
}

SdkNativeSide::SdkNativeSide() : SdkNativeSide(Settings{}) {}

SdkNativeSide::SdkNativeSide(Settings settings) : state_(std::make_shared<State>()) {
    if (settings.assetsDir.empty())
        settings.assetsDir = G77_ASSETS_DIR;
    if (!settings.remoteConfig.isNull() && !settings.remoteConfig.isObject())
        throw std::invalid_argument("the remote configuration must be a JSON object");
    // Changes during the run stay with this side, not with the caller's settings.
    settings.remoteConfig = deepCopy(settings.remoteConfig);
    // Must come before the steps below, because readFile takes its folder from these settings.
    state_->settings = std::move(settings);
    // The shipped placeholder pictures stand in for the network.
    state_->services.pictures().setServedFolder(state_->settings.assetsDir + "/pictures");
    state_->playerData.load(state_->readFile("defaultGameData.json"),
                            state_->readFile("defaultPlayerData.json"));
    // Registration comes last: a constructor that throws never runs the destructor, which would
    // leave the factory registered. The factory holds the State weakly, so being registered does
    // not keep it alive.
    std::weak_ptr<State> weak = state_;
    engine::ExtensionContext::registerImplementation(
        nativeextensions::sdk::Nuvolane::EXTENSION_ID,
        [weak](engine::ExtensionContext& context,
               const std::string&) -> std::unique_ptr<engine::NativeImplementation> {
            auto state = weak.lock();
            if (!state)
                return nullptr;
            // Each new context replaces the previous one as the target of events, while older
            // Bindings can still make calls into the same State.
            state->context = context.weak_from_this();
            return std::make_unique<Binding>(state);
        });
}

// Stops new contexts from getting this side. Bindings already handed out keep the State alive for
// their own calls.
SdkNativeSide::~SdkNativeSide() {
    engine::ExtensionContext::unregisterImplementation(
        nativeextensions::sdk::Nuvolane::EXTENSION_ID);
}

// Changes take effect from the next call that reads them. The picture folder and the player data
// are set up in the constructor, so a later change of assetsDir reaches only the files read
// afterwards.
SdkNativeSide::Settings& SdkNativeSide::settings() {
    return state_->settings;
}

// A second message for the same function replaces the first. In strict mode the call must still
// pass the name and argument checks to reach this failure.
void SdkNativeSide::failOn(const std::string& function, const std::string& message) {
    state_->settings.failures[function] = message;
}

void SdkNativeSide::clearFailures() {
    state_->settings.failures.clear();
}

void SdkNativeSide::setAnswer(const std::string& function, NativeValue answer) {
    state_->answers[function] = std::move(answer);
}

// Nullopt stores a null member that hides the shipped default; it does not drop the override and
// let the default show again.
void SdkNativeSide::setConfigValue(const std::string& key, std::optional<std::string> value) {
    state_->setRemote(key, value ? json::Value(std::move(*value)) : json::Value());
}

// Merges into the values set before: keys that are absent from values keep their remote value. The
// type check comes first, so a refused argument changes nothing.
void SdkNativeSide::setConfigValues(const json::Value& values) {
    if (!values.isObject())
        throw std::invalid_argument("the remote configuration must be a JSON object");
    for (const auto& [key, value] : values.asObject()->members())
        state_->setRemote(key, deepCopy(value));
}

// Refers to the live record, which grows with later calls and is emptied by clearRecords. Lines
// sent to ffiLogNative are not in it.
const std::vector<SdkNativeCall>& SdkNativeSide::calls() const {
    return state_->calls.entries();
}

std::vector<std::string> SdkNativeSide::callNames() const {
    std::vector<std::string> names;
    for (const auto& c : calls())
        names.push_back(c.name);
    return names;
}

const std::vector<std::string>& SdkNativeSide::nativeLog() const {
    return state_->nativeLog.entries();
}

// Clears the call and log records only; analytics, service state and player data stay as they are.
void SdkNativeSide::clearRecords() {
    state_->calls.clear();
    state_->nativeLog.clear();
}

void SdkNativeSide::postStatus(const std::string& code, std::optional<std::string> level) {
    state_->post(code, std::move(level));
}

AnalyticsLog& SdkNativeSide::analytics() {
    return state_->services.analytics();
}

PictureService& SdkNativeSide::pictures() {
    return state_->services.pictures();
}

SdkCallAnswers& SdkNativeSide::services() {
    return state_->services;
}

SdkPlayerData& SdkNativeSide::playerData() {
    return state_->playerData;
}

bool SdkNativeSide::attached() const {
    auto ctx = std::static_pointer_cast<engine::ExtensionContext>(state_->context.lock());
    return ctx && !ctx->disposed();
}

std::optional<std::string> SdkNativeSide::defaultFile(const std::string& fileName) const {
    return state_->readFile(fileName);
}

// Works on its own copy of base, so an exception leaves the caller's settings untouched. Keys it
// does not look for are ignored, among them consentDelayFrames, assetsDir and keepRecords, which
// can come only from base.
SdkNativeSide::Settings SdkNativeSide::settingsFromJson(std::string_view text, Settings base) {
    std::string error;
    auto parsed = json::tryParse(text, &error);
    if (!parsed || !parsed->isObject()) {
        throw std::invalid_argument("SDK settings must be a JSON object: " +
                                    (parsed ? std::string("not an object") : error));
    }
    const json::Value& v = *parsed;
    auto flag = [&](const char* key, bool& out) {
        if (const auto* m = v.get(key)) {
            if (!m->isBool())
                throw std::invalid_argument(std::string(key) + " must be true or false");
            out = m->asBool();
        }
    };
    // Tells three cases apart: an absent key keeps the base's text, null clears it, and a string
    // replaces it. The flags above have no cleared state and refuse null.
    auto optionalText = [&](const char* key, std::optional<std::string>& out) {
        if (const auto* m = v.get(key)) {
            if (!m->isNull() && !m->isString()) {
                throw std::invalid_argument(std::string(key) + " must be a text or null");
            }
            out = m->isNull() ? std::nullopt : std::optional<std::string>(m->asString());
        }
    };
    if (const auto* gate = v.get("ageGate")) {
        if (gate->isNull()) {
            base.ageGate.reset();
        } else if (gate->isObject()) {
            // Starts from the struct's defaults, not from the base's gate: {"passed":false} gives
            // age "16+" and checkPrivacyPolicy true whatever base held. Members are converted, not
            // type-checked, so an age given as a number becomes text.
            AgeGateAnswer answer;
            const json::Value& g = *gate;
            if (const auto* m = g.get("passed"))
                answer.passed = engine::toBoolean(*m);
            if (const auto* m = g.get("age")) {
                answer.age =
                    m->isNull() ? std::nullopt : std::optional<std::string>(engine::toText(*m));
            }
            if (const auto* m = g.get("checkPrivacyPolicy")) {
                answer.checkPrivacyPolicy = engine::toBoolean(*m);
            }
            base.ageGate = answer;
        } else {
            throw std::invalid_argument("ageGate must be an object or null");
        }
    }
    if (const auto* m = v.get("privacyPolicyAccepted")) {
        if (!m->isNull() && !m->isBool()) {
            throw std::invalid_argument("privacyPolicyAccepted must be true, false or null");
        }
        base.privacyPolicyAccepted = m->isNull() ? std::nullopt : std::optional<bool>(m->asBool());
    }
    flag("postConfigUpdated", base.postConfigUpdated);
    flag("postGameData", base.postGameData);
    flag("postUserData", base.postUserData);
    flag("strict", base.strict);
    if (const auto* m = v.get("serverTime")) {
        if (!m->isNull() && !m->isNumber())
            throw std::invalid_argument("serverTime must be a number or null");
        base.serverTime = m->isNull() ? std::nullopt : std::optional<double>(m->asNumber());
    }
    optionalText("userId", base.userId);
    optionalText("deviceId", base.deviceId);
    if (const auto* m = v.get("remoteConfig")) {
        if (!m->isObject() && !m->isNull())
            throw std::invalid_argument("remoteConfig must be an object or null");
        // Replaces the base's remote configuration as a whole; the two are not merged.
        base.remoteConfig = *m;
    }
    if (const auto* m = v.get("fail")) {
        if (!m->isArray())
            throw std::invalid_argument("fail must be a list of function names");
        for (const auto& name : *m->asArray()) {
            if (!name.isString())
                throw std::invalid_argument("fail must be a list of function names");
            // Adds to the failures already in base, and overwrites the message of a function
            // listed in both.
            base.failures[name.asString()] = "simulated failure";
        }
    }
    return base;
}

SdkNativeSide::Settings SdkNativeSide::settingsFromJson(std::string_view text) {
    return settingsFromJson(text, Settings{});
}

// Comes from the same table as the argument check, so a new native call has to be listed there
// before strict mode accepts it.
const std::set<std::string>& SdkNativeSide::knownFunctions() {
    return NativeArgKinds::sdk().functions();
}

}  // namespace sim

/*
 * Answers service calls from a table that maps a function name to a small handler. A handler reads
 * its arguments by position, reads or changes values remembered in the object, posts a status
 * event where the call has a follow-up, and returns at once. Setters and getters meet in that
 * remembered state, so the privacy, game state and remote configuration getters answer null until
 * a usable value has been set. Requests for configuration and localization fetch nothing and post
 * their event within the same call.
 */
#include "sim/SdkCallAnswers.h"

#include "sim/NativeArgReader.h"

namespace sim {

namespace json = engine::json;
using engine::NativeArgs;
using engine::NativeValue;

namespace {

std::optional<std::string> textAt(const NativeArgs& args, std::size_t i) {
    return NativeArgReader::text(args, i);
}

NativeValue orNull(const std::optional<std::string>& s) {
    return NativeArgReader::orNull(s);
}

json::Value jsonOrNull(const std::optional<std::string>& s) {
    return s ? json::Value(*s) : json::Value();
}

}  // namespace

// Nullopt means the name is not served here, and SdkNativeSide then tries the player data. An
// engaged optional with an empty NativeValue is a served call whose answer is null. No handler
// keeps post beyond the call.
std::optional<NativeValue> SdkCallAnswers::answer(const std::string& name, const NativeArgs& args,
                                                  const Post& post) {
    return table().answer(*this, name, args, post);
}

// The table is built on first use and shared by all objects of the class, so its handlers capture
// nothing and reach their object through the Self argument.
const SdkCallAnswers::Table& SdkCallAnswers::table() {
    using Self = SdkCallAnswers;
    using Name = const std::string&;
    using Args = const NativeArgs&;
    // Only the key is read. A further argument is not consulted as a fallback, unlike in the
    // localization getters below.
    constexpr auto firebaseValue = [](Self& s, Name, Args args, const Post&) {
        return s.firebaseValue(textAt(args, 0));
    };
    // Localization: the simulation has no remote texts, so the caller's default answers.
    constexpr auto callersDefault = [](Self&, Name, Args args, const Post&) {
        return orNull(textAt(args, 1));
    };
    constexpr auto setGameState = [](Self& s, Name name, Args args, const Post& post) {
        // Anything but this exact name counts as private, so renaming the table entry alone would
        // send public states to the private slot.
        const bool isPublic = name == "ffiSetPublicGameState";
        (isPublic ? s.publicGameState_ : s.privateGameState_) = textAt(args, 0);
        post("GAME_STATE_UPDATED", isPublic ? R"({"access":"public"})" : R"({"access":"private"})");
        return NativeValue{};
    };

    static const Table table{
        // Analytics and pictures.
        {"ffiTrackEvent",
         [](Self& s, Name, Args args, const Post&) {
             s.analytics_.record(textAt(args, 0).value_or("null"),
                                 textAt(args, 1).value_or("null"));
             return NativeValue{};
         }},
        {"ffiRequestImage",
         [](Self& s, Name, Args args, const Post& post) {
             // An absent id, or one of another kind, becomes 0. The check comes first because
             // std::get throws when the variant holds another type.
             const std::int32_t id =
                 args.size() > 1 && std::holds_alternative<std::int32_t>(args[1])
                     ? std::get<std::int32_t>(args[1])
                     : 0;
             auto result = s.pictures_.request(textAt(args, 0), id, textAt(args, 2));
             post(result.code, std::move(result.payload));
             return NativeValue{};
         }},
        {"ffiGetImagePath",
         [](Self& s, Name, Args args, const Post&) {
             return orNull(s.pictures_.cachedPath(textAt(args, 0)));
         }},
        {"ffiClearDiskCache",
         [](Self& s, Name, Args, const Post&) {
             s.pictures_.clearCache();
             return NativeValue{};
         }},
        {"ffiPreloadItemAndBundleImages",
         [](Self&, Name, Args, const Post& post) {
             post("IMAGE_PRELOADING_COMPLETED", std::nullopt);
             return NativeValue{};
         }},

        // Privacy value, ads, configuration.
        {"ffiSavePrivValue",
         [](Self& s, Name, Args args, const Post&) {
             // An argument of another kind is ignored and the earlier value stays. The number is
             // read back as text, so a saved 3 is answered as "3".
             if (!args.empty() && std::holds_alternative<std::int32_t>(args[0]))
                 s.privValue_ = std::get<std::int32_t>(args[0]);
             return NativeValue{};
         }},
        {"ffiGetPrivValue",
         [](Self& s, Name, Args, const Post&) {
             return s.privValue_ ? NativeValue(std::to_string(*s.privValue_)) : NativeValue();
         }},
        // The simulation has no ads.
        {"ffiIsAdAvailable",
         [](Self&, Name, Args, const Post&) { return NativeValue(std::string("false")); }},
        {"ffiRequestGameConfig",
         [](Self&, Name, Args, const Post& post) {
             post("CONFIG_UPDATED", std::nullopt);
             return NativeValue{};
         }},
        {"ffiGetFirebaseInstanceId",
         [](Self&, Name, Args, const Post&) {
             return NativeValue(std::string("sim-firebase-instance-0001"));
         }},
        {"ffiSetFirebaseRemoteConfigDefaults",
         [](Self& s, Name, Args args, const Post&) {
             // Replaces the whole set instead of merging into it. A text that does not parse
             // stores a null value, so defaults from an earlier call are gone as well.
             s.firebaseDefaults_ =
                 json::tryParse(textAt(args, 0).value_or("")).value_or(json::Value());
             return NativeValue{};
         }},
        {"ffiRequestFirebaseRemoteConfig",
         [](Self&, Name, Args, const Post& post) {
             post("FIREBASE_REMOTE_CONFIG_UPDATED", std::nullopt);
             return NativeValue{};
         }},
        {"ffiGetBooleanFirebaseRemoteConfig", firebaseValue},
        {"ffiGetDoubleFirebaseRemoteConfig", firebaseValue},
        {"ffiGetLongFirebaseRemoteConfig", firebaseValue},
        {"ffiGetStringFirebaseRemoteConfig", firebaseValue},

        // Localization.
        {"ffiRequestLocalization",
         [](Self&, Name, Args args, const Post& post) {
             // Only a second argument that is the boolean true makes the English texts available;
             // an absent one or another kind counts as false.
             const bool fallback = args.size() > 1 && std::holds_alternative<bool>(args[1]) &&
                                   std::get<bool>(args[1]);
             if (fallback)
                 post("LOCALIZATION_AVAILABLE", R"({"locale":"en","isDefaultLocale":true})");
             else
                 post("LOCALIZATION_NOT_AVAILABLE", std::nullopt);
             return NativeValue{};
         }},
        {"ffiGetLocalization", callersDefault},
        {"ffiGetLocalizationArgs", callersDefault},
        {"ffiGetLocalizationMap", callersDefault},

        // Identity, login and game states.
        {"ffiSetUserId",
         [](Self& s, Name, Args args, const Post&) {
             // Read back by ffiGetUserProvider only. ffiGetUserId is answered by SdkNativeSide
             // from its settings and does not follow this call.
             s.userProvider_ = textAt(args, 0);
             return NativeValue{};
         }},
        {"ffiGetUserProvider",
         [](Self& s, Name, Args, const Post&) { return orNull(s.userProvider_); }},
        {"ffiConfirmUserIdChange",
         [](Self&, Name, Args, const Post& post) {
             post("CONFIRM_USER_ID_CHANGE", std::nullopt);
             return NativeValue{};
         }},
        {"ffiUserLogin",
         [](Self& s, Name, Args args, const Post& post) {
             s.loggedIn_ = true;
             auto payload = json::Value::object();
             payload.asObject()->set("resetData", false);
             // The arguments come as id, then provider: "42" and "x" give socialId "42" and
             // socialProvider "x". A missing one stays in the payload as null instead of being
             // left out.
             payload.asObject()->set("socialProvider", jsonOrNull(textAt(args, 1)));
             payload.asObject()->set("socialId", jsonOrNull(textAt(args, 0)));
             payload.asObject()->set("isGuest", false);
             post("LOGIN_SUCCESSFUL", json::stringify(payload));
             return NativeValue{};
         }},
        {"ffiUserLogout",
         [](Self& s, Name, Args, const Post& post) {
             // Only the flag is reset; the user provider and both game states survive a logout.
             s.loggedIn_ = false;
             post("LOGOUT_SUCCESSFUL", std::nullopt);
             return NativeValue{};
         }},
        {"ffiIsLoggedIn",
         [](Self& s, Name, Args, const Post&) {
             return NativeValue(std::string(s.loggedIn_ ? "true" : "false"));
         }},
        {"ffiSetPrivateGameState", setGameState},
        {"ffiSetPublicGameState", setGameState},
        {"ffiGetPrivateGameState",
         [](Self& s, Name, Args, const Post&) { return orNull(s.privateGameState_); }},
        {"ffiGetPublicGameState",
         [](Self& s, Name, Args, const Post&) { return orNull(s.publicGameState_); }},
    };
    return table;
}

// A missing key, an unknown key and a null default all answer null. Strings go out without JSON
// quotes and other values through engine::toText, so the boolean, double and long getters return
// text too.
NativeValue SdkCallAnswers::firebaseValue(const std::optional<std::string>& key) const {
    const json::Value* v = key ? firebaseDefaults_.get(*key) : nullptr;
    if (!v || v->isNull())
        return NativeValue{};
    // The native side answers every remote value as its text.
    return NativeValue(v->isString() ? v->asString() : engine::toText(*v));
}

}  // namespace sim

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

std::optional<NativeValue> SdkCallAnswers::answer(const std::string& name, const NativeArgs& args,
                                                  const Post& post) {
    // Analytics and pictures.
    if (name == "ffiTrackEvent") {
        analytics_.record(textAt(args, 0).value_or("null"), textAt(args, 1).value_or("null"));
        return NativeValue{};
    }
    if (name == "ffiRequestImage") {
        const std::int32_t id = args.size() > 1 && std::holds_alternative<std::int32_t>(args[1])
                                    ? std::get<std::int32_t>(args[1])
                                    : 0;
        auto result = pictures_.request(textAt(args, 0), id, textAt(args, 2));
        post(result.code, std::move(result.payload));
        return NativeValue{};
    }
    if (name == "ffiGetImagePath") {
        return orNull(pictures_.cachedPath(textAt(args, 0)));
    }
    if (name == "ffiClearDiskCache") {
        pictures_.clearCache();
        return NativeValue{};
    }
    if (name == "ffiPreloadItemAndBundleImages") {
        post("IMAGE_PRELOADING_COMPLETED", std::nullopt);
        return NativeValue{};
    }
    // Privacy value, ads, configuration.
    if (name == "ffiSavePrivValue") {
        if (!args.empty() && std::holds_alternative<std::int32_t>(args[0])) {
            privValue_ = std::get<std::int32_t>(args[0]);
        }
        return NativeValue{};
    }
    if (name == "ffiGetPrivValue") {
        return privValue_ ? NativeValue(std::to_string(*privValue_)) : NativeValue();
    }
    if (name == "ffiIsAdAvailable") {
        return NativeValue(std::string(adsAvailable_ ? "true" : "false"));
    }
    if (name == "ffiRequestGameConfig") {
        post("CONFIG_UPDATED", std::nullopt);
        return NativeValue{};
    }
    if (name == "ffiGetFirebaseInstanceId") {
        return NativeValue(std::string("sim-firebase-instance-0001"));
    }
    if (name == "ffiSetFirebaseRemoteConfigDefaults") {
        firebaseDefaults_ = json::tryParse(textAt(args, 0).value_or("")).value_or(json::Value());
        return NativeValue{};
    }
    if (name == "ffiRequestFirebaseRemoteConfig") {
        post("FIREBASE_REMOTE_CONFIG_UPDATED", std::nullopt);
        return NativeValue{};
    }
    if (auto v = firebaseValue(name, textAt(args, 0))) {
        return v;
    }
    // Localization: the simulation has no remote texts, so the caller's default answers.
    if (name == "ffiRequestLocalization") {
        const bool fallback =
            args.size() > 1 && std::holds_alternative<bool>(args[1]) && std::get<bool>(args[1]);
        if (fallback) {
            post("LOCALIZATION_AVAILABLE", R"({"locale":"en","isDefaultLocale":true})");
        } else {
            post("LOCALIZATION_NOT_AVAILABLE", std::nullopt);
        }
        return NativeValue{};
    }
    if (name == "ffiGetLocalization" || name == "ffiGetLocalizationArgs" ||
        name == "ffiGetLocalizationMap") {
        return orNull(textAt(args, 1));
    }
    // Identity, login and game states.
    if (name == "ffiSetUserId") {
        userProvider_ = textAt(args, 0);
        return NativeValue{};
    }
    if (name == "ffiGetUserProvider") {
        return orNull(userProvider_);
    }
    if (name == "ffiConfirmUserIdChange") {
        post("CONFIRM_USER_ID_CHANGE", std::nullopt);
        return NativeValue{};
    }
    if (name == "ffiUserLogin") {
        loggedIn_ = true;
        auto payload = json::Value::object();
        payload.asObject()->set("resetData", false);
        payload.asObject()->set("socialProvider", jsonOrNull(textAt(args, 1)));
        payload.asObject()->set("socialId", jsonOrNull(textAt(args, 0)));
        payload.asObject()->set("isGuest", false);
        post("LOGIN_SUCCESSFUL", json::stringify(payload));
        return NativeValue{};
    }
    if (name == "ffiUserLogout") {
        loggedIn_ = false;
        post("LOGOUT_SUCCESSFUL", std::nullopt);
        return NativeValue{};
    }
    if (name == "ffiIsLoggedIn") {
        return NativeValue(std::string(loggedIn_ ? "true" : "false"));
    }
    if (name == "ffiSetPrivateGameState" || name == "ffiSetPublicGameState") {
        const bool isPublic = name == "ffiSetPublicGameState";
        (isPublic ? publicGameState_ : privateGameState_) = textAt(args, 0);
        post("GAME_STATE_UPDATED", isPublic ? R"({"access":"public"})" : R"({"access":"private"})");
        return NativeValue{};
    }
    if (name == "ffiGetPrivateGameState") {
        return orNull(privateGameState_);
    }
    if (name == "ffiGetPublicGameState") {
        return orNull(publicGameState_);
    }
    return std::nullopt;
}

std::optional<NativeValue> SdkCallAnswers::firebaseValue(
    const std::string& name, const std::optional<std::string>& key) const {
    const bool isBool = name == "ffiGetBooleanFirebaseRemoteConfig";
    const bool isNumber =
        name == "ffiGetDoubleFirebaseRemoteConfig" || name == "ffiGetLongFirebaseRemoteConfig";
    const bool isString = name == "ffiGetStringFirebaseRemoteConfig";
    if (!isBool && !isNumber && !isString) {
        return std::nullopt;
    }
    const json::Value* v = key ? firebaseDefaults_.get(*key) : nullptr;
    if (!v || v->isNull()) {
        return NativeValue{};
    }
    // The native side answers every remote value as its text.
    return NativeValue(v->isString() ? v->asString() : engine::toText(*v));
}

}  // namespace sim

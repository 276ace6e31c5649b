#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/NativeExtension.h"
#include "sim/SdkCallAnswers.h"
#include "sim/SdkPlayerData.h"

namespace sim {

// One native call as the simulated side received it.
struct SdkNativeCall {
    std::string name;
    engine::NativeArgs args;
    bool operator==(const SdkNativeCall&) const = default;
};

// The publisher SDK's native side, simulated. While an object of this class
// lives, it is the native side of the SDK's extension id: a context made for that
// id talks to it. It answers every call at once, records every call with its
// arguments (lines of ffiLogNative are kept apart) unless told not to, and
// posts its answers as status events on the loop, never inside a call.
class SdkNativeSide {
public:
    // What the age gate answers.
    struct AgeGateAnswer {
        bool passed = true;
        std::optional<std::string> age = "16+";
        bool checkPrivacyPolicy = true;
    };

    struct Settings {
        // nullopt: the dialog stays open and never answers.
        std::optional<AgeGateAnswer> ageGate = AgeGateAnswer{};
        std::optional<bool> privacyPolicyAccepted = true;
        // Frames that pass before each consent dialog answers (the player reading it).
        int consentDelayFrames = 0;
        // Posted after ffiInit, in this order.
        bool postConfigUpdated = true;
        bool postGameData = true;
        bool postUserData = true;
        // Answer of ffiRequestServerTime; nullopt posts a failure.
        std::optional<double> serverTime = 1.7e12;
        std::optional<std::string> userId = "sim-user-0001";
        std::optional<std::string> deviceId = "sim-device-0001";
        // A function name that no part of the bridge uses throws, and so does a
        // call whose arguments differ in count or kind from its function's.
        bool strict = true;
        // Where the four default data files are.
        std::string assetsDir;
        // Functions that throw NativeCallError with the given message.
        std::map<std::string, std::string> failures;
        // The remote game configuration over the shipped default: an object
        // whose members replace the default's members of the same key (a null
        // member removes the key), or null for the default alone. It answers
        // ffiGetConfigValue and ffiGetConfigAll.
        engine::json::Value remoteConfig;
        // Every call and log line is kept for calls() and nativeLog(). A long
        // run that reads neither turns this off, so that its memory does not
        // grow with its length; reading them then throws std::logic_error.
        bool keepRecords = true;
    };

    // Settings from a JSON text, for the runner and a person at it: any of
    //   {"ageGate": {"passed": true, "age": "16+", "checkPrivacyPolicy": true} or null,
    //    "privacyPolicyAccepted": true or null, "postConfigUpdated": true,
    //    "postGameData": true, "postUserData": true, "serverTime": 1.7e12 or null,
    //    "userId": "..." or null, "deviceId": "..." or null, "strict": true,
    //    "fail": ["ffiInit", ...], "remoteConfig": {"MoreAppsData": [...], ...}}
    // over `base`; a member that is absent keeps the base's value. Throws
    // std::invalid_argument for a text that is not such an object.
    static Settings settingsFromJson(std::string_view text, Settings base);
    static Settings settingsFromJson(std::string_view text);

    SdkNativeSide();
    explicit SdkNativeSide(Settings settings);
    ~SdkNativeSide();
    SdkNativeSide(const SdkNativeSide&) = delete;
    SdkNativeSide& operator=(const SdkNativeSide&) = delete;

    Settings& settings();

    // The named function throws NativeCallError(message) until cleared.
    void failOn(const std::string& function, const std::string& message = "simulated failure");
    void clearFailures();
    // A fixed answer for a function (replaces its default answer).
    void setAnswer(const std::string& function, engine::NativeValue answer);
    // Remote configuration values (ffiGetConfigValue); the default game
    // configuration's top-level members answer when no value is set here.
    // A text is answered as it is; nullopt answers null (the key is absent).
    void setConfigValue(const std::string& key, std::optional<std::string> value);
    // Every member of `values` (a JSON object) becomes the remote value of its
    // key, as Settings::remoteConfig; std::invalid_argument for another value.
    void setConfigValues(const engine::json::Value& values);

    // The three throw std::logic_error while records are not kept (Settings::keepRecords).
    const std::vector<SdkNativeCall>& calls() const;
    std::vector<std::string> callNames() const;
    // The texts sent to ffiLogNative, in order.
    const std::vector<std::string>& nativeLog() const;
    void clearRecords();

    // Posts a status event to the SDK's context (delivered between ticks). Does
    // nothing while no context is attached.
    void postStatus(const std::string& code, std::optional<std::string> level);
    bool attached() const;

    // What arrived through ffiTrackEvent, in order.
    AnalyticsLog& analytics();
    // Picture downloads: the served folder and the cache.
    PictureService& pictures();
    // The answers of the service calls (privacy value, login state, ads, ...).
    SdkCallAnswers& services();
    // The player's data and the catalog, store and timed events.
    SdkPlayerData& playerData();

    // Every function name that the bridge's native calls use.
    static const std::set<std::string>& knownFunctions();

    // The default data file's text, or nullopt when it cannot be read.
    std::optional<std::string> defaultFile(const std::string& fileName) const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace sim

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Json.h"
#include "engine/NativeExtension.h"

namespace nativeextensions::sdk::helpers::gamedata {
class NuvolaneGameDataHelper;
}
namespace nativeextensions::sdk::helpers::playerdata {
class PlayerDataHelper;
}
namespace nativeextensions::sdk::helpers::packages {
class PackagesHelper;
}
namespace nativeextensions::sdk::helpers::promotions {
class PromotionsHelper;
}

namespace nativeextensions::sdk {

class StatusDecoder;

// The one object through which the game reaches the publisher SDK's native side.
// Every answer of the native side reaches listeners as a typed event dispatched
// from it under an SDKEvents code. On a device that is neither Android nor iOS it
// opens no context, hears nothing, logs nothing and every operation answers its
// neutral value.
class Nuvolane : public engine::EventDispatcher {
  public:
    using Text = std::optional<std::string>;

    // Identifier of the SDK's native extension.
    static constexpr const char* EXTENSION_ID = "com.nuvolane.sdk.NuvolaneExtension";
    static constexpr const char* TAG = "[NuvolaneVRTSDK]";
    static constexpr const char* DIRECT_CONSTRUCTION_ERROR =
        "Use Nuvolane.GetInstance() instead of 'new Nuvolane()'.";
    static constexpr const char* CONTEXT_FAILED_ERROR =
        "Failed creating Nuvolane Extension Context.";
    static constexpr const char* INIT_ERROR = "Error initializing Nuvolane protocol.";
    // The platform's key code of the Android back key.
    static constexpr std::uint32_t BACK_KEY_CODE = 16777238;

    // Only GetInstance may construct on a supported device; anything else throws
    // std::logic_error(DIRECT_CONSTRUCTION_ERROR).
    Nuvolane();
    ~Nuvolane() override;

    // The one instance, made on first call. A failed construction stores nothing,
    // so the next call tries again.
    static Nuvolane& GetInstance();
    // The stored instance, or null before the first successful GetInstance.
    static Nuvolane* instanceIfAny();

    // --- platform test, evaluated anew at every call --------------------------
    static bool isSupported();
    static bool isAndroid();
    static bool isiOS();
    // Where the device maker string comes from (the engine's device information in
    // the app; a test sets its own). Without a source the maker string is empty.
    static void setDeviceMakerSource(std::function<std::string()> source);
    static void setDeviceMaker(std::string maker);
    static std::string deviceMaker();

    // --- logging --------------------------------------------------------------
    // TAG, a blank and msg to the trace output and to the native log (supported
    // devices only).
    static void Log(const std::string& msg);
    // The text alone to the native log (supported devices with a context only).
    static void LogNative(const std::string& LogMessage);

    // --- start-up and consent chain -------------------------------------------
    void Init(bool checkPrivacyPolicy, bool showAgeGate, bool ageGateShouldBlock,
              std::int32_t ageGateMinimumAgeRequirement, bool coppaEnabled,
              engine::json::Value externalIds = {}, Text store = std::nullopt);
    void SetPluginInformation(const std::string& pluginName, const std::string& pluginVersion);
    void CheckAgeGate(bool shouldBlock, double requiredAged);
    void RequestServerTime();

    // --- the application's events (the application object's subscription calls them)
    void OnActivate();
    void OnDeactivate();
    void OnKey(std::uint32_t keyCode);
    void OnInvokeEvent(const std::string& reason,
                       const std::optional<std::vector<std::string>>& arguments);

    // --- public fields --------------------------------------------------------
    std::string pluginName = "HST";
    std::string pluginVersion = "4.1.0";
    std::string AndroidVersion = "4.1.0";
    std::string iOSVersion = "4.1.0";

    std::shared_ptr<helpers::gamedata::NuvolaneGameDataHelper> GameData;
    std::shared_ptr<helpers::playerdata::PlayerDataHelper> PlayerData;
    std::shared_ptr<helpers::packages::PackagesHelper> Packages;
    std::shared_ptr<helpers::promotions::PromotionsHelper> Promotions;

    // Read-only views of the start-up settings, for the operations that read them.
    bool privacyPolicyCheckEnabled() const { return checkPrivacyPolicy; }
    bool coppa() const { return coppaEnabled; }
    const Text& cachedDeeplink() const { return deeplinkUrlCached; }
    const Text& store() const { return appStore; }

    // The SDK's extension context (null on unsupported devices and before the
    // first construction).
    static engine::ExtensionContext* context();

    // Forgets the instance and disposes the context.
    static void resetForTests();

  protected:
    void CheckPrivacyPolicy();

    // One native call on the SDK's context; the native side's error passes to the
    // caller. Every façade operation goes through here.
    static engine::NativeValue callNative(const std::string& name,
                                          const engine::NativeArgs& args = {});
    template <class... A>
    requires(sizeof...(A) > 0 && (!std::is_same_v<std::remove_cvref_t<A>, engine::NativeArgs> &&
                                  ...)) static engine::NativeValue
        callNative(const std::string& name, A&&... a) {
        return callNative(name, engine::NativeArgs{nativeArg(std::forward<A>(a))...});
    }
    // A plain argument: nullptr and an empty Text are null, texts stay texts.
    template <class T>
    static engine::NativeValue nativeArg(T&& v) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_same_v<U, Text>) {
            return v ? engine::NativeValue(*v) : engine::NativeValue{};
        } else if constexpr (std::is_convertible_v<T, std::string_view> &&
                             !std::is_same_v<U, engine::NativeValue>) {
            return engine::NativeValue(std::string(std::string_view(v)));
        } else {
            return engine::NativeValue(std::forward<T>(v));
        }
    }

  private:
    friend class StatusDecoder;

    void NuvolaneInit();
    void RegisterDevice(const Text& store = std::nullopt);
    // Points the context's status subscription at the stored instance only.
    static void bindStatusListener(Nuvolane* instance);
    void onExtStatus(engine::StatusEvent& e);

    // Steps that the decoder runs before it dispatches the event of their code.
    void stepAgeGate(const engine::json::Value& payload);
    void stepPrivacyPolicy(const engine::json::Value& payload);
    void stepUserDataAvailable(const engine::json::Value& payload);
    void stepPlayerDataUpdated(const engine::json::Value& payload);
    void stepUserDataMergeSuccessful(const engine::json::Value& payload);
    void stepGameDataAvailable(const engine::json::Value& payload);
    void stepPackagesAvailable(const engine::json::Value& payload);
    void stepPromotionsAvailable(const engine::json::Value& payload);
    void updatePlayerDataFrom(const engine::json::Value& payload);

    bool checkPrivacyPolicy = true;
    bool showAgeGate = false;
    engine::json::Value externalIds;
    bool ageGateShouldBlock = false;
    double ageGateMinimumAgeRequirement = 0;
    bool coppaEnabled = false;
    Text appStore;
    Text deeplinkUrlCached;
};

}  // namespace nativeextensions::sdk

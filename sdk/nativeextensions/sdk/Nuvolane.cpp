#include "sdk/nativeextensions/sdk/Nuvolane.h"

#include <stdexcept>

#include "engine/EventLoop.h"
#include "sdk/nativeextensions/sdk/LogMask.h"
#include "sdk/nativeextensions/sdk/StatusDecoder.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGameDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/packages/PackagesHelper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.h"

namespace nativeextensions::sdk {

namespace json = engine::json;
using events::Payload;

namespace {

// Class-wide state.
std::shared_ptr<Nuvolane> g_instance;
bool g_isCreating = false;
std::shared_ptr<engine::ExtensionContext> g_extContext;
// The instance that the context's status subscription points at.
const Nuvolane* g_statusListener = nullptr;
std::function<std::string()> g_makerSource;

// Clears the creating flag however the constructor ends.
struct CreatingScope {
    CreatingScope() { g_isCreating = true; }
    ~CreatingScope() { g_isCreating = false; }
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;
};

void traceLine(const std::string& line) {
    if (auto* loop = engine::EventLoop::current())
        loop->trace(line);
}

}  // namespace

Nuvolane::Nuvolane() {
    if (!isSupported())
        return;
    if (!g_isCreating)
        throw std::logic_error(DIRECT_CONSTRUCTION_ERROR);
    if (!g_extContext) {
        std::shared_ptr<engine::ExtensionContext> created;
        try {
            created = engine::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("Cannot create the Nuvolane Extension Context: ") +
                                     e.what());
        }
        if (!created)
            throw std::runtime_error(CONTEXT_FAILED_ERROR);
        g_extContext = std::move(created);
    }
}

Nuvolane::~Nuvolane() {
    if (g_statusListener == this) {
        if (g_extContext)
            g_extContext->removeEventListener(engine::StatusEvent::STATUS, this,
                                              &Nuvolane::onExtStatus);
        g_statusListener = nullptr;
    }
}

Nuvolane& Nuvolane::GetInstance() {
    if (g_instance)
        return *g_instance;
    std::shared_ptr<Nuvolane> made;
    {
        CreatingScope creating;
        made = std::make_shared<Nuvolane>();
    }
    g_instance = std::move(made);
    if (g_extContext)
        bindStatusListener(g_instance.get());
    return *g_instance;
}

Nuvolane* Nuvolane::instanceIfAny() {
    return g_instance.get();
}

void Nuvolane::bindStatusListener(Nuvolane* instance) {
    if (g_statusListener) {
        g_extContext->removeEventListener(engine::StatusEvent::STATUS,
                                          const_cast<Nuvolane*>(g_statusListener),
                                          &Nuvolane::onExtStatus);
    }
    g_extContext->addEventListener(engine::StatusEvent::STATUS, instance, &Nuvolane::onExtStatus);
    g_statusListener = instance;
}

engine::ExtensionContext* Nuvolane::context() {
    return g_extContext.get();
}

void Nuvolane::resetForTests() {
    if (g_extContext) {
        g_extContext->removeAllListeners();
        g_extContext->dispose();
    }
    g_statusListener = nullptr;
    g_extContext.reset();
    g_instance.reset();
    g_isCreating = false;
    g_makerSource = nullptr;
}

// --- platform test ----------------------------------------------------------

void Nuvolane::setDeviceMakerSource(std::function<std::string()> source) {
    g_makerSource = std::move(source);
}

void Nuvolane::setDeviceMaker(std::string maker) {
    g_makerSource = [maker = std::move(maker)] { return maker; };
}

std::string Nuvolane::deviceMaker() {
    return g_makerSource ? g_makerSource() : std::string();
}

bool Nuvolane::isAndroid() {
    return deviceMaker().find("Android") != std::string::npos;
}

bool Nuvolane::isiOS() {
    return deviceMaker().find("iOS") != std::string::npos;
}

bool Nuvolane::isSupported() {
    return isiOS() || isAndroid();
}

// --- logging ----------------------------------------------------------------

void Nuvolane::Log(const std::string& msg) {
    if (!isSupported())
        return;
    const std::string line = std::string(TAG) + " " + msg;
    traceLine(line);
    LogNative(line);
}

void Nuvolane::LogNative(const std::string& LogMessage) {
    if (!isSupported() || !g_extContext)
        return;
    callNative("ffiLogNative", LogMessage);
}

engine::NativeValue Nuvolane::callNative(const std::string& name, const engine::NativeArgs& args) {
    if (!g_extContext)
        throw engine::NativeCallError("no Nuvolane Extension Context for " + name);
    return g_extContext->call(name, args);
}

// --- application events -----------------------------------------------------

void Nuvolane::OnActivate() {
    Log("OnActivate");
    if (isAndroid())
        callNative("ffiOnActivate");
}

void Nuvolane::OnDeactivate() {
    Log("OnDeactivate");
    if (isAndroid())
        callNative("ffiOnDeactivate");
}

void Nuvolane::OnKey(std::uint32_t keyCode) {
    Log("OnKey");
    if (keyCode == BACK_KEY_CODE && isAndroid())
        callNative("ffiOnBack");
}

void Nuvolane::OnInvokeEvent(const std::string& reason,
                             const std::optional<std::vector<std::string>>& arguments) {
    Log("OnInvokeEvent reason: " + reason);
    if (!isiOS() || reason != "openUrl" || !arguments || arguments->empty())
        return;
    const std::string& link = arguments->front();
    if (link.find("is_weak_match=1") != std::string::npos)
        return;
    deeplinkUrlCached = link;
    Log("Deeplink found, caching for processing after init: " + link);
}

// --- start-up and consent chain ---------------------------------------------

void Nuvolane::Init(bool checkPrivacyPolicy_, bool showAgeGate_, bool ageGateShouldBlock_,
                    std::int32_t ageGateMinimumAgeRequirement_, bool coppaEnabled_,
                    json::Value externalIds_, Text store_) {
    if (!isSupported())
        return;
    Log("Init");
    appStore = store_ ? std::move(store_) : Text(isiOS() ? "Apple" : "GooglePlay");
    checkPrivacyPolicy = checkPrivacyPolicy_;
    externalIds = std::move(externalIds_);
    showAgeGate = showAgeGate_;
    ageGateShouldBlock = ageGateShouldBlock_;
    ageGateMinimumAgeRequirement = ageGateMinimumAgeRequirement_;
    coppaEnabled = coppaEnabled_;
    GetInstance();
    try {
        callNative("ffiAttachBridge");
    } catch (const std::exception&) {
        Log(INIT_ERROR);
        throw std::runtime_error(INIT_ERROR);
    }
    SetPluginInformation(pluginName, pluginVersion);
    if (showAgeGate_) {
        CheckAgeGate(ageGateShouldBlock_, ageGateMinimumAgeRequirement_);
    } else if (checkPrivacyPolicy_) {
        CheckPrivacyPolicy();
    } else {
        NuvolaneInit();
    }
}

void Nuvolane::NuvolaneInit() {
    GameData = std::make_shared<helpers::gamedata::NuvolaneGameDataHelper>();
    PlayerData = std::make_shared<helpers::playerdata::PlayerDataHelper>();
    Packages = std::make_shared<helpers::packages::PackagesHelper>();
    Promotions = std::make_shared<helpers::promotions::PromotionsHelper>();
    const Text ids = externalIds.isNull() ? Text() : Text(json::stringify(externalIds));
    try {
        callNative("ffiInit", checkPrivacyPolicy, coppaEnabled, ids);
    } catch (const std::exception&) {
        Log(INIT_ERROR);
        throw std::runtime_error(INIT_ERROR);
    }
    RegisterDevice(appStore);
}

void Nuvolane::SetPluginInformation(const std::string& pluginName_,
                                    const std::string& pluginVersion_) {
    if (!isSupported())
        return;
    Log("SetPluginInformation");
    callNative("ffiSetPluginInformation", pluginName_, pluginVersion_);
}

void Nuvolane::CheckAgeGate(bool shouldBlock, double requiredAged) {
    if (!isSupported())
        return;
    Log("CheckAgeGate");
    callNative("ffiCheckAgeGate", shouldBlock, requiredAged);
}

void Nuvolane::CheckPrivacyPolicy() {
    if (!isSupported())
        return;
    Log("CheckPrivacyPolicy");
    callNative("ffiCheckPrivacyPolicy", coppaEnabled);
}

void Nuvolane::RegisterDevice(const Text& store_) {
    if (!isSupported())
        return;
    Log("RegisterDevice");
    callNative("ffiRegisterDevice", store_);
}

void Nuvolane::RequestServerTime() {
    if (!isSupported())
        return;
    Log("RequestServerTime");
    callNative("ffiRequestServerTime");
}

// --- status handling --------------------------------------------------------

void Nuvolane::onExtStatus(engine::StatusEvent& e) {
    try {
        StatusDecoder::handle(*this, e.code(), e.level());
    } catch (const std::exception& error) {
        // One failed status ends here: the app and later statuses go on.
        const std::string line = "onExtStatus " + e.code() + " failed: " + error.what();
        try {
            Log(line);
        } catch (const std::exception&) {
            traceLine(std::string(TAG) + " " + line);
        }
    }
}

void Nuvolane::stepAgeGate(const json::Value& payload) {
    Log("User's age is: " + Payload::logText(payload, "age"));
    if (!Payload::boolean(payload, "passed"))
        return;
    if (Payload::boolean(payload, "checkPrivacyPolicy")) {
        CheckPrivacyPolicy();
    } else {
        NuvolaneInit();
    }
}

void Nuvolane::stepPrivacyPolicy(const json::Value& payload) {
    if (!Payload::boolean(payload, "accepted"))
        return;
    NuvolaneInit();
    RequestServerTime();
    if (deeplinkUrlCached) {
        const std::string link = *deeplinkUrlCached;
        Log("Cached deeplink found, sending to iOS NuvolaneSDK: " + link);
        callNative("ffiDeeplinkReceivedHST", link);
        deeplinkUrlCached.reset();
    }
}

void Nuvolane::updatePlayerDataFrom(const json::Value& payload) {
    PlayerData->UpdatePlayerData(Payload::text(payload, "wallet"),
                                 Payload::text(payload, "inventory"));
}

void Nuvolane::stepUserDataAvailable(const json::Value& payload) {
    if (PlayerData)
        updatePlayerDataFrom(payload);
}

void Nuvolane::stepPlayerDataUpdated(const json::Value& payload) {
    Log(std::string(TAG) +
        " Player Data has been updated with data: " + LogMask::jsonText(payload));
    if (PlayerData)
        updatePlayerDataFrom(payload);
}

void Nuvolane::stepUserDataMergeSuccessful(const json::Value& payload) {
    if (!PlayerData)
        return;
    Log(std::string(TAG) +
        " Player Data has been updated with data: " + LogMask::jsonText(payload));
    updatePlayerDataFrom(payload);
}

void Nuvolane::stepGameDataAvailable(const json::Value& payload) {
    if (GameData)
        GameData->UpdateNuvolaneGameData(payload);
    Log("Nuvolane game data is available.");
}

void Nuvolane::stepPackagesAvailable(const json::Value& payload) {
    if (Packages)
        Packages->UpdatePackages(payload);
}

void Nuvolane::stepPromotionsAvailable(const json::Value& payload) {
    if (Promotions)
        Promotions->UpdatePromotions(payload);
}

}  // namespace nativeextensions::sdk

/*
 * Joins the application to a native mobile SDK through one stored instance and one extension
 * context, both kept as class-wide state. Calls go out by native function name, mostly through
 * helpers::NativeCall, while answers that come later arrive as status events, which onExtStatus
 * hands to StatusDecoder. The step methods then carry the start-up chain on or refresh the data
 * helpers from a decoded payload. Init has to come first, because it stores the settings that
 * later steps read, and NuvolaneInit makes the helpers that the data steps fill. Picture loads and
 * tracking events go through the same instance.
 */
#include "sdk/nativeextensions/sdk/Nuvolane.h"

#include <stdexcept>

#include "engine/Application.h"
#include "engine/EventLoop.h"
#include "engine/ImageLoader.h"
#include "engine/InputQuote.h"
#include "engine/Keyboard.h"
#include "engine/ProgressEvent.h"
#include "engine/Runtime.h"
#include "engine/SecretMask.h"
#include "sdk/nativeextensions/sdk/StatusDecoder.h"
#include "sdk/nativeextensions/sdk/constants/DefaultTrackingEvents.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneDailyBonus.h"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadEvent.h"
#include "sdk/nativeextensions/sdk/events/imageloading/VRTEvents.h"
#include "sdk/nativeextensions/sdk/helpers/DateHelper.h"
#include "sdk/nativeextensions/sdk/helpers/NativeCall.h"
#include "sdk/nativeextensions/sdk/helpers/TrackingParams.h"
#include "sdk/nativeextensions/sdk/helpers/dailybonus/DailyBonus.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGameDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/packages/PackagesHelper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/Inventory.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/UniquePlayerItem.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.h"

namespace nativeextensions::sdk {

namespace json = engine::json;
using events::Payload;

namespace {

// Class-wide state. The context is defined before the instance, so that at exit
// (when no reset ran first) the instance, whose destructor still uses the
// context, is destroyed first.
std::shared_ptr<engine::ExtensionContext> g_extContext;
// GetInstance fills this once. Delayed callbacks compare their remembered pointer with it through
// instanceIfAny() before they touch the object.
std::shared_ptr<Nuvolane> g_instance;
// True while GetInstance runs the constructor, which reads it to refuse construction from
// elsewhere on a supported device.
bool g_isCreating = false;
// The instance that the context's status subscription points at.
const Nuvolane* g_statusListener = nullptr;
// Takes the place of the runtime's manufacturer text when it is set; while it is empty,
// deviceMaker() asks the running engine.
std::function<std::string()> g_makerSource;

// Clears the creating flag however the constructor ends.
struct CreatingScope {
    CreatingScope() { g_isCreating = true; }
    ~CreatingScope() { g_isCreating = false; }
    // A copy is forbidden because its destructor would clear the flag while the first scope is
    // still open.
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;
};

// Without a current event loop the line is dropped silently, so logging can be called before the
// engine runs or after it has stopped.
void traceLine(const std::string& line) {
    if (auto* loop = engine::EventLoop::current())
        loop->trace(line);
}

}  // namespace

// Builds a façade in one of two forms. On an unsupported device it returns at once, with no
// context, no listeners and no test of the creating flag. On a supported one it makes sure the
// shared context exists and then listens to the application. The throwing checks come before the
// first addEventListener, so a construction they refuse leaves no listener pointing at a dead
// object.
Nuvolane::Nuvolane() {
    if (!isSupported())
        return;
    // std::make_shared needs a constructor it can reach from outside the class, so this run-time
    // flag does the work that a private constructor would do.
    if (!g_isCreating)
        throw std::logic_error(DIRECT_CONSTRUCTION_ERROR);
    // The context belongs to the class and not to one instance, so one that is already there is
    // used again instead of being created twice.
    if (!g_extContext) {
        std::shared_ptr<engine::ExtensionContext> created;
        try {
            created = engine::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
        } catch (const std::exception& e) {
            // The caller gets one exception type with a fixed beginning, and the engine's own
            // reason is kept at its end.
            throw std::runtime_error(std::string("Cannot create the Nuvolane Extension Context: ") +
                                     e.what());
        }
        // Creation can also fail without an exception, by giving an empty pointer; it is turned
        // into an error here so that g_extContext holds either a usable context or the null it had
        // before.
        if (!created)
            throw std::runtime_error(CONTEXT_FAILED_ERROR);
        g_extContext = std::move(created);
    }
    // Without a running application the instance is still valid. It just gets no activate,
    // deactivate, key or invoke events, and application_ stays empty.
    if (auto* app = engine::Application::current()) {
        app->addEventListener(engine::InvokeEvent::INVOKE, this, &Nuvolane::onInvokeEvent);
        app->addEventListener(engine::Event::ACTIVATE, this, &Nuvolane::onActivateEvent);
        app->addEventListener(engine::Event::DEACTIVATE, this, &Nuvolane::onDeactivateEvent);
        app->addEventListener(engine::KeyboardEvent::KEY_DOWN, this, &Nuvolane::onKeyDownEvent);
        // A weak reference does not keep the application alive, and it lets the destructor find
        // out whether there is still something to unsubscribe from.
        application_ = app->weak_from_this();
    }
}

// Undoes the constructor's four subscriptions and the status subscription that bindStatusListener
// made. Each remove call names the same event, object and method as its add call, so a listener
// added in the constructor needs its counterpart here.
Nuvolane::~Nuvolane() {
    if (auto app = application_.lock()) {
        app->removeEventListener(engine::InvokeEvent::INVOKE, this, &Nuvolane::onInvokeEvent);
        app->removeEventListener(engine::Event::ACTIVATE, this, &Nuvolane::onActivateEvent);
        app->removeEventListener(engine::Event::DEACTIVATE, this, &Nuvolane::onDeactivateEvent);
        app->removeEventListener(engine::KeyboardEvent::KEY_DOWN, this, &Nuvolane::onKeyDownEvent);
    }
    // The subscription is released only by the instance that holds it; another instance's
    // destructor must not cut off the one that is listening. The context may already be gone, as
    // after resetForTests, and then only the pointer is cleared.
    if (g_statusListener == this) {
        if (g_extContext)
            g_extContext->removeEventListener(engine::StatusEvent::STATUS, this,
                                              &Nuvolane::onExtStatus);
        g_statusListener = nullptr;
    }
}

// Gives back the stored instance or makes it on first use. When the constructor throws, nothing
// has been stored, so the next call tries again. An instance made on an unsupported device is
// stored as well and is returned from then on without a context, even if the maker text changes
// later.
Nuvolane& Nuvolane::GetInstance() {
    if (g_instance)
        return *g_instance;
    std::shared_ptr<Nuvolane> made;
    {
        // The inner block ends the creating scope right after construction, before the instance is
        // stored and bound.
        CreatingScope creating;
        made = std::make_shared<Nuvolane>();
    }
    // Storing comes before binding, so that a status handler or a delayed callback that asks for
    // the instance finds this one.
    g_instance = std::move(made);
    // On an unsupported device the constructor made no context, so there may be nothing to bind
    // to.
    if (g_extContext)
        bindStatusListener(g_instance.get());
    return *g_instance;
}

// Answers without creating anything, unlike GetInstance; null means that no instance has been
// stored or that it was reset.
Nuvolane* Nuvolane::instanceIfAny() {
    return g_instance.get();
}

// Makes `instance` the receiver of the context's status events. g_extContext must not be null
// here; GetInstance checks it before the call.
void Nuvolane::bindStatusListener(Nuvolane* instance) {
    // The earlier receiver is removed first. With two receivers bound, one status would be handled
    // twice, and a receiver that had been destroyed would be called through a dangling pointer.
    if (g_statusListener) {
        g_extContext->removeEventListener(engine::StatusEvent::STATUS,
                                          const_cast<Nuvolane*>(g_statusListener),
                                          &Nuvolane::onExtStatus);
    }
    g_extContext->addEventListener(engine::StatusEvent::STATUS, instance, &Nuvolane::onExtStatus);
    g_statusListener = instance;
}

// Lends the context without giving up ownership. The pointer is null before the first supported
// construction and after resetForTests, so callers should not keep it.
engine::ExtensionContext* Nuvolane::context() {
    return g_extContext.get();
}

// Brings the class-wide state back to that of a fresh process. The next GetInstance builds a new
// context and a new instance, and the device is judged by the runtime again, because the maker
// source is cleared too.
void Nuvolane::resetForTests() {
    if (g_extContext) {
        g_extContext->removeAllListeners();
        g_extContext->dispose();
    }
    // Cleared before the instance goes, so its destructor skips the status part: the listeners
    // were removed above, and the context is released before the destructor runs. The application
    // listeners are still removed by that destructor.
    g_statusListener = nullptr;
    g_extContext.reset();
    g_instance.reset();
    g_isCreating = false;
    g_makerSource = nullptr;
}

// --- platform test ----------------------------------------------------------

void Nuvolane::setDeviceMakerSource(std::function<std::string()> source) {
    // An empty function is accepted and switches back to the runtime's manufacturer text.
    g_makerSource = std::move(source);
}

// The text is moved into the closure, so the caller's string need not outlive this call.
void Nuvolane::setDeviceMaker(std::string maker) {
    g_makerSource = [maker = std::move(maker)] { return maker; };
}

// Looks for the text in order: the set source, the current runtime's device, then an empty text.
// The empty text matches neither platform, so without a source and a runtime the device counts as
// unsupported. Nothing is cached, and a changed source takes effect at the next question.
std::string Nuvolane::deviceMaker() {
    if (g_makerSource)
        return g_makerSource();
    if (auto* runtime = engine::Runtime::current())
        return runtime->device().manufacturer;
    return {};
}

// A part of the text is enough and letter case counts: "Android Test" matches, "android" does not.
bool Nuvolane::isAndroid() {
    return deviceMaker().find("Android") != std::string::npos;
}

bool Nuvolane::isiOS() {
    return deviceMaker().find("iOS") != std::string::npos;
}

// The gate in front of native work. Methods that return early on it do so before their log line
// and their argument checks, so an unsupported device sees neither output nor exceptions from
// them.
bool Nuvolane::isSupported() {
    return isiOS() || isAndroid();
}

// --- logging ----------------------------------------------------------------

void Nuvolane::Log(const std::string& msg) {
    // Writes one line to two places, first the engine's trace and then the native log. The order
    // matters when the native call throws, since the trace already has the line by then.
    if (!isSupported())
        return;
    // What a line quotes from outside was masked where it was put in.
    const std::string line = std::string(TAG) + " " + msg;
    traceLine(line);
    LogNative(line);
}

void Nuvolane::LogNative(const std::string& LogMessage) {
    // A missing context is passed over quietly here, while callNative throws for it. Lines can be
    // logged before the context exists, and the failure branches of Init log as well, so logging
    // must not raise an error of its own for that reason.
    if (!isSupported() || !g_extContext)
        return;
    callNative("ffiLogNative", LogMessage);
}

engine::NativeValue Nuvolane::callNative(const std::string& name, const engine::NativeArgs& args) {
    // The common way out to the native side. Methods that call it directly test isSupported()
    // first or rely on their caller to do so; without a context they get this exception, which
    // carries the function's name.
    if (!g_extContext)
        throw engine::NativeCallError("no Nuvolane Extension Context for " + name);
    return g_extContext->call(name, args);
}

// --- application events -----------------------------------------------------

void Nuvolane::onActivateEvent(engine::Event&) {
    // The event handlers unpack the engine's event and pass on plain values, so the same reactions
    // can be run without an event object.
    OnActivate();
}

void Nuvolane::onDeactivateEvent(engine::Event&) {
    OnDeactivate();
}

// The key's default handling is left alone.
void Nuvolane::onKeyDownEvent(engine::KeyboardEvent& e) {
    OnKey(e.keyCode());
}

void Nuvolane::onInvokeEvent(engine::InvokeEvent& e) {
    OnInvokeEvent(e.reason(), e.arguments());
}

void Nuvolane::OnActivate() {
    Log("OnActivate");
    // The native side is told about activation on Android; on iOS the log line is the whole
    // effect.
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
    // The back key on Android is the one key that is passed on. Other keys leave just the log
    // line, which does not say which key it was.
    if (keyCode == engine::Keyboard::BACK && isAndroid())
        callNative("ffiOnBack");
}

void Nuvolane::OnInvokeEvent(const std::string& reason,
                             const std::optional<std::vector<std::string>>& arguments) {
    // The reason text comes from outside the application, so it is masked before it becomes part
    // of a log line.
    Log("OnInvokeEvent reason: " + engine::SecretMask::text(reason));
    // A link is kept only on iOS, for the exact reason "openUrl" and with at least one argument.
    // The missing list is tested before the empty one, since the second test reads through the
    // optional.
    if (!isiOS() || reason != "openUrl" || !arguments || arguments->empty())
        return;
    const std::string& link = arguments->front();
    if (link.find("is_weak_match=1") != std::string::npos)
        return;
    // One link is held at a time, so a newer one replaces an older one. stepPrivacyPolicy sends it
    // on after NuvolaneInit has run, because the native side is not initialised before that.
    deeplinkUrlCached = link;
    Log("Deeplink found, caching for processing after init: " + engine::SecretMask::text(link));
}

// --- start-up and consent chain ---------------------------------------------

void Nuvolane::Init(bool checkPrivacyPolicy_, bool showAgeGate_, bool ageGateShouldBlock_,
                    std::int32_t ageGateMinimumAgeRequirement_, bool coppaEnabled_,
                    json::Value externalIds_, Text store_) {
    // Starts the chain and returns before it is complete when a gate is shown; the rest then
    // follows from stepAgeGate or stepPrivacyPolicy. On an unsupported device none of the settings
    // are stored.
    if (!isSupported())
        return;
    Log("Init");
    // A store given by the caller wins, even an empty text. A missing one becomes "Apple" on iOS
    // and "GooglePlay" otherwise, which means Android here because of the test above.
    appStore = store_ ? std::move(store_) : Text(isiOS() ? "Apple" : "GooglePlay");
    // The settings go into fields before the first native call. CheckPrivacyPolicy, NuvolaneInit
    // and ShowPrivacyPolicySettings read them later, by which time this method's arguments are
    // gone.
    checkPrivacyPolicy = checkPrivacyPolicy_;
    externalIds = std::move(externalIds_);
    showAgeGate = showAgeGate_;
    ageGateShouldBlock = ageGateShouldBlock_;
    ageGateMinimumAgeRequirement = ageGateMinimumAgeRequirement_;
    coppaEnabled = coppaEnabled_;
    // Makes sure that the stored instance, and with it the context and the status subscription,
    // exists before the bridge is attached.
    GetInstance();
    try {
        callNative("ffiAttachBridge");
    } catch (const std::exception&) {
        Log(INIT_ERROR);
        // The caller sees one fixed error text whatever went wrong in the native call; the cause's
        // own message is not carried over.
        throw std::runtime_error(INIT_ERROR);
    }
    SetPluginInformation(pluginName, pluginVersion);
    // At most one gate is opened here, and the age gate goes first. With both flags true,
    // CheckAgeGate runs now and the privacy question waits for the age gate's answer. With both
    // false, initialisation follows directly.
    if (showAgeGate_) {
        CheckAgeGate(ageGateShouldBlock_, ageGateMinimumAgeRequirement_);
    } else if (checkPrivacyPolicy_) {
        CheckPrivacyPolicy();
    } else {
        NuvolaneInit();
    }
}

// The last link of the start-up chain, reached from Init when no gate is asked for and from the
// step methods once a gate is passed. A further run replaces the four helpers with new ones, so
// pointers to the old helpers no longer see updates.
void Nuvolane::NuvolaneInit() {
    // The helpers are made before ffiInit, so that a data status raised by that call already finds
    // them. The step methods skip a payload whose helper is missing, and the data would be lost.
    GameData = std::make_shared<helpers::gamedata::NuvolaneGameDataHelper>();
    PlayerData = std::make_shared<helpers::playerdata::PlayerDataHelper>();
    Packages = std::make_shared<helpers::packages::PackagesHelper>();
    Promotions = std::make_shared<helpers::promotions::PromotionsHelper>();
    // A null value is sent as a missing text and not as the word "null"; anything else travels as
    // its JSON text.
    const Text ids = externalIds.isNull() ? Text() : Text(json::stringify(externalIds));
    try {
        callNative("ffiInit", checkPrivacyPolicy, coppaEnabled, ids);
    } catch (const std::exception&) {
        Log(INIT_ERROR);
        throw std::runtime_error(INIT_ERROR);
    }
    // The device is registered after ffiInit has succeeded. A failure leaves through the exception
    // above and registers nothing.
    RegisterDevice(appStore);
}

void Nuvolane::SetPluginInformation(const std::string& pluginName_,
                                    const std::string& pluginVersion_) {
    // Needs a context on a supported device. Init calls it after the bridge is attached and before
    // any gate is opened.
    if (!isSupported())
        return;
    Log("SetPluginInformation");
    callNative("ffiSetPluginInformation", pluginName_, pluginVersion_);
}

void Nuvolane::CheckAgeGate(bool shouldBlock, double requiredAged) {
    // Only asks the question. The user's answer comes back later as a payload, which stepAgeGate
    // reads. Init's whole-number age is widened to a double here without loss.
    if (!isSupported())
        return;
    Log("CheckAgeGate");
    callNative("ffiCheckAgeGate", shouldBlock, requiredAged);
}

void Nuvolane::CheckPrivacyPolicy() {
    // The COPPA flag is read from the field that Init stored and is not a parameter, so Init has
    // to run before this call. The answer is taken up by stepPrivacyPolicy.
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
    // The answer does not come back from this call. stepPrivacyPolicy makes the request right
    // after initialisation.
    if (!isSupported())
        return;
    Log("RequestServerTime");
    callNative("ffiRequestServerTime");
}

// --- native calls: player data, catalog, store and timed events -------------
// Each operation follows the one wrapper convention of helpers::NativeCall.

namespace {

using data::playerdata::UniquePlayerItemData;
using helpers::NativeCall;

// The unique-item record for the native side: the catalog item's values (all
// defaults when the catalog lacks the item, or does not exist yet) and the
// unique item's own five fields.
UniquePlayerItemData uniqueItemRecord(const helpers::gamedata::NuvolaneGameDataHelper* gameData,
                                      const helpers::playerdata::UniquePlayerItem& unique,
                                      bool* found = nullptr) {
    // Without a catalog the item counts as not found, just as when the catalog does not know the
    // id. This covers calls made before NuvolaneInit has created GameData.
    const auto item = gameData ? gameData->GetItemById(unique.Id) : nullptr;
    if (found)
        *found = item != nullptr;
    // The order matters: the catalog's values are the base, and the unique item's fields are
    // written over them. If the item holds amount 3, the record carries 3 whatever the catalog
    // entry says.
    UniquePlayerItemData record = item ? UniquePlayerItemData(*item) : UniquePlayerItemData();
    record.status = unique.Status;
    record.uniqueId = unique.UniqueId;
    record.amount = unique.Amount;
    record.delta = unique.Delta;
    record.uniqueProperties = unique.UniqueProperties;
    return record;
}

// A missing list stays missing for the native side, while a list that is present, even an empty
// one, is written out as JSON text.
Nuvolane::Text perksText(const Nuvolane::PerkItems& perkItems) {
    if (!perkItems)
        return std::nullopt;
    return json::stringify(data::field::write(perkItems));
}

// A live-event date: a number as it is, a text by the number rule, null 0, a
// boolean 1 or 0.
double liveEventDate(const engine::NativeValue& answer) {
    // The variant is tried type by type. A double 12.5 is returned unchanged, a whole number 7
    // becomes 7.0 and true becomes 1; what is left goes to the shared reader.
    if (const auto* d = std::get_if<double>(&answer))
        return *d;
    if (const auto* i = std::get_if<std::int32_t>(&answer))
        return *i;
    if (const auto* b = std::get_if<bool>(&answer))
        return *b ? 1 : 0;
    return NativeCall::readReal(answer);
}

constexpr const char* NULL_UNIQUE_ITEM_ERROR = "uniquePlayerItem cannot be null";

}  // namespace

Nuvolane::Text Nuvolane::GetNuvolaneGameDataFromSdk() {
    // This and the similar getters return the native answer as text and do not parse it here, so
    // reading the JSON is left to the caller.
    return NativeCall::text("GetNuvolaneGameDataFromSdk", "ffiGetNuvolaneGameData");
}
Nuvolane::Text Nuvolane::GetWalletFromSdk() {
    return NativeCall::text("GetWalletFromSdk", "ffiGetWallet");
}
Nuvolane::Text Nuvolane::GetInventoryFromSdk() {
    return NativeCall::text("GetInventoryFromSdk", "ffiGetInventory");
}
void Nuvolane::AddCurrencyToWallet(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                                   const Text& location, const Text& reasonDetails,
                                   const Text& transactionId) {
    // Arguments are matched by position on the native side. currencyId and amount have the same
    // type, as do the four texts, so a swapped pair would still compile; keep the order in step
    // with the native function.
    NativeCall::none(
        "AddCurrencyToWallet", "ffiAddCurrencyToWallet",
        NativeCall::args(currencyId, amount, reason, location, reasonDetails, transactionId));
}
void Nuvolane::SubtractCurrencyFromWallet(std::int32_t currencyId, std::int32_t amount,
                                          const Text& reason, const Text& location,
                                          const Text& reasonDetails, const Text& transactionId) {
    NativeCall::none(
        "SubtractCurrencyFromWallet", "ffiSubtractCurrencyFromWallet",
        NativeCall::args(currencyId, amount, reason, location, reasonDetails, transactionId));
}
void Nuvolane::AddItemToInventory(std::int32_t itemId, std::int32_t amount, const Text& reason,
                                  const Text& location, const Text& reasonDetails,
                                  const Text& transactionId) {
    NativeCall::none(
        "AddItemToInventory", "ffiAddItemToInventory",
        NativeCall::args(itemId, amount, reason, location, reasonDetails, transactionId));
}
void Nuvolane::SubtractItemFromInventory(std::int32_t itemId, std::int32_t amount,
                                         const Text& reason, const Text& location,
                                         const Text& reasonDetails, const Text& transactionId) {
    NativeCall::none(
        "SubtractItemFromInventory", "ffiSubtractItemFromInventory",
        NativeCall::args(itemId, amount, reason, location, reasonDetails, transactionId));
}
void Nuvolane::SetCurrencyLimit(std::int32_t currencyId, std::int32_t limit) {
    NativeCall::none("SetCurrencyLimit", "ffiSetCurrencyLimit",
                     NativeCall::args(currencyId, limit));
}
void Nuvolane::SetItemLimit(std::int32_t itemId, std::int32_t limit) {
    NativeCall::none("SetItemLimit", "ffiSetItemLimit", NativeCall::args(itemId, limit));
}
void Nuvolane::ResetPlayerData() {
    NativeCall::none("ResetPlayerData", "ffiResetPlayerData");
}
void Nuvolane::ResetInventory() {
    NativeCall::none("ResetInventory", "ffiResetInventory");
}
void Nuvolane::ResetWallet() {
    NativeCall::none("ResetWallet", "ffiResetWallet");
}
void Nuvolane::UpdatePlayerData() {
    NativeCall::none("UpdatePlayerData", "ffiUpdatePlayerData");
}
void Nuvolane::processUserDataTransactions(const Text& transactions, const Text& reason,
                                           const Text& location, const Text& reasonDetails,
                                           const Text& transactionId) {
    // The transactions come as one prepared text and are passed on without being read or checked
    // here.
    NativeCall::none(
        "processUserDataTransactions", "ffiProcessUserDataTransactions",
        NativeCall::args(transactions, reason, location, reasonDetails, transactionId));
}

// Asks the native side for a new unique item and builds the object from its JSON answer. The steps
// are written out because the id check has to stand between the log line and the call. On an
// unsupported device the result is null and the id is not checked.
Nuvolane::UniqueItemPtr Nuvolane::CreateUniqueItem(std::int32_t itemId, const Text& uniqueId) {
    if (!isSupported())
        return nullptr;
    Log("CreateUniqueItem");
    // A missing id is allowed and is sent on as missing. A given id must not contain a blank:
    // "sword 1" is refused before anything is sent, "sword_1" passes.
    if (uniqueId && uniqueId->find(' ') != std::string::npos)
        throw std::invalid_argument("UniqueId cannot contain whitespace, for uniqueId: " +
                                    *uniqueId);
    const auto answer =
        NativeCall::readText(callNative("ffiCreateUniqueItem", NativeCall::args(itemId, uniqueId)));
    return helpers::playerdata::Inventory::uniqueItemFrom(
        UniquePlayerItemData::FromJSONString(answer));
}

// Shares sendUniqueItem with UpdateUniqueItemFromInventory; the two differ in the log text and the
// native function.
void Nuvolane::AddUniqueItemToInventory(const UniqueItemPtr& uniquePlayerItem, const Text& reason,
                                        const Text& location, const Text& reasonDetails,
                                        const Text& transactionId) {
    sendUniqueItem("AddUniqueItemToInventory", "ffiAddUniqueItemToInventory", uniquePlayerItem,
                   reason, location, reasonDetails, transactionId);
}

void Nuvolane::UpdateUniqueItemFromInventory(const UniqueItemPtr& uniquePlayerItem,
                                             const Text& reason, const Text& location,
                                             const Text& reasonDetails, const Text& transactionId) {
    sendUniqueItem("UpdateUniqueItemFromInventory", "ffiUpdateUniqueItemFromInventory",
                   uniquePlayerItem, reason, location, reasonDetails, transactionId);
}

// Sends a unique item as one JSON record, followed by the four describing texts. `operation` is
// used as the log line and `function` as the native name, so each caller passes a matching pair.
void Nuvolane::sendUniqueItem(const char* operation, const char* function,
                              const UniqueItemPtr& uniquePlayerItem, const Text& reason,
                              const Text& location, const Text& reasonDetails,
                              const Text& transactionId) {
    if (!isSupported())
        return;
    Log(operation);
    // A null item is an error here, raised after the log line and before any native call.
    // RemoveUniqueItemFromInventory treats the same input differently and still makes its call.
    if (!uniquePlayerItem)
        throw std::invalid_argument(NULL_UNIQUE_ITEM_ERROR);
    // An item that the catalog does not know is sent all the same: the record then has default
    // catalog values together with the item's own five fields.
    const auto itemText = uniqueItemRecord(GameData.get(), *uniquePlayerItem).toJSONString();
    callNative(function,
               NativeCall::args(itemText, reason, location, reasonDetails, transactionId));
}

void Nuvolane::RemoveUniqueItemFromInventory(const UniqueItemPtr& uniquePlayerItem,
                                             const Text& reason, const Text& location,
                                             const Text& reasonDetails, const Text& transactionId) {
    // Unlike sendUniqueItem, this accepts a null item and depends on the catalog. The native call
    // is made in any case, and the item text tells it whether there is a record.
    if (!isSupported())
        return;
    Log("RemoveUniqueItemFromInventory");
    Text itemText;
    if (uniquePlayerItem) {
        bool found = false;
        const auto record = uniqueItemRecord(GameData.get(), *uniquePlayerItem, &found);
        // The text stays missing when the item is null or its id is not in the catalog, so a
        // record made of defaults is not sent for removal.
        if (found)
            itemText = record.toJSONString();
    }
    callNative("ffiRemoveUniqueItemFromInventory",
               NativeCall::args(itemText, reason, location, reasonDetails, transactionId));
}

void Nuvolane::BuyBundle(std::int32_t bundleId, const Text& reason, const Text& location,
                         const Text& reasonDetails, const Text& transactionId,
                         const PerkItems& perkItems) {
    // The perks are turned into one JSON text and go last, after the transaction id; without perks
    // that last argument is missing, not left out.
    NativeCall::none("BuyBundle", "ffiBuyBundle",
                     NativeCall::args(bundleId, reason, location, reasonDetails, transactionId,
                                      perksText(perkItems)));
}
void Nuvolane::OpenGacha(std::int32_t gachaId, const Text& reason, const Text& location,
                         const Text& reasonDetails, const PerkItems& perkItems) {
    NativeCall::none(
        "OpenGacha", "ffiOpenGacha",
        NativeCall::args(gachaId, reason, location, reasonDetails, perksText(perkItems)));
}

Nuvolane::Text Nuvolane::GetAllPackages() {
    return NativeCall::text("GetAllPackages", "ffiGetAllPackages");
}
Nuvolane::Text Nuvolane::GetPackage(const Text& key) {
    return NativeCall::text("GetPackage", "ffiGetPackage", NativeCall::args(key));
}
void Nuvolane::RequestPromotions() {
    NativeCall::none("RequestPromotions", "ffiRequestPromotions");
}
Nuvolane::Text Nuvolane::GetAllPromotions() {
    return NativeCall::text("GetAllPromotions", "ffiGetAllPromotions");
}
Nuvolane::Text Nuvolane::GetBundlePromotion(std::int32_t bundleId) {
    return NativeCall::text("GetBundlePromotion", "ffiGetBundlePromotion",
                            NativeCall::args(bundleId));
}
Nuvolane::Text Nuvolane::GetPackagePromotion(const Text& packageId) {
    return NativeCall::text("GetPackagePromotion", "ffiGetPackagePromotion",
                            NativeCall::args(packageId));
}
void Nuvolane::ShowPromotionScreen(std::int32_t promotionId) {
    NativeCall::none("ShowPromotionScreen", "ffiShowPromotionScreen",
                     NativeCall::args(promotionId));
}
void Nuvolane::RequestDailyBonus() {
    NativeCall::none("RequestDailyBonus", "ffiRequestDailyBonus");
}
void Nuvolane::ShowDailyBonus() {
    // The support test and the log line are here, while ShowDailyBonusNative holds the bare call.
    if (!isSupported())
        return;
    Log("ShowDailyBonus");
    ShowDailyBonusNative();
}
void Nuvolane::ShowDailyBonusNative() {
    // Makes no platform test of its own. Without a context it throws, so a caller other than
    // ShowDailyBonus has to check isSupported() itself.
    callNative("ffiShowDailyBonus");
}
// Null stands for "no answer at all". Once there is an answer, its JSON is read into a plain
// record and the address, type and days are copied into a new helper object.
std::shared_ptr<helpers::dailybonus::DailyBonus> Nuvolane::GetDailyBonusConfig() {
    const auto answer = NativeCall::run("GetDailyBonusConfig", "ffiGetDailyBonusConfig");
    if (!answer)
        return nullptr;
    const auto config =
        data::dailybonus::NuvolaneDailyBonus::FromJSONString(NativeCall::readText(*answer));
    return std::make_shared<helpers::dailybonus::DailyBonus>(config.url, config.type, config.days);
}
void Nuvolane::CollectDailyBonus() {
    NativeCall::none("CollectDailyBonus", "ffiCollectDailyBonus");
}
void Nuvolane::RequestSplashScreen(const Text& type) {
    NativeCall::none("RequestSplashScreen", "ffiRequestSplashScreen", NativeCall::args(type));
}
void Nuvolane::ShowSplashScreen() {
    NativeCall::none("ShowSplashScreen", "ffiShowSplashScreen");
}
void Nuvolane::ClaimToken(const Text& token, const Text& rewardType) {
    NativeCall::none("ClaimToken", "ffiClaimToken", NativeCall::args(token, rewardType));
}
void Nuvolane::RequestLiveEvent() {
    NativeCall::none("RequestLiveEvent", "ffiRequestLiveEvent");
}
void Nuvolane::OpenLiveEvent() {
    NativeCall::none("OpenLiveEvent", "ffiOpenLiveEvent");
}
Nuvolane::Text Nuvolane::GetLiveEventConfig() {
    return NativeCall::text("GetLiveEventConfig", "ffiGetLiveEventConfig");
}
double Nuvolane::GetLiveEventStartDate() {
    const auto answer = NativeCall::run("GetLiveEventStartDate", "ffiGetLiveEventStartDate");
    // -1 means that the call gave no answer. It differs from an answered null, which liveEventDate
    // turns into 0.
    return answer ? liveEventDate(*answer) : -1;
}
double Nuvolane::GetLiveEventEndDate() {
    const auto answer = NativeCall::run("GetLiveEventEndDate", "ffiGetLiveEventEndDate");
    return answer ? liveEventDate(*answer) : -1;
}
void Nuvolane::RequestTieredEvents() {
    NativeCall::none("RequestTieredEvents", "ffiRequestTieredEvents");
}
// Keeps "no answer" apart from "no events": a missing answer or a null text gives an empty
// optional, while a JSON list without elements gives an empty vector.
std::optional<std::vector<data::tieredevents::TieredEvent>> Nuvolane::GetAllTieredEvents() {
    const auto answer = NativeCall::run("GetAllTieredEvents", "ffiGetAllTieredEvents");
    const auto text = answer ? NativeCall::readText(*answer) : std::nullopt;
    if (!text)
        return std::nullopt;
    // A second log line, this time with the answer itself; it is masked because the text comes
    // from outside.
    Log(engine::SecretMask::text(*text));
    std::vector<data::tieredevents::TieredEvent> events;
    // The elements are converted one by one, and the result keeps the order of the JSON list.
    for (const auto& e : data::convert::listElements(helpers::JSONHelper::JsonDecodeString(text)))
        events.push_back(data::tieredevents::TieredEvent::FromJSONObject(e));
    return events;
}
// Follows GetAllTieredEvents up to the parsing: a missing answer or a null text gives an empty
// optional, and a text is logged masked and then read as a single object.
std::optional<data::tieredevents::TieredEventProgress> Nuvolane::GetTieredEventProgress(
    std::int32_t tieredEventId) {
    const auto answer = NativeCall::run("GetTieredEventProgress", "ffiGetTieredEventProgress",
                                        NativeCall::args(tieredEventId));
    const auto text = answer ? NativeCall::readText(*answer) : std::nullopt;
    if (!text)
        return std::nullopt;
    Log(engine::SecretMask::text(*text));
    return data::tieredevents::TieredEventProgress::FromJSONString(text);
}
void Nuvolane::ShowTieredEventProgress(std::int32_t tieredEventId) {
    NativeCall::none("ShowTieredEventProgress", "ffiShowTieredEventProgress",
                     NativeCall::args(tieredEventId));
}
void Nuvolane::claimTierReward(std::int32_t tieredEventId, std::int32_t tierId) {
    // Both ids are whole numbers, so the compiler cannot tell them apart; the event's id goes
    // before the tier's.
    NativeCall::none("claimTierReward", "ffiClaimTierReward",
                     NativeCall::args(tieredEventId, tierId));
}
// --- end of native calls: player data, catalog, store and timed events ------

// --- status handling --------------------------------------------------------

void Nuvolane::onExtStatus(engine::StatusEvent& e) {
    // One failed status ends here, with one line: the app and later statuses go on.
    auto failed = [&](const std::string& what) {
        // Logging can fail too, since it makes a native call. The inner try keeps such a failure
        // from leaving this handler and reaching the event dispatch.
        try {
            // The status code is shortened and the error text masked, because both may quote what
            // came in from outside.
            Log("onExtStatus " + engine::InputQuote::bounded(e.code()) +
                " failed: " + engine::SecretMask::text(what));
        } catch (...) {
            // Only the native log is lost; the trace line is already written.
        }
    };
    try {
        StatusDecoder::handle(*this, e.code(), e.level());
    } catch (const std::exception& error) {
        failed(error.what());
    } catch (...) {
        // Catches what is not derived from std::exception, so that no kind of throw ends the
        // dispatch; there is no message to quote in this case.
        failed("unknown error");
    }
}

// Continues the chain after the age gate. When the user has not passed, the method stops after the
// log line and initialisation does not happen.
void Nuvolane::stepAgeGate(const json::Value& payload) {
    Log("User's age is: " + Payload::logText(payload, "age"));
    if (!Payload::boolean(payload, "passed"))
        return;
    // The choice comes from the payload and not from the field that Init stored, so the native
    // side decides whether the privacy question follows.
    if (Payload::boolean(payload, "checkPrivacyPolicy")) {
        CheckPrivacyPolicy();
    } else {
        NuvolaneInit();
    }
}

// Continues the chain after the privacy question. Without acceptance nothing is initialised, and a
// cached link stays where it is.
void Nuvolane::stepPrivacyPolicy(const json::Value& payload) {
    if (!Payload::boolean(payload, "accepted"))
        return;
    // Initialisation goes first, because the server time request and the link below are meant for
    // a native side that is ready. If it throws, neither is sent.
    NuvolaneInit();
    RequestServerTime();
    if (deeplinkUrlCached) {
        const std::string link = *deeplinkUrlCached;
        Log("Cached deeplink found, sending to iOS NuvolaneSDK: " + engine::SecretMask::text(link));
        callNative("ffiDeeplinkReceivedHST", link);
        // The cache is emptied after the call has returned. When the call throws, the link is
        // still there for a later acceptance, and after a success it is not sent twice.
        deeplinkUrlCached.reset();
    }
}

void Nuvolane::updatePlayerDataFrom(const json::Value& payload) {
    // PlayerData must exist; the callers test it. Wallet and inventory are taken from the payload
    // as texts and are updated together in one call.
    PlayerData->UpdatePlayerData(Payload::text(payload, "wallet"),
                                 Payload::text(payload, "inventory"));
}

void Nuvolane::stepUserDataAvailable(const json::Value& payload) {
    // Before NuvolaneInit there is no helper to fill, and the payload is dropped without a line.
    if (PlayerData)
        updatePlayerDataFrom(payload);
}

void Nuvolane::stepPlayerDataUpdated(const json::Value& payload) {
    // The line is written before the test for the helper, so an update that cannot be stored still
    // shows in the log. The payload is masked because it may hold secrets at some depth.
    Log(std::string(TAG) +
        " Player Data has been updated with data: " + engine::SecretMask::jsonText(payload));
    if (PlayerData)
        updatePlayerDataFrom(payload);
}

void Nuvolane::stepUserDataMergeSuccessful(const json::Value& payload) {
    // Here the test comes first, so without the helper there is neither a log line nor an update,
    // unlike in stepPlayerDataUpdated.
    if (!PlayerData)
        return;
    Log(std::string(TAG) +
        " Player Data has been updated with data: " + engine::SecretMask::jsonText(payload));
    updatePlayerDataFrom(payload);
}

void Nuvolane::stepGameDataAvailable(const json::Value& payload) {
    // The catalog filled here is what uniqueItemRecord later looks items up in. The log line
    // follows whether or not there was a helper to fill.
    if (GameData)
        GameData->UpdateNuvolaneGameData(payload);
    Log("Nuvolane game data is available.");
}

void Nuvolane::stepPackagesAvailable(const json::Value& payload) {
    // As with the promotions below, a payload that arrives before NuvolaneInit has made the helper
    // is ignored.
    if (Packages)
        Packages->UpdatePackages(payload);
}

void Nuvolane::stepPromotionsAvailable(const json::Value& payload) {
    if (Promotions)
        Promotions->UpdatePromotions(payload);
}

// --- native calls: consent, ids, device, push, permissions, dialogs ----------
// Each operation follows the one wrapper convention of helpers::NativeCall.

namespace {
using helpers::NativeCall;
using Platform = helpers::NativeCall::Platform;
// These two go in the last argument of a NativeCall operation and limit it to one platform;
// operations that leave it out take the helper's default.
constexpr Platform IOS_ONLY = Platform::IOSOnly;
constexpr Platform ANDROID_ONLY = Platform::AndroidOnly;
}  // namespace

void Nuvolane::ShowPrivacyPolicySettings() {
    if (!isSupported()) {
        return;
    }
    Log("ShowPrivacyPolicySettings");
    // Reads the flag that Init stored. When the privacy check was not asked for, the settings
    // screen is not opened, and a log line tells why nothing appeared.
    if (!checkPrivacyPolicy) {
        Log("Privacy Policy not enabled. Will not show privacy policy settings screen");
        return;
    }
    callNative("ffiShowPrivacyPolicySettings");
}

void Nuvolane::SavePrivValue(std::int32_t priv) {
    NativeCall::none("SavePrivValue", "ffiSavePrivValue", NativeCall::args(priv));
}
Nuvolane::Text Nuvolane::GetPrivValue() {
    return NativeCall::text("GetPrivValue", "ffiGetPrivValue");
}
void Nuvolane::ClosedParentalGate(bool pass) {
    NativeCall::none("ClosedParentalGate", "ffiClosedParentalGate", NativeCall::args(pass),
                     IOS_ONLY);
}
void Nuvolane::addExternalId(const Text& externalPartner, const Text& id) {
    NativeCall::none("addExternalId", "ffiAddExternalId", NativeCall::args(externalPartner, id));
}
void Nuvolane::removeExternalId(const Text& externalPartner) {
    NativeCall::none("removeExternalId", "ffiRemoveExternalId", NativeCall::args(externalPartner));
}
Nuvolane::Text Nuvolane::GetDeviceId() {
    return NativeCall::text("GetDeviceId", "ffiGetDeviceId");
}
void Nuvolane::DisableAutomaticRegisterForPushNotificationsiOS() {
    // The empty argument list has to be written out, since the platform limit comes after it in
    // the parameter order.
    NativeCall::none("DisableAutomaticRegisterForPushNotificationsiOS",
                     "ffiDisableAutomaticRegisterForPushNotifications", {}, IOS_ONLY);
}
void Nuvolane::RegisterForPushNotificationsiOS() {
    NativeCall::none("RegisterForPushNotificationsiOS", "ffiRegisterForPushNotifications", {},
                     IOS_ONLY);
}
void Nuvolane::EnablePushNotifications() {
    NativeCall::none("EnablePushNotifications", "ffiEnablePushNotifications", {}, ANDROID_ONLY);
}
void Nuvolane::DisablePushNotifications() {
    NativeCall::none("DisablePushNotifications", "ffiDisablePushNotifications", {}, ANDROID_ONLY);
}
void Nuvolane::RequestAllDangerousPermissions() {
    NativeCall::none("RequestAllDangerousPermissions", "ffiRequestAllDangerousPermissions", {},
                     ANDROID_ONLY);
}
void Nuvolane::RequestDangerousPermission(const Text& permission, const Text& rationale,
                                          const Text& denyRationale) {
    NativeCall::none("RequestDangerousPermission", "ffiRequestDangerousPermission",
                     NativeCall::args(permission, rationale, denyRationale), ANDROID_ONLY);
}
void Nuvolane::setApplicationPackageName(const Text& packageName) {
    NativeCall::none("setApplicationPackageName", "ffiSetApplicationPackageName",
                     NativeCall::args(packageName), ANDROID_ONLY);
}
void Nuvolane::ShowNativeDialog(const Text& title, const Text& message, const Text& buttonText) {
    NativeCall::none("ShowNativeDialog", "ffiShowNativeDialog",
                     NativeCall::args(title, message, buttonText), ANDROID_ONLY);
}
void Nuvolane::showAppRatePopup(const Text& rejectText, const Text& laterText, const Text& message,
                                const Text& feedbackUrl, std::int32_t triggerCount,
                                std::int32_t laterCount) {
    // triggerCount and laterCount are neighbours of the same type, so a swap would compile and go
    // unnoticed.
    NativeCall::none(
        "showAppRatePopup", "ffiShowAppRatePopup",
        NativeCall::args(rejectText, laterText, message, feedbackUrl, triggerCount, laterCount));
}
void Nuvolane::showAppSettings() {
    NativeCall::none("showAppSettings", "ffiShowAppSettings");
}
void Nuvolane::ShowHelpCenterWebview(const Text& url,
                                     const std::optional<std::vector<std::string>>& tags) {
    Text tagsText;
    // The tags travel as one JSON text: the tags a and b become ["a","b"], an empty list becomes
    // [], and a missing list stays missing.
    if (tags) {
        engine::json::Array items(tags->begin(), tags->end());
        tagsText = engine::json::stringify(engine::json::Value::array(std::move(items)));
    }
    NativeCall::none("ShowHelpCenterWebview", "ffiShowHelpCenterWebview",
                     NativeCall::args(url, tagsText));
}
Nuvolane::Text Nuvolane::getFeatureVersionId(const Text& feature) {
    return NativeCall::text("getFeatureVersionId", "ffiGetFeatureVersionId",
                            NativeCall::args(feature));
}

// --- native calls: ads, remote configuration, localization ------------------

void Nuvolane::RequestRewardVideo(const Text& location, const Text& rewardType) {
    NativeCall::none("SendRequestRewardVideoEvent", "ffiRequestRewardVideo",
                     NativeCall::args(location, rewardType));
}
void Nuvolane::PlayVideo(const Text& location, const Text& rewardType) {
    NativeCall::none("PlayVideo", "ffiPlayVideo", NativeCall::args(location, rewardType));
}
void Nuvolane::RequestInterstitial() {
    NativeCall::none("RequestInterstitial", "ffiRequestInterstitial");
}
void Nuvolane::ShowInterstitial(const Text& provider) {
    // The provider becomes part of the log text. join() makes plain text of the optional value,
    // which could not be added to a string directly.
    NativeCall::none("ShowInterstitial " + NativeCall::join(provider), "ffiShowInterstitial",
                     NativeCall::args(provider));
}
void Nuvolane::RequestMoreApps() {
    NativeCall::none("RequestMoreApps", "ffiRequestMoreApps");
}
void Nuvolane::PlayMoreApps() {
    NativeCall::none("PlayMoreApps", "ffiPlayMoreApps");
}
void Nuvolane::TestRequestAd(const Text& provider, const Text& adType, bool parentalGate) {
    // The log text spells out all three arguments, with the boolean as a word; the native side
    // gets the real boolean.
    NativeCall::none("TestRequestAd: " + NativeCall::join(provider) + ", " +
                         NativeCall::join(adType) + ", " + (parentalGate ? "true" : "false"),
                     "ffiRequestAd", NativeCall::args(provider, adType, parentalGate));
}
void Nuvolane::RequestBannerAd(const Text& position, const Text& adSize) {
    NativeCall::none("requestBannerAd", "ffiRequestBannerAd", NativeCall::args(position, adSize));
}
void Nuvolane::ShowBannerAd() {
    NativeCall::none("showBannerAd", "ffiShowBannerAd");
}
void Nuvolane::HideBannerAd() {
    NativeCall::none("HideBannerAd", "ffiHideBannerAd");
}
bool Nuvolane::IsAdAvailable(const Text& adType) {
    return NativeCall::boolTextWithAnswerLine(
        "IsAdAvailable", "IsAdAvailable: ", "ffiIsAdAvailable", NativeCall::args(adType));
}
void Nuvolane::setAdTestDevice(const Text& deviceId) {
    NativeCall::none("setAdTestDevice", "ffiSetAdTestDevice", NativeCall::args(deviceId));
}
void Nuvolane::RequestGameConfig() {
    NativeCall::none("RequestGameConfig", "ffiRequestGameConfig");
}
Nuvolane::Text Nuvolane::GetConfigAll(bool withSdkConfig) {
    return NativeCall::text("GetConfigAll", "ffiGetConfigAll", NativeCall::args(withSdkConfig));
}
Nuvolane::Text Nuvolane::GetConfigValue(const Text& key) {
    return NativeCall::text("GetConfigValue", "ffiGetConfigValue", NativeCall::args(key));
}
Nuvolane::Text Nuvolane::getFirebaseInstanceId() {
    return NativeCall::text("getFirebaseInstanceId", "ffiGetFirebaseInstanceId");
}
void Nuvolane::requestFirebaseRemoteConfig(double cacheExpiration) {
    // The expiration is passed on as a double, in whatever unit the native function expects; no
    // conversion or range check is made here.
    NativeCall::none("requestFirebaseRemoteConfig", "ffiRequestFirebaseRemoteConfig",
                     NativeCall::args(cacheExpiration));
}
void Nuvolane::setFirebaseRemoteConfigDefaults(const Text& defaultValues) {
    NativeCall::none("setFirebaseRemoteConfigDefaults", "ffiSetFirebaseRemoteConfigDefaults",
                     NativeCall::args(defaultValues));
}
bool Nuvolane::getBooleanFirebaseRemoteConfig(const Text& key, const Text& nameSpace) {
    return NativeCall::boolTextWithAnswerLine(
        "getBooleanFirebaseRemoteConfig",
        "getBooleanFirebaseRemoteConfig: ", "ffiGetBooleanFirebaseRemoteConfig",
        NativeCall::args(key, nameSpace));
}
double Nuvolane::getDoubleFirebaseRemoteConfig(const Text& key, const Text& nameSpace) {
    return NativeCall::real("getDoubleFirebaseRemoteConfig", "ffiGetDoubleFirebaseRemoteConfig",
                            NativeCall::args(key, nameSpace));
}
double Nuvolane::getLongFirebaseRemoteConfig(const Text& key, const Text& nameSpace) {
    // The value comes back as a double, which holds whole numbers exactly up to 9007199254740992;
    // larger ones may be rounded.
    return NativeCall::real("getLongFirebaseRemoteConfig", "ffiGetLongFirebaseRemoteConfig",
                            NativeCall::args(key, nameSpace));
}
Nuvolane::Text Nuvolane::getStringFirebaseRemoteConfig(const Text& key, const Text& nameSpace) {
    return NativeCall::text("getStringFirebaseRemoteConfig", "ffiGetStringFirebaseRemoteConfig",
                            NativeCall::args(key, nameSpace));
}
void Nuvolane::requestLocalization(const Text& locale, bool fallbackToDefaultLocale) {
    NativeCall::none("requestLocalization", "ffiRequestLocalization",
                     NativeCall::args(locale, fallbackToDefaultLocale));
}
Nuvolane::Text Nuvolane::getLocalization(const Text& key, const Text& defaultValue) {
    return NativeCall::text("getLocalization", "ffiGetLocalization",
                            NativeCall::args(key, defaultValue));
}
Nuvolane::Text Nuvolane::getLocalizationArgs(const Text& key, const Text& defaultValue,
                                             const Text& args) {
    // The arguments for the localized text come as one prepared text and are not read here.
    // getLocalizationMap takes the same parameters and differs in the native function it calls.
    return NativeCall::text("getLocalizationArgs", "ffiGetLocalizationArgs",
                            NativeCall::args(key, defaultValue, args));
}
Nuvolane::Text Nuvolane::getLocalizationMap(const Text& key, const Text& defaultValue,
                                            const Text& args) {
    return NativeCall::text("getLocalizationMap", "ffiGetLocalizationMap",
                            NativeCall::args(key, defaultValue, args));
}

// --- native calls: user identity, login, game state, user-data merge --------

Nuvolane::Text Nuvolane::GetNuvolaneUserId() {
    return NativeCall::text("GetNuvolaneUserId", "ffiGetNuvolaneUserId");
}
Nuvolane::Text Nuvolane::GetUserId() {
    return NativeCall::text("GetUserId", "ffiGetUserId");
}
Nuvolane::Text Nuvolane::GetUserProvider() {
    return NativeCall::text("GetUserProvider", "ffiGetUserProvider");
}
void Nuvolane::SetUserId(const Text& provider, const Text& userId) {
    NativeCall::none("SetUserId provider: " + NativeCall::join(provider) +
                         " userId: " + NativeCall::join(userId),
                     "ffiSetUserId", NativeCall::args(provider, userId));
}
void Nuvolane::ConfirmUserIdChange() {
    NativeCall::none("ConfirmUserIdChange", "ffiConfirmUserIdChange");
}
void Nuvolane::SetPrivateGameState(const Text& gameState) {
    NativeCall::none("SetPrivateGameState", "ffiSetPrivateGameState", NativeCall::args(gameState));
}
Nuvolane::Text Nuvolane::GetPrivateGameState() {
    return NativeCall::text("GetPrivateGameState", "ffiGetPrivateGameState");
}
void Nuvolane::SetPublicGameState(const Text& gameState) {
    NativeCall::none("SetPublicGameState " + NativeCall::join(gameState), "ffiSetPublicGameState",
                     NativeCall::args(gameState));
}
Nuvolane::Text Nuvolane::GetPublicGameState() {
    return NativeCall::text("GetPublicGameState", "ffiGetPublicGameState");
}
void Nuvolane::GetOtherUsersGameState(const Text& provider, const Text& userIdsList) {
    NativeCall::none("GetOtherUsersGameState provider: " + NativeCall::join(provider) +
                         " userIdsList: " + NativeCall::join(userIdsList),
                     "ffiGetOtherUsersGameState", NativeCall::args(provider, userIdsList));
}
void Nuvolane::UserLogin(const Text& socialId, const Text& socialProvider, const Text& socialToken,
                         const engine::json::Value& socialValidationData) {
    // The validation data is turned into text without a null test, so it always travels as a text,
    // unlike the external ids in NuvolaneInit. The operation text names no argument, which keeps
    // the social token out of it.
    NativeCall::none("UserLogin", "ffiUserLogin",
                     NativeCall::args(socialId, socialProvider, socialToken,
                                      engine::json::stringify(socialValidationData)));
}
void Nuvolane::UserLogout(bool global) {
    NativeCall::none("UserLogout", "ffiUserLogout", NativeCall::args(global));
}
void Nuvolane::UserPlayAsGuest() {
    NativeCall::none("UserPlayAsGuest", "ffiUserPlayAsGuest");
}
void Nuvolane::ShowUnauthorizedDialog(const Text& title, const Text& message, const Text& loginText,
                                      const Text& playAsGuestText) {
    NativeCall::none("ShowUnauthorizedDialog", "ffiShowUnauthorizedDialog",
                     NativeCall::args(title, message, loginText, playAsGuestText));
}
bool Nuvolane::IsLoggedIn() {
    return NativeCall::boolTextWithAnswerLine("IsLoggedIn", "IsLoggedIn1: ", "ffiIsLoggedIn", {});
}
void Nuvolane::RequestUserData() {
    NativeCall::none("RequestUserData", "ffiRequestUserData");
}
void Nuvolane::MergeUserData(const Text& mergeData, const Text& mergeType) {
    NativeCall::none("MergeUserData", "ffiMergeUserData", NativeCall::args(mergeData, mergeType));
}
void Nuvolane::ShowMergeConflictDialog(const Text& title, const Text& message,
                                       const Text& localButtonText, const Text& remoteButtonText,
                                       const Text& mergeButtonText) {
    NativeCall::none(
        "ShowMergeConflictDialog", "ffiShowMergeConflictDialog",
        NativeCall::args(title, message, localButtonText, remoteButtonText, mergeButtonText));
}
void Nuvolane::ShowSyncErrorDialog(const Text& title, const Text& message,
                                   const Text& startMergeButtonText) {
    NativeCall::none("ShowSyncErrorDialog", "ffiShowSyncErrorDialog",
                     NativeCall::args(title, message, startMergeButtonText));
}
void Nuvolane::ShowMergeFailedDialog(const Text& title, const Text& message,
                                     const Text& retryButtonText, const Text& mergeData,
                                     const Text& mergeType) {
    // Besides its labels, the dialog takes the same two texts as MergeUserData, in the same order.
    NativeCall::none("ShowMergeFailedDialog", "ffiShowMergeFailedDialog",
                     NativeCall::args(title, message, retryButtonText, mergeData, mergeType));
}
void Nuvolane::ResetData() {
    NativeCall::none("ResetData", "ffiResetData");
}

// --- pictures ----------------------------------------------------------------

Nuvolane::Text Nuvolane::GetImagePath(const Text& url) {
    return NativeCall::text("GetImagePath", "ffiGetImagePath", NativeCall::args(url));
}
void Nuvolane::RequestImage(const Text& url, std::int32_t id, const Text& imageType) {
    NativeCall::none("RequestImage", "ffiRequestImage", NativeCall::args(url, id, imageType));
}
void Nuvolane::ClearDiskCache() {
    NativeCall::none("ClearDiskCache", "ffiClearDiskCache");
}
void Nuvolane::PreloadItemAndBundleImages() {
    NativeCall::none("PreloadItemAndBundleImages", "ffiPreloadItemAndBundleImages");
}

namespace {
// Listener tags of one picture load's three subscriptions.
constexpr std::uintptr_t IMAGE_PROGRESS_TAG = 1;
// The three values must differ, because the owner pointer is the same in all three listener keys
// and the tag alone tells them apart.
constexpr std::uintptr_t IMAGE_FAIL_TAG = 2;
constexpr std::uintptr_t IMAGE_COMPLETE_TAG = 3;

// Makes a copy of an event that can outlive its dispatch, since the handler just borrows the
// original. Gives null when the event is not of type E.
template <class E>
std::shared_ptr<const E> copyOf(const engine::Event& e) {
    auto copy = e.clone();
    if (auto* typed = dynamic_cast<E*>(copy.get())) {
        // Ownership leaves the unique pointer only after the cast has succeeded. When the cast
        // fails, `copy` still owns the clone and frees it.
        copy.release();
        return std::shared_ptr<const E>(typed);
    }
    return nullptr;
}

// Finds the loader through the event, so the façade keeps no list of running loads and several can
// run side by side. Null when the event was sent by something else.
engine::ImageLoader* loaderOf(const engine::Event& e) {
    return dynamic_cast<engine::ImageLoader*>(e.currentTarget());
}
}  // namespace

void Nuvolane::LoadImage(const Text& localPath) {
    if (!isSupported()) {
        return;
    }
    Log("LoadImage");
    // The callbacks below keep this raw pointer and compare it with the stored instance before
    // using it, so a façade that was reset in the meantime is not touched.
    Nuvolane* self = this;
    if (!localPath) {
        // Nothing to load: the failure still comes later, through the loop, like
        // that of any address the loader cannot read.
        engine::EventLoop::require().post([self] {
            if (instanceIfAny() == self) {
                self->dispatchImageLoadFailed(
                    std::nullopt, std::make_shared<engine::IOErrorEvent>(
                                      engine::IOErrorEvent::IO_ERROR, "no picture address"));
            }
        });
        return;
    }
    std::string address = *localPath;
    if (isiOS() && address.find("file://") == std::string::npos &&
        address.find("http://") == std::string::npos &&
        address.find("https://") == std::string::npos) {
        // "/var/a.png" becomes "file:///var/a.png", "a.png" becomes "file://a.png".
        address = "file://" + address;
    }
    // The loader keeps itself alive until its load ends; the handlers reach the
    // façade only while it is still the stored instance.
    auto loader = engine::ImageLoader::create();
    // `subscribe` is used only during this call and may capture by reference. The listener inside
    // it lives on with the loader, so it takes copies of the pointer and the method.
    auto subscribe = [&](const char* type, std::uintptr_t tag,
                         void (Nuvolane::*handler)(engine::Event&)) {
        loader->addListener(type, engine::ListenerKey::tagged(this, tag),
                            [self, handler](engine::Event& e) {
                                if (instanceIfAny() == self) {
                                    (self->*handler)(e);
                                }
                            });
    };
    subscribe(engine::ProgressEvent::PROGRESS, IMAGE_PROGRESS_TAG, &Nuvolane::onImageLoadProgress);
    subscribe(engine::IOErrorEvent::IO_ERROR, IMAGE_FAIL_TAG, &Nuvolane::onImageLoadFail);
    subscribe(engine::Event::COMPLETE, IMAGE_COMPLETE_TAG, &Nuvolane::onImageLoadComplete);
    // Loading starts after the three listeners are in place, so that even an immediate failure is
    // reported.
    loader->load(address);
}

void Nuvolane::onImageLoadProgress(engine::Event& e) {
    auto* loader = loaderOf(e);
    // Without a loader there is no address to report, so the event is ignored.
    if (!loader) {
        return;
    }
    Log("imageLoadProgress");
    // The event has one place each for progress, error and picture, and then the address; just the
    // place that fits the event type is filled. The listeners stay attached, as more progress may
    // follow.
    events::imageloading::ImageLoadEvent event(
        events::imageloading::VRTEvents::VRT_IMAGE_LOAD_PROGRESS, copyOf<engine::ProgressEvent>(e),
        nullptr, nullptr, loader->address());
    dispatchEvent(event);
}

namespace {
// Ends the façade's interest in one load by removing all three listeners, whichever of them fired.
// Owner and tags must be the ones used in LoadImage, or the keys would not match.
void unsubscribeImageLoad(engine::ImageLoader& loader, const void* owner) {
    loader.removeListener(engine::ProgressEvent::PROGRESS,
                          engine::ListenerKey::tagged(owner, IMAGE_PROGRESS_TAG));
    loader.removeListener(engine::IOErrorEvent::IO_ERROR,
                          engine::ListenerKey::tagged(owner, IMAGE_FAIL_TAG));
    loader.removeListener(engine::Event::COMPLETE,
                          engine::ListenerKey::tagged(owner, IMAGE_COMPLETE_TAG));
}
}  // namespace

void Nuvolane::onImageLoadFail(engine::Event& e) {
    auto* loader = loaderOf(e);
    if (!loader) {
        return;
    }
    // The listeners are removed before the failure is announced, so this load cannot report a
    // second ending while the application reacts to the first.
    unsubscribeImageLoad(*loader, this);
    dispatchImageLoadFailed(loader->address(), copyOf<engine::IOErrorEvent>(e));
}

void Nuvolane::onImageLoadComplete(engine::Event& e) {
    auto* loader = loaderOf(e);
    if (!loader) {
        return;
    }
    // As in onImageLoadFail, the load is closed before its result is examined or announced. This
    // covers both outcomes below.
    unsubscribeImageLoad(*loader, this);
    auto bitmap = loader->content();
    if (!bitmap) {
        // Loaded content that is no picture is a failure, never silence.
        dispatchImageLoadFailed(loader->address(),
                                std::make_shared<engine::IOErrorEvent>(
                                    engine::IOErrorEvent::IO_ERROR, "not a picture"));
        return;
    }
    Log("imageLoadSuccess");
    // The picture is moved into the event, so `bitmap` is empty after this statement.
    events::imageloading::ImageLoadEvent event(
        events::imageloading::VRTEvents::VRT_IMAGE_LOAD_SUCCESS, nullptr, nullptr,
        std::move(bitmap), loader->address());
    dispatchEvent(event);
}

// The common end of three kinds of failure: no address given, an error from the loader, and
// content that is not a picture. Only the first has no address to pass on.
void Nuvolane::dispatchImageLoadFailed(const Text& address,
                                       std::shared_ptr<const engine::IOErrorEvent> error) {
    Log("imageLoadFail");
    events::imageloading::ImageLoadEvent event(
        events::imageloading::VRTEvents::VRT_IMAGE_LOAD_FAILED, nullptr, std::move(error), nullptr,
        address);
    dispatchEvent(event);
}

// --- analytics ---------------------------------------------------------------

void Nuvolane::SendCustomEvent(const Text& eventName, const engine::json::Value& eventParams) {
    // Sends one analytics event. The parameters are written twice, in full for the native side and
    // masked for the log, so the masked text must not be reused for the call.
    if (!isSupported()) {
        return;
    }
    const std::string paramsText = engine::json::stringify(eventParams);
    // The native side gets the parameters as they are; the log line masks secrets.
    Log("Sending Custom Event: " + NativeCall::join(eventName) + ", " +
        engine::SecretMask::jsonText(eventParams));
    callNative("ffiTrackEvent", nativeArg(eventName), paramsText);
}

// The way the tracking methods reach SendCustomEvent. A tracked event therefore leaves two log
// lines, first `logLine` and then the one with the event's name and parameters.
void Nuvolane::track(const char* logLine, const char* eventName,
                     const engine::json::Value& params) {
    if (!isSupported()) {
        return;
    }
    Log(logLine);
    SendCustomEvent(std::string(eventName), params);
}

using constants::DefaultTrackingEvents;
using helpers::TrackingParams;

void Nuvolane::TrackMilestoneAchievedEvent(const Text& name) {
    track("TrackMilestoneAchievedEvent", DefaultTrackingEvents::MILESTONE_ACHIEVED,
          TrackingParams().always("name", name).value());
}
void Nuvolane::TrackLevelStartEvent(const Text& levelName, const Text& difficulty,
                                    bool customCreated, const Text& creatorId) {
    // always() puts its key into the parameters in every case, whenSet() only when the value
    // counts as set. TrackingParams decides what that means, also for plain numbers and booleans
    // such as customCreated.
    track("TrackLevelStartEvent", DefaultTrackingEvents::LEVEL_START,
          TrackingParams()
              .always("level", levelName)
              .whenSet("difficulty", difficulty)
              .whenSet("customCreated", customCreated)
              .whenSet("creatorId", creatorId)
              .value());
}
// Mind the order when calling: here stars comes straight after score, while TrackLevelFailedEvent
// takes speed and moves before stars. The counts share one type, so the compiler does not catch
// every mix-up.
void Nuvolane::TrackLevelCompleteEvent(const Text& levelName, const Text& difficulty, double score,
                                       std::int32_t stars, const Text& speed, std::int32_t moves,
                                       std::int32_t turns, bool customCreated,
                                       const Text& creatorId) {
    track("TrackLevelCompleteEvent", DefaultTrackingEvents::LEVEL_COMPLETE,
          TrackingParams()
              .always("level", levelName)
              .whenSet("difficulty", difficulty)
              .whenSet("score", score)
              .whenSet("stars", stars)
              .whenSet("speed", speed)
              .whenSet("moves", moves)
              .whenSet("turns", turns)
              .whenSet("customCreated", customCreated)
              .whenSet("creatorId", creatorId)
              .value());
}
void Nuvolane::TrackLevelFailedEvent(const Text& levelName, const Text& difficulty, double score,
                                     const Text& speed, std::int32_t moves, std::int32_t stars,
                                     std::int32_t turns, const Text& reason, bool customCreated,
                                     const Text& creatorId) {
    track("TrackLevelFailedEvent", DefaultTrackingEvents::LEVEL_FAILED,
          TrackingParams()
              .always("level", levelName)
              .whenSet("difficulty ", difficulty)
              .whenSet("score", score)
              .whenSet("stars", stars)
              .whenSet("speed", speed)
              .whenSet("moves", moves)
              .whenSet("turns", turns)
              .whenSet("reason", reason)
              .whenSet("customCreated", customCreated)
              .whenSet("creatorId", creatorId)
              .value());
}
void Nuvolane::TrackLevelUpEvent(const Text& level, const Text& objectId, const Text& skillId) {
    // Level and object are sent in every case, the skill only when it is set.
    track("TrackLevelUpEvent", DefaultTrackingEvents::LEVEL_UP,
          TrackingParams()
              .always("level", level)
              .always("objectId", objectId)
              .whenSet("skillId", skillId)
              .value());
}
void Nuvolane::TrackEquipEvent(const Text& equippedItem, const Text& equippedTo,
                               const Text& unequippedFrom) {
    track("TrackEquipEvent", DefaultTrackingEvents::EQUIP,
          TrackingParams()
              .always("equippedItem", equippedItem)
              .always("equippedTo", equippedTo)
              .whenSet("unequippedFrom", unequippedFrom)
              .value());
}
void Nuvolane::TrackUpgradeEvent(const Text& upgradeId, const Text& level, const Text& reason,
                                 std::int32_t iteration) {
    track("TrackUpgradeEvent", DefaultTrackingEvents::UPGRADE,
          TrackingParams()
              .always("upgradeId", upgradeId)
              .always("level", level)
              .whenSet("reason", reason)
              .whenSet("iteration ", iteration)
              .value());
}
void Nuvolane::TrackLevelCreateEvent(const Text& levelId, const Text& creatorId) {
    track("TrackLevelCreatedEvent", DefaultTrackingEvents::LEVEL_CREATE,
          TrackingParams().always("levelId", levelId).always("creatorId", creatorId).value());
}
void Nuvolane::TrackLevelDownloadedEvent(const Text& levelId, const Text& creatorId,
                                         double rating) {
    track("TrackLevelDownloadedEvent", DefaultTrackingEvents::LEVEL_DOWNLOAD,
          TrackingParams()
              .always("levelId", levelId)
              .always("creatorId", creatorId)
              .whenSet("rating", rating)
              .value());
}
void Nuvolane::TrackLevelRateEvent(const Text& levelId, const Text& creatorId, double rating) {
    track("TrackLevelRatedEvent", DefaultTrackingEvents::LEVEL_RATE,
          TrackingParams()
              .always("levelId", levelId)
              .always("creatorId", creatorId)
              .whenSet("rating", rating)
              .value());
}
void Nuvolane::TrackEndlessModeStartEvent(const Text&) {
    // This event carries no parameters of its own, so an empty value is passed.
    track("TrackEndlessModeStartEvent", DefaultTrackingEvents::ENDLESS_MODE_START, {});
}
void Nuvolane::TrackEndlessModeEndEvent(std::int32_t distance) {
    track("TrackEndlessModeEndEvent", DefaultTrackingEvents::ENDLESS_MODE_END,
          TrackingParams().always("distance ", distance).value());
}
void Nuvolane::TrackPlayerDiesEvent(const Text& levelName) {
    track("TrackPlayerDiesEvent", DefaultTrackingEvents::PLAYER_DIES,
          TrackingParams().always("level ", levelName).value());
}
void Nuvolane::TrackWalletInventoryEvent(
    const Text& reason, const Text& location,
    const std::optional<std::vector<data::TrackingCurrency>>& currencyList,
    const std::optional<std::vector<data::TrackingItem>>& itemsList, const Text& reasonDetails,
    const Text& transactionId) {
    // Tested here as well as in track(), so that the lists are not turned into JSON on a device
    // where nothing would be sent.
    if (!isSupported()) {
        return;
    }
    // The wallet and the inventory travel as JSON texts inside the parameters.
    auto listText = [](const char* key, const auto& list) {
        engine::json::Array items;
        for (const auto& entry : list) {
            items.push_back(entry.toJSON());
        }
        auto holder = engine::json::Value::object();
        holder.asObject()->set(key, engine::json::Value::array(std::move(items)));
        holder.asObject()->set("offset", 0);
        return engine::json::stringify(holder);
    };
    TrackingParams params;
    // A missing list leaves out its key altogether. An empty list is still sent, as an object
    // whose list has no entries.
    if (currencyList) {
        params.always("wallet", listText("currencies", *currencyList));
    }
    if (itemsList) {
        params.always("inventory", listText("items", *itemsList));
    }
    // "trackingOnly" is set to true in every case and is not left to the caller.
    params.always("reason", reason)
        .always("location", location)
        .always("trackingOnly", true)
        .whenSet("reasonDetails", reasonDetails)
        .whenSet("transactionId", transactionId);
    track("TrackWalletInventoryEvent", DefaultTrackingEvents::UPDATE_PLAYER_DATA, params.value());
}
void Nuvolane::TrackIAPPurchasedEvent(const Text& skuId, const Text& transactionId,
                                      const Text& token) {
    // The early return also saves reading the clock and building the parameters on an unsupported
    // device.
    if (!isSupported()) {
        return;
    }
    TrackingParams params;
    // The purchase date is the device's local time at the moment of this call. It is not taken
    // from the store, so the method should be called right after the purchase.
    params.always("skuId", skuId)
        .always("transactionId", transactionId)
        .always("purchaseDate", helpers::DateHelper::ToRFC3999(helpers::DateHelper::localNow()));
    // The token is added on Android alone, and only when it has content; otherwise the key is
    // missing instead of being empty or null.
    if (isAndroid() && token && !token->empty()) {
        params.always("token", token);
    }
    track("TrackIAPPurchasedEvent", DefaultTrackingEvents::IAP_PURCHASED, params.value());
}
void Nuvolane::TrackIAPRestoredEvent(const Text& skuId, const Text& originalTransactionId,
                                     const Text& originalPurchaseDate) {
    // In contrast to a new purchase, the date is the caller's text and is passed on unchanged. All
    // three keys are sent in every case.
    track("TrackIAPRestoredEvent", DefaultTrackingEvents::IAP_RESTORED,
          TrackingParams()
              .always("skuId", skuId)
              .always("originalTransactionId", originalTransactionId)
              .always("originalPurchaseDate", originalPurchaseDate)
              .value());
}
void Nuvolane::TrackIAPFailedEvent(const Text& error, const Text& skuId) {
    track("TrackIAPFailedEvent", DefaultTrackingEvents::IAP_FAILED,
          TrackingParams().always("error", error).always("skuId", skuId).value());
}
void Nuvolane::TrackTutorialCompleteEvent() {
    track("TrackTutorialCompleteEvent", DefaultTrackingEvents::TUTORIAL_COMPLETE, {});
}
void Nuvolane::TrackTutorialSkippedEvent() {
    track("TrackTutorialSkippedEvent", DefaultTrackingEvents::TUTORIAL_SKIPPED, {});
}
void Nuvolane::TrackRegisterEvent(const Text& platform) {
    track("TrackRegisterEvent", DefaultTrackingEvents::REGISTER,
          TrackingParams().always("platform", platform).value());
}
void Nuvolane::TrackShareEvent(const Text& platform) {
    track("TrackShareEvent", DefaultTrackingEvents::SHARE,
          TrackingParams().always("platform", platform).value());
}
void Nuvolane::TrackInviteEvent(const Text& platform) {
    track("TrackInviteEvent", DefaultTrackingEvents::INVITE,
          TrackingParams().always("platform", platform).value());
}
void Nuvolane::TrackLevelAppeared(const Text& level, const Text& difficulty) {
    // TrackLevelDiscarded builds the same parameters; the two events differ in their names.
    track("TrackLevelAppeared", DefaultTrackingEvents::LEVEL_APPEARTED,
          TrackingParams().always("level", level).whenSet("difficulty", difficulty).value());
}
void Nuvolane::TrackLevelDiscarded(const Text& level, const Text& difficulty) {
    track("TrackLevelDiscarded", DefaultTrackingEvents::LEVEL_DISCARDED,
          TrackingParams().always("level", level).whenSet("difficulty", difficulty).value());
}
void Nuvolane::TrackErrorShown(const Text& reason) {
    track("TrackErrorShown", DefaultTrackingEvents::ERROR_SHOWN,
          TrackingParams().always("reason", reason).value());
}
void Nuvolane::TrackTimeElapLoad(std::int32_t timeElap, const Text& pointInGame,
                                 const Text& startPoint) {
    // The elapsed time is passed on as a whole number in the caller's unit. The start point is
    // left out when it is not set.
    track("TrackTimeElapLoad", DefaultTrackingEvents::TIME_ELAP_LOAD,
          TrackingParams()
              .always("timeElap", timeElap)
              .always("pointInGame", pointInGame)
              .whenSet("startPoint", startPoint)
              .value());
}
void Nuvolane::TrackTimeoutDetected(std::int32_t timeElap, const Text& pointInGame) {
    track("TrackTimeoutDetected", DefaultTrackingEvents::TIMEOUT_DETECTED,
          TrackingParams().always("timeElap", timeElap).always("pointInGame", pointInGame).value());
}
void Nuvolane::TrackObjectStateChanged(const Text& changedObject, const Text& status,
                                       const Text& reason, const Text& changedProperties) {
    // The object and its status are sent in every case. The reason and the changed properties are
    // added when set, the latter as one text that is not parsed here.
    track("TrackObjectStateChanged", DefaultTrackingEvents::OBJECT_STATE_CHANGED,
          TrackingParams()
              .always("changedObject", changedObject)
              .always("status", status)
              .whenSet("reason", reason)
              .whenSet("changedProperties", changedProperties)
              .value());
}

}  // namespace nativeextensions::sdk

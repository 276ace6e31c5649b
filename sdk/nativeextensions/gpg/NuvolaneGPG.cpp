#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/EventLoop.h"
#include "engine/InputQuote.h"
#include "engine/Json.h"
#include "engine/SecretMask.h"
#include "sdk/nativeextensions/gpg/GPGLeaderboardCollection.h"
#include "sdk/nativeextensions/gpg/GPGTimeSpan.h"
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace nativeextensions::gpg {

using engine::NativeArgs;
using engine::NativeValue;
using events::GoogleGamesEvent;

namespace {

constexpr const char* TAG = "[NuvolaneVRTGPG]";

struct ClassState {
    std::shared_ptr<NuvolaneGPG> instance;
    bool isCreating = false;
    std::shared_ptr<engine::ExtensionContext> extContext;
};

ClassState& state() {
    static ClassState s;
    return s;
}

// The one status subscription on the context belongs to the class, not to an
// instance, so that no status reaches an instance that is gone.
engine::ListenerKey statusKey() {
    return engine::ListenerKey::tagged(&state(), 1);
}

// Clears the creating flag however the constructor ends.
class CreatingScope {
public:
    CreatingScope() { state().isCreating = true; }
    ~CreatingScope() { state().isCreating = false; }
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;
};

bool truthOf(const NativeValue& v) {
    if (const bool* b = std::get_if<bool>(&v))
        return *b;
    if (const std::string* s = std::get_if<std::string>(&v))
        return !s->empty();
    if (const std::int32_t* i = std::get_if<std::int32_t>(&v))
        return *i != 0;
    if (const double* d = std::get_if<double>(&v))
        return *d != 0 && !std::isnan(*d);
    return false;
}

std::optional<std::string> textOf(const NativeValue& v) {
    if (const std::string* s = std::get_if<std::string>(&v)) {
        if (s->empty())
            return std::nullopt;
        return *s;
    }
    if (const bool* b = std::get_if<bool>(&v))
        return std::string(*b ? "true" : "false");
    if (const std::int32_t* i = std::get_if<std::int32_t>(&v))
        return std::to_string(*i);
    if (const double* d = std::get_if<double>(&v))
        return engine::numberToString(*d);
    return std::nullopt;
}

}  // namespace

std::shared_ptr<NuvolaneGPG> NuvolaneGPG::create(bool autoSignIn, bool hideSignInPopup,
                                                 LogCallback logCallback) {
    Log("create");
    if (state().instance)
        throw std::logic_error(
            "NuvolaneGPG already initiated; use NuvolaneGPG.games to get instance.");
    CreatingScope creating;
    auto made = std::make_shared<NuvolaneGPG>(autoSignIn, hideSignInPopup, std::move(logCallback));
    state().instance = made;
    return made;
}

std::shared_ptr<NuvolaneGPG> NuvolaneGPG::games() {
    if (!state().instance)
        throw std::logic_error("NuvolaneGPG not initialized; call NuvolaneGPG.create() first.");
    return state().instance;
}

bool NuvolaneGPG::isSupported() {
    return sdk::Nuvolane::isAndroid();
}

void NuvolaneGPG::Log(std::string_view msg) {
    if (!isSupported())
        return;
    // What a line quotes from outside was masked where it was put in.
    std::string line = TAG;
    line += ' ';
    line += msg;
    engine::trace(line);
    LogNative(line);
}

void NuvolaneGPG::LogNative(std::string_view LogMessage) {
    if (!isSupported() || !state().extContext)
        return;
    state().extContext->call("ffiLogNative", std::string(LogMessage));
}

void NuvolaneGPG::resetForTests() {
    ClassState& s = state();
    s.instance.reset();
    s.isCreating = false;
    if (s.extContext)
        s.extContext->removeListener(engine::StatusEvent::STATUS, statusKey());
    s.extContext.reset();
}

NuvolaneGPG::NuvolaneGPG(bool autoSignIn, bool hideSignInPopup, LogCallback logCallback) {
    Log("new NuvolaneGPG");
    if (!state().isCreating)
        throw std::logic_error("Use NuvolaneGPG.create() instead of 'new NuvolaneGPG()'.");
    logCallback_ = std::move(logCallback);
    initContext();
    Log(autoSignIn ? "ffiInitGPG1" : "ffiInitGPG0");
    call("ffiInitGPG", {std::int32_t{autoSignIn ? 1 : 0}, hideSignInPopup});
}

void NuvolaneGPG::initContext() {
    Log("initContext");
    ClassState& s = state();
    if (s.extContext)
        return;
    auto context = engine::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
    if (!context)
        throw std::runtime_error("Failed creating NuvolaneGPG Extension Context.");
    s.extContext = context;
    context->addListener(engine::StatusEvent::STATUS, statusKey(), &NuvolaneGPG::onContextStatus);
}

void NuvolaneGPG::onContextStatus(engine::Event& event) {
    auto* status = dynamic_cast<engine::StatusEvent*>(&event);
    if (status == nullptr)
        return;
    // Held for the whole handling: a listener may dispose the instance.
    std::shared_ptr<NuvolaneGPG> self = state().instance;
    if (self)
        self->handleStatus(*status);
}

void NuvolaneGPG::handleStatus(const engine::StatusEvent& status) {
    const std::string& code = status.code();
    const std::optional<std::string>& level = status.level();
    engine::json::Value payload = engine::json::Value::object();
    bool parses = true;
    if (level && !level->empty()) {
        auto decoded = engine::json::tryParse(*level);
        parses = decoded.has_value();
        if (decoded)
            payload = std::move(*decoded);
    }

    // The code comes from the native side as it is: one of the service's names
    // is shown as it is, any other bounded and masked like all outside text.
    const auto& known = GoogleGamesEvent::all();
    const std::string shownCode = std::find(known.begin(), known.end(), code) != known.end()
                                      ? code
                                      : engine::InputQuote::bounded(code);
    std::string line = "statusevent:" + shownCode + "/" + engine::SecretMask::level(level);
    if (logCallback_)
        logCallback_(line);
    Log(line);
    if (!parses) {
        // Only this status is lost. The parser's text is left out: it may quote the level.
        Log("statusevent:" + shownCode + " dropped: its level is not valid JSON");
        return;
    }

    std::string type = code;
    if (type == "ALL_LEADERBOARDS_VIEW_DISMISSED")
        type = GoogleGamesEvent::LEADERBOARD_VIEW_DISMISSED;
    GoogleGamesEvent event(type, false, false);
    event.readPayload(payload);
    dispatchEvent(event);
}

NativeValue NuvolaneGPG::call(const std::string& function, NativeArgs args) {
    auto& context = state().extContext;
    if (!context)
        throw std::logic_error("NuvolaneGPG has no extension context");
    const NativeArgs& plain = args;  // the overload that takes a list
    return context->call(function, plain);
}

bool NuvolaneGPG::isSignedIn() {
    return truthOf(call("ffiIsSignedIn"));
}

void NuvolaneGPG::signIn() {
    if (isSignedIn()) {
        GoogleGamesEvent event(GoogleGamesEvent::SIGN_IN_SUCCEEDED, false, false);
        dispatchEvent(event);
        return;
    }
    call("ffiSignIn");
}

void NuvolaneGPG::signOut() {
    if (!isSignedIn())
        return;
    call("ffiSignOut");
}

std::optional<std::string> NuvolaneGPG::textGetter(const char* function) {
    if (!isSignedIn())
        return std::nullopt;
    return textOf(call(function));
}

std::optional<std::string> NuvolaneGPG::getCurrentPlayerHiResImageUrl() {
    return textGetter("ffiGetCurrentPlayerHiResImageUrl");
}

std::optional<std::string> NuvolaneGPG::getCurrentPlayerIconImageUrl() {
    return textGetter("ffiGetCurrentPlayerIconImageUrl");
}

std::optional<std::string> NuvolaneGPG::getCurrentPlayerId() {
    return textGetter("ffiGetCurrentPlayerId");
}

std::optional<std::string> NuvolaneGPG::getCurrentPlayerName() {
    return textGetter("ffiGetCurrentPlayerName");
}

void NuvolaneGPG::incrementAchievement(const std::string& achievementId, std::int32_t numSteps) {
    if (!isSignedIn())
        return;
    call("ffiIncrementAchievement", {achievementId, numSteps, DEFAULT_REQUEST_ID});
}

void NuvolaneGPG::setAchievementSteps(const std::string& achievementId, std::int32_t numSteps) {
    if (!isSignedIn())
        return;
    call("ffiSetAchievementSteps", {achievementId, numSteps, DEFAULT_REQUEST_ID});
}

void NuvolaneGPG::revealAchievement(const std::string& achievementId) {
    if (!isSignedIn())
        return;
    call("ffiRevealAchievement", {achievementId, DEFAULT_REQUEST_ID});
}

void NuvolaneGPG::unlockAchievement(const std::string& achievementId) {
    if (!isSignedIn())
        return;
    call("ffiUnlockAchievement", {achievementId, DEFAULT_REQUEST_ID});
}

void NuvolaneGPG::loadAchievements(bool forceReload) {
    if (!isSignedIn())
        return;
    call("ffiLoadAchievements", {DEFAULT_REQUEST_ID, forceReload});
}

void NuvolaneGPG::showAchievements() {
    if (!isSignedIn())
        return;
    call("ffiShowAchievements");
}

void NuvolaneGPG::showLeaderboard(const std::optional<std::string>& leaderboardId) {
    if (!isSignedIn())
        return;
    if (!leaderboardId || leaderboardId->empty()) {
        call("ffiShowAllLeaderboards");
    } else {
        call("ffiShowLeaderboard", {*leaderboardId});
    }
}

void NuvolaneGPG::submitScore(const std::string& leaderboardId, double score,
                              const std::string& scoreTag) {
    if (!isSignedIn())
        return;
    call("ffiSubmitScore", {leaderboardId, std::floor(score), DEFAULT_REQUEST_ID, scoreTag});
}

void NuvolaneGPG::loadScores(const std::string& leaderboardId, std::int32_t timeSpan,
                             bool playerCentered, bool forceReload,
                             std::int32_t leaderboardCollection) {
    if (!isSignedIn())
        return;
    if (timeSpan != GPGTimeSpan::ALL_TIME && timeSpan != GPGTimeSpan::DAILY &&
        timeSpan != GPGTimeSpan::WEEKLY)
        throw std::invalid_argument(
            "timeSpan must be one of GPGTimeSpan.ALL_TIME, GPGTimeSpan.DAILY, or "
            "GPGTimeSpan.WEEKLY.");
    if (leaderboardCollection != GPGLeaderboardCollection::PUBLIC &&
        leaderboardCollection != GPGLeaderboardCollection::SOCIAL)
        throw std::invalid_argument(
            "leaderboardCollection must be one of GPGLeaderboardCollection.PUBLIC or "
            "GPGLeaderboardCollection.SOCIAL.");
    call(playerCentered ? "ffiLoadPlayerCenteredScores" : "ffiLoadTopScores",
         {leaderboardId, timeSpan, leaderboardCollection, MAX_SCORES, forceReload,
          DEFAULT_REQUEST_ID});
}

void NuvolaneGPG::loadLeaderboardMetadata(const std::optional<std::string>& leaderboardId,
                                          bool forceReload) {
    if (!isSignedIn())
        return;
    call("ffiLoadLeaderboardMetadata",
         {leaderboardId.value_or(std::string()), DEFAULT_REQUEST_ID, forceReload});
}

void NuvolaneGPG::loadAuthToken(const std::string& scopes) {
    call("ffiLoadGamesAuthToken", {scopes});
}

void NuvolaneGPG::dispose() {
    // Only the current instance may be forgotten; a stale one leaves a newer alone.
    if (state().instance.get() == this)
        state().instance.reset();
}

}  // namespace nativeextensions::gpg

/*
 * Connects the game to the SDK façade in both directions. Start-up registers three handlers, whose
 * results land in SSYLKI and in the consent flag, and then starts the SDK; the tracking and
 * privacy calls pass level and menu actions outward after a support check. The ids fall back to
 * locally drawn text, cached in static fields for the rest of the run.
 */
#include "game/AllReklama.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/EventLoop.h"
#include "game/GameSettings.h"
#include "game/SSYLKI.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/agegate/AgeGateStatusEvent.h"
#include "sdk/nativeextensions/sdk/events/privacypolicy/PrivacyPolicyStatusEvent.h"

namespace game {

namespace {

using nativeextensions::sdk::Nuvolane;
using nativeextensions::sdk::constants::SDKEvents;
using Text = Nuvolane::Text;

// Listener identities of this class-wide client on the façade.
const engine::ListenerKey& listenerKey(std::uintptr_t tag) {
    // The address of one static field plus a number from 1 to 3 tells the handlers apart, as there
    // is no object to name as owner. tag indexes this array, so it must be 0 to 2.
    static const engine::ListenerKey keys[] = {
        engine::ListenerKey::tagged(&AllReklama::STATUS_FOR_ALL_LIBRARIES, 1),
        engine::ListenerKey::tagged(&AllReklama::STATUS_FOR_ALL_LIBRARIES, 2),
        engine::ListenerKey::tagged(&AllReklama::STATUS_FOR_ALL_LIBRARIES, 3),
    };
    return keys[tag];
}

void onConfigUpdatedEvent(engine::Event&) {
    SSYLKI::updateMoreAppsFromGameConfig(
        Nuvolane::GetInstance().GetConfigValue(std::string("MoreAppsData")));
}

void onAgeGateStatusEvent(engine::Event& e) {
    auto* gate = dynamic_cast<nativeextensions::sdk::events::agegate::AgeGateStatusEvent*>(&e);
    // On other devices the gate alone gives no consent; the flag then waits for an accepted
    // privacy policy. On iOS a passed gate with age "16+" and checkPrivacyPolicy set waits for it
    // as well.
    if (gate == nullptr || !Nuvolane::isiOS())
        return;
    // On iOS a passed gate below the privacy age, or a gate that skips the
    // privacy check, is consent in itself.
    if (!gate->checkPrivacyPolicy || (gate->passed && gate->age != "16+"))
        AllReklama::STATUS_FOR_ALL_LIBRARIES = true;
}

void onPrivacyPolicyStatusEvent(engine::Event& e) {
    auto* policy =
        dynamic_cast<nativeextensions::sdk::events::privacypolicy::PrivacyPolicyStatusEvent*>(&e);
    if (policy != nullptr && policy->accepted)
        AllReklama::STATUS_FOR_ALL_LIBRARIES = true;
}

char drawFrom(std::string_view alphabet) {
    auto n = static_cast<double>(alphabet.size());
    // Scales the draw to an index: 0.5 over nine digits gives floor(4.5) = 4, the character '5'.
    // The min keeps a draw of exactly 1 inside the alphabet.
    auto i = static_cast<std::size_t>(std::min(n - 1, std::floor(engine::randomUnit() * n)));
    return alphabet[i];
}

std::string idOrFallback(const Text& answer, std::string& fallback) {
    if (answer)
        return *answer;
    // The reference is one of the static id fields, so the text drawn here is returned by later
    // calls too.
    if (fallback.empty())
        fallback = AllReklama::CREATE_SYMBOLS();
    return fallback;
}

}  // namespace

void AllReklama::INITIALISATION() {
    if (!Nuvolane::isSupported())
        return;
    try {
        Nuvolane& sdk = Nuvolane::GetInstance();
        // Listeners go on before Init, so a status sent during start-up already finds its handler.
        sdk.addListener(SDKEvents::CONFIG_UPDATED, listenerKey(0), onConfigUpdatedEvent);
        sdk.addListener(SDKEvents::AGE_GATE_STATUS, listenerKey(1), onAgeGateStatusEvent);
        sdk.addListener(SDKEvents::PRIVACY_POLICY_STATUS, listenerKey(2),
                        onPrivacyPolicyStatusEvent);
        sdk.DisableAutomaticRegisterForPushNotificationsiOS();
        sdk.Init(true, true, true, 1, false, GameSettings::externalIds());
    } catch (const std::exception& e) {
        engine::trace(std::string("AllReklama.INITIALISATION failed: ") + e.what());
    }
}

void AllReklama::Privacy_Main_Menu_Function() {
    if (Nuvolane::isSupported())
        Nuvolane::GetInstance().ShowPrivacyPolicySettings();
}

void AllReklama::LEVEL_START(const std::string& level) {
    if (Nuvolane::isSupported())
        Nuvolane::GetInstance().TrackLevelStartEvent(level);
}

void AllReklama::LEVEL_COMPLETE(const std::string& level) {
    if (Nuvolane::isSupported())
        Nuvolane::GetInstance().TrackLevelCompleteEvent(level);
}

void AllReklama::LEVEL_FAILED(const std::string& level) {
    if (Nuvolane::isSupported())
        Nuvolane::GetInstance().TrackLevelFailedEvent(level);
}

void AllReklama::OTHER_EVENTS(const std::string& name) {
    if (Nuvolane::isSupported())
        Nuvolane::GetInstance().TrackMilestoneAchievedEvent(name);
}

std::string AllReklama::RETURN_USERID() {
    return idOrFallback(
        Nuvolane::isSupported() ? Nuvolane::GetInstance().GetUserId() : std::nullopt, _userID);
}

std::string AllReklama::RETURN_DEVICEID() {
    return idOrFallback(
        Nuvolane::isSupported() ? Nuvolane::GetInstance().GetDeviceId() : std::nullopt, _deviceID);
}

std::string AllReklama::CREATE_SYMBOLS() {
    static constexpr std::string_view digits = "123456789";
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
    std::string id;
    // Sixteen drawn characters and three dashes.
    id.reserve(19);
    for (int pos = 0; pos < 16; ++pos) {
        // Two digits then two letters in each group of four.
        id += pos % 4 < 2 ? drawFrom(digits) : drawFrom(letters);
        // Position 15 gets no dash, so the id ends in a letter, as in 12ab-34cd-56ef-78gh.
        if (pos == 3 || pos == 7 || pos == 11)
            id += '-';
    }
    return id;
}

void AllReklama::resetForTests() {
    STATUS_FOR_ALL_LIBRARIES = false;
    _userID.clear();
    _deviceID.clear();
}

}  // namespace game

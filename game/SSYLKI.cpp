/*
 * Opens store pages and keeps the four more-games slots with their icons. A configuration text
 * refills the slots and starts a chain in which imgIndex names the slot being served. Each request
 * goes to the SDK and control returns to the caller; the SDK's events then store the icon and move
 * the index on until it passes the last slot. The chain therefore advances only once
 * attachListeners has run. Both the sibling-game openers and the slots end in ALL_LINKS, which
 * chooses the link by platform.
 */
#include "game/SSYLKI.h"

#include <exception>

#include "engine/Bitmap.h"
#include "engine/EventLoop.h"
#include "engine/Json.h"
#include "engine/LinkOpener.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadEvent.h"
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadSuccessEvent.h"
#include "sdk/nativeextensions/sdk/events/imageloading/VRTEvents.h"

namespace game {

namespace {

using nativeextensions::sdk::Nuvolane;
using nativeextensions::sdk::constants::SDKEvents;
using nativeextensions::sdk::events::imageloading::ImageLoadEvent;
using nativeextensions::sdk::events::imageloading::VRTEvents;

// Every icon is shown at this size, centred on its holder's origin.
constexpr double kIconSide = 128;

// The sibling games' store pages. These are configuration: replace them with the
// real store ids.
constexpr SSYLKI::StoreLink kStoreLinks[SSYLKI::GAMES] = {
    {"itms-apps://itunes.apple.com/app/id1000000001",
     "market://details?id=com.example.series.game1"},
    {"itms-apps://itunes.apple.com/app/id1000000002",
     "market://details?id=com.example.series.game2"},
    {"itms-apps://itunes.apple.com/app/id1000000003",
     "market://details?id=com.example.series.game3"},
    {"itms-apps://itunes.apple.com/app/id1000000004",
     "market://details?id=com.example.series.game4"},
    {"itms-apps://itunes.apple.com/app/id1000000005",
     "market://details?id=com.example.series.game5"},
    {"itms-apps://itunes.apple.com/app/id1000000006",
     "market://details?id=com.example.series.game6"},
    {"itms-apps://itunes.apple.com/app/id1000000007",
     "market://details?id=com.example.series.game7"},
    {"itms-apps://itunes.apple.com/app/id1000000008",
     "market://details?id=com.example.series.game8"},
    {"itms-apps://itunes.apple.com/app/id1000000009",
     "market://details?id=com.example.series.game9"},
    {"itms-apps://itunes.apple.com/app/id1000000010",
     "market://details?id=com.example.series.game10"},
    {"itms-apps://itunes.apple.com/app/id1000000011",
     "market://details?id=com.example.series.game11"},
    {"itms-apps://itunes.apple.com/app/id1000000012",
     "market://details?id=com.example.series.game12"},
    {"itms-apps://itunes.apple.com/app/id1000000013",
     "market://details?id=com.example.series.game13"},
    {"itms-apps://itunes.apple.com/app/id1000000014",
     "market://details?id=com.example.series.game14"},
    {"", "market://details?id=com.example.series.game15"},  // no iOS version
};

// Never requested: icons are asked for only once a configuration replaced it.
constexpr const char* kPlaceholderIcon = "https://images.example.com/moreapps/placeholder.png";

// Game numbers start at 1, so defaultSlot(9) reads kStoreLinks[8] and is labelled "Game 9". The
// two structs order their links differently: StoreLink has iOS first, MoreAppsSlot has Android
// first.
SSYLKI::MoreAppsSlot defaultSlot(int game) {
    const auto& link = kStoreLinks[game - 1];
    return {link.android, link.iOS, kPlaceholderIcon, "Game " + std::to_string(game)};
}

// Until a configuration arrives, slots 1 to 4 show games 9, 14, 4 and 8.
std::array<SSYLKI::MoreAppsSlot, SSYLKI::SLOTS> defaultSlots() {
    return {defaultSlot(9), defaultSlot(14), defaultSlot(4), defaultSlot(8)};
}

// A member of a list element: text only; anything else counts as missing.
SSYLKI::Text textMember(const engine::json::Value& element, std::string_view key) {
    // A member that is absent and one that is, say, a number both give nullopt. An empty string is
    // kept as text, but the users of links and icon addresses skip it just like a missing one.
    const engine::json::Value* v = element.get(key);
    if (v == nullptr || !v->isString())
        return std::nullopt;
    return v->asString();
}

void log(const std::string& line) {
    Nuvolane::LogNative(line);
}

// The tag is an index from 0 to 3, one for each listener added in attachListeners. The keys are
// built once, from the address of imgIndex and a distinct number, so a given tag yields the same
// key on every call. A fifth listener needs a fifth entry here.
const engine::ListenerKey& listenerKey(std::uintptr_t tag) {
    static const engine::ListenerKey keys[] = {
        engine::ListenerKey::tagged(&SSYLKI::imgIndex, 1),
        engine::ListenerKey::tagged(&SSYLKI::imgIndex, 2),
        engine::ListenerKey::tagged(&SSYLKI::imgIndex, 3),
        engine::ListenerKey::tagged(&SSYLKI::imgIndex, 4),
    };
    return keys[tag];
}

}  // namespace

// The table of links is constexpr, so it is ready before this run-time initialisation reads it.
std::array<SSYLKI::MoreAppsSlot, SSYLKI::SLOTS> SSYLKI::MoreApps = defaultSlots();
std::array<std::shared_ptr<engine::Bitmap>, SSYLKI::SLOTS> SSYLKI::MoreAppsBitmap{};

const SSYLKI::StoreLink& SSYLKI::storeLink(int game) {
    // The number is used as an index without a range test, so callers must pass 1 to 15.
    return kStoreLinks[game - 1];
}

void SSYLKI::openGame(int game) {
    const StoreLink& link = storeLink(game);
    // Game 15 has an empty iOS link, so on iOS its opener does nothing.
    ALL_LINKS(std::string(link.iOS), std::string(link.android));
}

void SSYLKI::KMR_GAME_1() {
    openGame(1);
}
void SSYLKI::KMR_GAME_2() {
    openGame(2);
}
void SSYLKI::KMR_GAME_3() {
    openGame(3);
}
void SSYLKI::KMR_GAME_4() {
    openGame(4);
}
void SSYLKI::KMR_GAME_5() {
    openGame(5);
}
void SSYLKI::KMR_GAME_6() {
    openGame(6);
}
void SSYLKI::KMR_GAME_7() {
    openGame(7);
}
void SSYLKI::KMR_GAME_8() {
    openGame(8);
}
void SSYLKI::KMR_GAME_9() {
    openGame(9);
}
void SSYLKI::KMR_GAME_10() {
    openGame(10);
}
void SSYLKI::KMR_GAME_11() {
    openGame(11);
}
void SSYLKI::KMR_GAME_12() {
    openGame(12);
}
void SSYLKI::KMR_GAME_13() {
    openGame(13);
}
void SSYLKI::KMR_GAME_14() {
    openGame(14);
}
void SSYLKI::KMR_GAME_15() {
    openGame(15);
}

void SSYLKI::ALL_LINKS(const Text& iosLink, const Text& androidLink) {
    // The platform comes from the SDK here, not from PhisicConstants::IS_IOS.
    const Text& link = Nuvolane::isiOS() ? iosLink : androidLink;
    // The opener passes on only the schemes the game uses, and nothing empty.
    if (link && !link->empty())
        engine::LinkOpener::require().open(*link);
}

void SSYLKI::attachListeners() {
    try {
        Nuvolane& sdk = Nuvolane::GetInstance();
        // A failed download still advances the chain, so one bad icon address doesn't keep the
        // later slots from loading.
        sdk.addListener(SDKEvents::IMAGE_LOAD_FAILED, listenerKey(0),
                        [](engine::Event&) { nextImage(); });
        // A download is only the first half of an icon: the cached file must still be loaded as a
        // picture, and that result comes back as one of the two VRT events below. imgIndex stays
        // put in between, so the picture lands in the slot that asked for it.
        sdk.addListener(SDKEvents::IMAGE_LOAD_SUCCESS, listenerKey(1), [](engine::Event& e) {
            auto* loaded =
                dynamic_cast<nativeextensions::sdk::events::imageloading::ImageLoadSuccessEvent*>(
                    &e);
            // A download without a cached file to load counts as a failure.
            if (loaded == nullptr || !loaded->localPath || loaded->localPath->empty()) {
                nextImage();
                return;
            }
            Nuvolane::GetInstance().LoadImage(*loaded->localPath);
        });
        sdk.addListener(VRTEvents::VRT_IMAGE_LOAD_SUCCESS, listenerKey(2),
                        [](engine::Event& e) { onIconLoaded(e); });
        sdk.addListener(VRTEvents::VRT_IMAGE_LOAD_FAILED, listenerKey(3), [](engine::Event&) {
            log("onVRTImageLoadEvent VRT_IMAGE_LOAD_FAILED: " + std::to_string(imgIndex));
            nextImage();
        });
    } catch (const std::exception& e) {
        // A standard exception during the set-up is traced and goes no further, so the caller
        // carries on.
        engine::trace(std::string("SSYLKI.attachListeners failed: ") + e.what());
    }
}

void SSYLKI::updateMoreAppsFromGameConfig(const Text& moreAppsData) {
    log("updateMoreAppsFromGameConfig 1");
    if (moreAppsData) {
        log("updateMoreAppsFromGameConfig 2: " + *moreAppsData);
        auto parsed = engine::json::tryParse(*moreAppsData);
        log("updateMoreAppsFromGameConfig 3");
        // The whole shape is tested before the first slot is written, so an unusable text leaves
        // the old list intact. An array of three elements is refused; with six, the last two are
        // ignored.
        if (parsed && parsed->isArray() && parsed->asArray()->size() >= SLOTS) {
            const engine::json::Array& list = *parsed->asArray();
            for (std::size_t i = 0; i < SLOTS; ++i) {
                const engine::json::Value& element = list[i];
                // The values follow the member order of MoreAppsSlot: Android link, iOS link,
                // icon, label. All four have the same type, so the compiler would accept a swapped
                // pair.
                MoreApps[i] = {textMember(element, "LinkAndroid"), textMember(element, "LinkiOS"),
                               textMember(element, "IconUrl"), textMember(element, "Label")};
            }
            // A finished chain leaves the index at 5, where loadImages returns at once; it must go
            // back to 1 before the restart.
            imgIndex = 1;
            loadImages();
        }
        log("updateMoreAppsFromGameConfig 4");
    }
    log("updateMoreAppsFromGameConfig 5");
}

void SSYLKI::onIconLoaded(engine::Event& e) {
    log("onVRTImageLoadEvent VRT_IMAGE_LOAD_SUCCESS: " + std::to_string(imgIndex));
    auto* loaded = dynamic_cast<ImageLoadEvent*>(&e);
    // The index is tested as well as the picture, because a picture event that arrives outside a
    // running chain has no slot to go to.
    if (loaded != nullptr && loaded->bitMap && imgIndex >= 1 && imgIndex <= SLOTS) {
        auto icon = std::make_shared<engine::Bitmap>(loaded->bitMap);
        icon->setWidth(kIconSide);
        icon->setHeight(kIconSide);
        // With a side of 128 both offsets are -64, so the icon reaches from -64 to 64 around the
        // origin.
        icon->setX(-kIconSide / 2);
        icon->setY(-kIconSide / 2);
        MoreAppsBitmap[static_cast<std::size_t>(imgIndex - 1)] = std::move(icon);
    }
    // This comes after the icon is stored, since it changes the index that selects the slot. An
    // event without a usable picture also moves on and leaves the slot's earlier icon in place.
    nextImage();
}

void SSYLKI::loadImages() {
    // Finds the next slot that has an icon address and requests that one icon. If slot 1 has none
    // and slot 2 has one, the index goes from 1 to 2, slot 2 is requested and the loop ends. With
    // no addresses at all it runs up to 5 and stops.
    for (;;) {
        log("loadImages: " + std::to_string(imgIndex));
        if (imgIndex < 1 || imgIndex > SLOTS)
            return;
        const Text& url = MoreApps[static_cast<std::size_t>(imgIndex - 1)].MoreAppsIconUrl;
        if (url && !url->empty()) {
            // Returning here keeps a single request under way; the listeners call nextImage when
            // its outcome is known.
            Nuvolane::GetInstance().RequestImage(*url, imgIndex, std::string("Custom"));
            return;
        }
        // Nothing to download for this slot: go on with the next one.
        ++imgIndex;
    }
}

void SSYLKI::nextImage() {
    ++imgIndex;
    loadImages();
}

void SSYLKI::openMoreAppsLink(std::int32_t n) {
    // A number outside 1 to 4 sends no milestone and opens no link.
    if (n < 1 || n > SLOTS)
        return;
    const MoreAppsSlot& slot = MoreApps[static_cast<std::size_t>(n - 1)];
    // The milestone goes out even if the slot has no link for this platform. A missing label
    // leaves just the prefix with its trailing space.
    Nuvolane::GetInstance().TrackMilestoneAchievedEvent("ClickedMoreAppsWidget " +
                                                        slot.MoreAppsLabel.value_or(""));
    ALL_LINKS(slot.MoreAppsLinkiOS, slot.MoreAppsLinkAndroid);
}

void SSYLKI::KOSTRY_RIABIN() {
    // August 2019 changes nothing, while September 2019 and January 2020 both turn the switch on.
    // It is never turned off here, so a clock set back later has no effect on a switch already on.
    engine::LocalDateTime today = engine::EventLoop::require().clock().now();
    if (today.year > 2019 || today.month > 8)
        ZORBULIN_BOO = true;
}

// Listeners already added to the SDK stay attached.
void SSYLKI::resetForTests() {
    MoreApps = defaultSlots();
    MoreAppsBitmap.fill(nullptr);
    imgIndex = 1;
    ZORBULIN_BOO = false;
}

}  // namespace game

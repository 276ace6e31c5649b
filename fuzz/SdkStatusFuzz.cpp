// Feeds statuses of the SDK's native side to the façade, as its context
// delivers them: through the decoder and the façade's steps into the typed
// events, the records they carry and the helpers that the steps fill.
// Input: up to 8 statuses split by a 0xFF byte. The first byte of each picks
// the code (bits 0-6: SDKEvents order, past the end a code the table lacks) and
// whether the level is null (bit 7); the rest of it is the level text.
// The very first byte of the input picks the device (bit 0: iOS).
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/EventLoop.h"
#include "engine/NativeExtension.h"
#include "fuzz/FuzzInput.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGameDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/packages/PackagesHelper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.h"
#include "sim/SdkNativeSide.h"

namespace {

using nativeextensions::sdk::Nuvolane;
using nativeextensions::sdk::constants::SDKEvents;

struct Device {
    engine::EventLoop loop;
    std::unique_ptr<sim::SdkNativeSide> native;
    Device() {
        loop.setTraceSink([](std::string_view) {});
        native = std::make_unique<sim::SdkNativeSide>();
    }
};

// What a game would read of the helpers after the statuses.
void readHelpers(const Nuvolane& sdk) {
    for (std::int32_t id = -1; id < 4; ++id) {
        if (sdk.GameData) {
            (void)sdk.GameData->GetCurrencyById(id);
            (void)sdk.GameData->GetItemById(id);
            (void)sdk.GameData->GetBundleById(id);
            (void)sdk.GameData->GetGachaById(id);
        }
        if (sdk.PlayerData) {
            (void)sdk.PlayerData->GetCurrencyBalance(id);
            (void)sdk.PlayerData->GetItemAmount(id);
            (void)sdk.PlayerData->InventoryHasItem(id);
        }
        if (sdk.Packages)
            (void)sdk.Packages->GetPackageById(id);
        if (sdk.Promotions) {
            (void)sdk.Promotions->GetBundlePromotion(id);
            (void)sdk.Promotions->HasPackagePromotionById(id);
        }
    }
    if (sdk.GameData)
        (void)sdk.GameData->GetAllGachas();
    if (sdk.PlayerData)
        (void)sdk.PlayerData->GetGachas();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Device device;
    fuzz::FuzzInput input(data, size);
    nativeextensions::resetClassWideState();
    device.native->clearRecords();
    device.native->analytics().clear();
    Nuvolane::setDeviceMaker((input.byte() & 1) ? "iOS" : "Android");
    Nuvolane& sdk = Nuvolane::GetInstance();
    const auto& codes = SDKEvents::all();
    for (const auto& code : codes) {
        sdk.addListener(code, engine::ListenerKey::tagged(&device, 1), [](engine::Event& e) {
            (void)e.toString();
            (void)e.clone()->toString();
        });
    }
    for (std::string_view part : input.parts('\xff', 8)) {
        fuzz::FuzzInput status(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        const std::uint8_t pick = status.byte();
        const std::size_t index = pick & 0x7f;
        const std::string code =
            index < codes.size() ? codes[index] : "UNKNOWN_CODE_" + std::to_string(index);
        std::optional<std::string> level;
        if ((pick & 0x80) == 0)
            level = std::string(status.rest());
        device.native->postStatus(code, level);
        // The answers that a status leads to, and theirs (bounded).
        for (int i = 0; i < 8 && device.loop.pendingNotices() > 0; ++i)
            device.loop.deliverNotices();
    }
    readHelpers(sdk);
    // Class-wide objects go before the loop and the native side they reach.
    nativeextensions::resetClassWideState();
    return 0;
}

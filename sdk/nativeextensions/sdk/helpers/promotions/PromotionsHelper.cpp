/*
 * Answers which promotions apply to a bundle, package, shop entry or tab, and rebuilds the
 * promotion list from a payload. Package queries first resolve the package through the façade's
 * packages, then search the promotions by its numeric id. The getters match id and type, while the
 * yes/no queries match the id alone. Entry and tab queries are layered on those yes/no queries.
 */
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionData.h"
#include "sdk/nativeextensions/sdk/helpers/StrictList.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Entry.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Tab.h"
#include "sdk/nativeextensions/sdk/helpers/packages/PackagesHelper.h"

namespace nativeextensions::sdk::helpers::promotions {

namespace {

// The façade's packages; null before the start-up's second stage.
const packages::PackagesHelper* facadePackages() {
    // Asks for an existing façade instead of requiring one, so package queries made too early
    // answer null or false. The pointer is borrowed from the façade and is used only within a
    // single query.
    const auto* sdk = Nuvolane::instanceIfAny();
    return sdk ? sdk->Packages.get() : nullptr;
}

}  // namespace

bool PromotionsHelper::namesId(std::int32_t id) const {
    for (const auto& p : promotions) {
        for (const auto& e : p->AffectedEntities) {
            if (e->GetId() == id)
                return true;
        }
    }
    return false;
}

std::shared_ptr<Promotion> PromotionsHelper::firstNaming(std::int32_t id, const char* type) const {
    for (const auto& p : promotions) {
        for (const auto& e : p->AffectedEntities) {
            // An entity with a null type never equals the text, so it cannot match here, although
            // namesId would accept it. If several promotions match, list order decides.
            if (e->GetId() == id && e->GetType() == type)
                return p;
        }
    }
    return nullptr;
}

std::shared_ptr<Promotion> PromotionsHelper::GetBundlePromotion(std::int32_t bundleId) const {
    return firstNaming(bundleId, "BUNDLE");
}

std::shared_ptr<Promotion> PromotionsHelper::GetPackagePromotion(const Text& packageId) const {
    const auto* packages = facadePackages();
    const auto package = packages ? packages->GetPackageByPackageId(packageId) : nullptr;
    // packageId is a text, but promotions name packages by number, so the package must be found
    // first to get its id.
    return package ? firstNaming(package->GetId(), "PACKAGE") : nullptr;
}

// A promotion naming id 12 as "PACKAGE" makes this true for bundle 12, while
// GetBundlePromotion(12) returns null.
bool PromotionsHelper::HasBundlePromotion(std::int32_t bundleId) const {
    return namesId(bundleId);
}

bool PromotionsHelper::HasPackagePromotionByPackageId(const Text& packageId) const {
    const auto* packages = facadePackages();
    const auto package = packages ? packages->GetPackageByPackageId(packageId) : nullptr;
    return package && namesId(package->GetId());
}

bool PromotionsHelper::HasPackagePromotionById(std::int32_t id) const {
    const auto* packages = facadePackages();
    // The lookup also works as a filter: an id that a promotion names but the façade's packages do
    // not find answers false.
    const auto package = packages ? packages->GetPackageById(id) : nullptr;
    return package && namesId(package->GetId());
}

bool PromotionsHelper::HasActiveEntryPromotion(
    const std::shared_ptr<gamedata::Entry>& entry) const {
    if (!entry)
        return false;
    // The type is optional; a null one equals neither text and falls through to false.
    if (entry->GetType() == "BUNDLE")
        return HasBundlePromotion(entry->GetId());
    if (entry->GetType() == "PACKAGE")
        return HasPackagePromotionById(entry->GetId());
    return false;
}

bool PromotionsHelper::HasActiveTabPromotion(const std::shared_ptr<gamedata::Tab>& tab) const {
    if (!tab)
        return false;
    for (const auto& entry : tab->GetEntries()) {
        // Null entries need no test here, since the entry query answers false for them.
        if (HasActiveEntryPromotion(entry))
            return true;
    }
    return false;
}

void PromotionsHelper::UpdatePromotions(const engine::json::Value& promotionsObject) {
    const auto elements = StrictList::elements(promotionsObject, "promotions");
    // A null result keeps the current promotions, whereas a present but empty list carries on and
    // clears them.
    if (!elements)
        return;
    // The new list is built aside, so an exception while reading any element leaves the current
    // promotions untouched.
    std::vector<std::shared_ptr<Promotion>> fresh;
    for (const auto& element : *elements) {
        const auto r = data::gamedata::NuvolanePromotionData::FromJSONObject(element);
        fresh.push_back(std::make_shared<Promotion>(
            r.id, r.name, r.amountPurchased, r.maxPurchase, r.label, r.startDate, r.endDate,
            r.affectedEntities, r.extraEntities, r.priceOverride, r.gameAssets, r.hasSplashScreen));
    }
    // Promotions handed out earlier stay alive through their shared pointers, but queries no
    // longer see them.
    promotions = std::move(fresh);
}

}  // namespace nativeextensions::sdk::helpers::promotions

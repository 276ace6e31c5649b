#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/Promotion.h"

namespace nativeextensions::sdk::helpers::gamedata {
class Entry;
class Tab;
}  // namespace nativeextensions::sdk::helpers::gamedata

namespace nativeextensions::sdk::helpers::promotions {

// The façade's promotions, made by the start-up's second stage and replaced whole
// by every promotions status. No query looks at the dates or the limits.
class PromotionsHelper {
public:
    using Text = std::optional<std::string>;

    std::vector<std::shared_ptr<Promotion>> promotions;

    // First promotion naming the bundle with type "BUNDLE", or null.
    std::shared_ptr<Promotion> GetBundlePromotion(std::int32_t bundleId) const;
    // First promotion naming, with type "PACKAGE", the numeric id of the package
    // that the façade's packages find for packageId; null when there is none.
    std::shared_ptr<Promotion> GetPackagePromotion(const Text& packageId) const;
    // Whether some promotion names the id, whatever the type.
    bool HasBundlePromotion(std::int32_t bundleId) const;
    bool HasPackagePromotionByPackageId(const Text& packageId) const;
    bool HasPackagePromotionById(std::int32_t id) const;
    // By the entry's type: "BUNDLE" and "PACKAGE" ask the tests above; a null
    // entry, or any other type, answers false.
    bool HasActiveEntryPromotion(const std::shared_ptr<gamedata::Entry>& entry) const;
    // Some entry of the tab answers true; a null tab answers false.
    bool HasActiveTabPromotion(const std::shared_ptr<gamedata::Tab>& tab) const;

    // Replaces the list from the payload's "promotions" text; a text that is not a
    // JSON array throws before anything changes.
    void UpdatePromotions(const engine::json::Value& promotionsObject);

private:
    bool namesId(std::int32_t id) const;
    std::shared_ptr<Promotion> firstNaming(std::int32_t id, const char* type) const;
};

}  // namespace nativeextensions::sdk::helpers::promotions

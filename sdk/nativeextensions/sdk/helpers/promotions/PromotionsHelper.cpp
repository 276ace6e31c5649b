#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.h"

namespace nativeextensions::sdk::helpers::promotions {

// The records and lookups of the promotions build on this; until then an
// update keeps nothing.
void PromotionsHelper::UpdatePromotions(const engine::json::Value&) {}

}  // namespace nativeextensions::sdk::helpers::promotions

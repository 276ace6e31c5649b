/*
 * Builds a currency's JSON object key by key.
 */
#include "sdk/nativeextensions/sdk/data/TrackingCurrency.h"

#include "sdk/nativeextensions/sdk/data/TrackingItem.h"

namespace nativeextensions::sdk::data {

engine::json::Value TrackingCurrency::toJSON() const {
    auto v = engine::json::Value::object();
    // Refers to the object that v holds, so each set below shows in the returned value.
    auto& o = *v.asObject();
    o.set("name", jsonText(name));
    o.set("currentBalance", currentBalance);
    o.set("delta", delta);
    o.set("type", type);
    return v;
}

}  // namespace nativeextensions::sdk::data

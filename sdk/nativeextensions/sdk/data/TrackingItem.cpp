/*
 * Builds an item's JSON object key by key, along with the text helper that keeps null texts null.
 */
#include "sdk/nativeextensions/sdk/data/TrackingItem.h"

namespace nativeextensions::sdk::data {

// Only a null text becomes JSON null; an empty string stays a string.
engine::json::Value jsonText(const std::optional<std::string>& text) {
    return text ? engine::json::Value(*text) : engine::json::Value();
}

engine::json::Value TrackingItem::toJSON() const {
    auto v = engine::json::Value::object();
    auto& o = *v.asObject();
    o.set("name", jsonText(name));
    o.set("amount", amount);
    o.set("delta", delta);
    o.set("type", type);
    o.set("uniqueItemId", jsonText(uniqueItemId));
    o.set("uniqueItemIdType", jsonText(uniqueItemIdType));
    return v;
}

}  // namespace nativeextensions::sdk::data

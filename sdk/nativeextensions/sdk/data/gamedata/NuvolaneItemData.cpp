/*
 * Reads and writes the "content" list of an item by hand, because its elements are made through a
 * constructor with arguments. NuvolaneItemData's custom field calls both functions during the
 * parse and toJSON.
 */
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneItemData.h"

namespace nativeextensions::sdk::data::gamedata {

namespace json = engine::json;
using helpers::gamedata::NuvolaneGachaContent;

namespace {

// Gives 0 for an absent or null member, matching the default of a standard int field.
std::int32_t intMember(const json::Value& element, std::string_view key) {
    const auto* v = element.get(key);
    return v && !v->isNull() ? convert::toInt32(*v) : 0;
}

Text textMember(const json::Value& element, std::string_view key) {
    const auto* v = element.get(key);
    return v && !v->isNull() ? Text(convert::toText(*v)) : Text();
}

}  // namespace

void NuvolaneItemData::readContent(List<NuvolaneGachaContent>& out, const json::Value& v) {
    std::vector<NuvolaneGachaContent> content;
    // A null element gives a content with all defaults.
    for (const auto& e : convert::listElements(v)) {
        // Arguments go by position, so their order must match the constructor's; swapping two ints
        // would still compile.
        content.emplace_back(intMember(e, "id"), textMember(e, "type"), intMember(e, "amount"),
                             intMember(e, "weight"), intMember(e, "position"),
                             textMember(e, "imageUrl"));
    }
    // Replaces the whole list, and leaves it set even when no element was found.
    out = std::move(content);
}

json::Value NuvolaneItemData::writeContent(const List<NuvolaneGachaContent>& content) {
    // Keeps a null list as JSON null, distinct from an empty array.
    if (!content)
        return {};
    json::Array items;
    for (const auto& c : *content) {
        auto o = std::make_shared<json::Object>();
        o->set("id", field::write(c.id));
        o->set("type", field::write(c.type));
        o->set("amount", field::write(c.amount));
        o->set("weight", field::write(c.weight));
        o->set("position", field::write(c.position));
        o->set("imageUrl", field::write(c.imageUrl));
        items.push_back(json::Value(o));
    }
    return json::Value::array(std::move(items));
}

}  // namespace nativeextensions::sdk::data::gamedata

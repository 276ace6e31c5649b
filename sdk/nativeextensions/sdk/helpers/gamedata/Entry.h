/*
 * Holds what a shop tab shows at one place. Id and type can be changed after construction, while
 * the other values have no setter. Entries are handed out by shared pointer, so a change through
 * one holder is seen by the others.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopImageEntry.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/ImageEntry.h"

namespace nativeextensions::sdk::helpers::gamedata {

// One entry of a shop tab; its type ("BUNDLE", "PACKAGE", ...) names what it shows.
class Entry {
public:
    using Text = std::optional<std::string>;
    Entry(std::int32_t id, Text type, Text label, std::int32_t position,
          const std::optional<std::vector<data::gamedata::NuvolaneShopImageEntry>>& imageEntries,
          engine::json::Value properties);

    std::int32_t GetId() const { return Id; }
    // Changes this object alone: a catalog rebuild creates new entries from the document, and an
    // id set here is not carried over.
    void SetId(std::int32_t id) { Id = id; }
    const Text& GetType() const { return Type; }
    void SetType(Text type) { Type = std::move(type); }
    const Text& GetLabel() const { return Label; }
    // A stored number only; neither Entry nor Tab sorts by it, so it may differ from the entry's
    // index in the tab.
    std::int32_t GetPosition() const { return Position; }
    const std::vector<std::shared_ptr<ImageEntry>>& GetImageEntries() const { return ImageEntries; }
    const engine::json::Value& GetProperties() const { return Properties; }

    // One ImageEntry per image record; shared with the shop tabs.
    static std::vector<std::shared_ptr<ImageEntry>> imageEntriesFrom(
        const std::optional<std::vector<data::gamedata::NuvolaneShopImageEntry>>& records);

private:
    std::int32_t Id;
    Text Type;
    Text Label;
    std::int32_t Position;
    std::vector<std::shared_ptr<ImageEntry>> ImageEntries;
    engine::json::Value Properties;
};

}  // namespace nativeextensions::sdk::helpers::gamedata

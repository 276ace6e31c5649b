#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace nativeextensions::sdk::helpers {

// The helpers' objects are built from record lists the same way: one object per
// record, in order, and an empty list (never null) for a null record list.
class ObjectList {
public:
    template <class Record, class Make>
    static auto from(const std::optional<std::vector<Record>>& records, Make make) {
        using Object = typename decltype(make(std::declval<const Record&>()))::element_type;
        std::vector<std::shared_ptr<Object>> objects;
        if (records) {
            objects.reserve(records->size());
            for (const auto& r : *records)
                objects.push_back(make(r));
        }
        return objects;
    }

    // The first object that matches, or null.
    template <class Object, class Match>
    static std::shared_ptr<Object> first(const std::vector<std::shared_ptr<Object>>& objects,
                                         Match match) {
        for (const auto& o : objects) {
            if (o && match(*o))
                return o;
        }
        return nullptr;
    }
};

}  // namespace nativeextensions::sdk::helpers

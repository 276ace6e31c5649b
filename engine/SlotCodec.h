#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/StorageValue.h"

namespace engine {

// The keyed values of one slot.
using SlotValues = std::map<std::string, StorageValue, std::less<>>;

// The stored form of a slot: a JSON document whose values carry their type,
//   {"format":"game77-slot","version":1,"values":{"k":{"int":5},...}}
// with {"int":n}, {"bool":b}, {"real":"text"}, {"text":"s"}, {"list":[...]} and
// null. Reals are written as text so that NaN, infinities and -0 survive.
class SlotCodec {
public:
    static std::string encode(const SlotValues& values);
    // nullopt, and the reason, when the bytes are not a slot of this form.
    static std::optional<SlotValues> decode(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace engine

/*
 * Gives read access by name to the static fields of PhisicConstants, as JSON values. One table
 * pairs each name with a getter, and listing, single reads and the full snapshot all walk it, so a
 * row added there shows up in all three. The table and the list of names are built once, but the
 * getters run at each read, so the values are those of that moment. Nothing here writes to the
 * fields.
 */
#include "app/PhisicFields.h"

#include <charconv>
#include <functional>
#include <utility>

#include "game/PhisicConstants.h"

namespace app {

namespace {

using engine::json::Value;
using game::PhisicConstants;

// Each entry passes through double, whatever the list's element type: a bool would become 1 or 0,
// and integers beyond 2^53 could lose their last digits.
template <class A>
Value listOf(const A& items) {
    engine::json::Array a;
    for (auto v : items)
        a.emplace_back(static_cast<double>(v));
    return Value::array(std::move(a));
}

using Getter = std::function<Value()>;

const std::vector<std::pair<std::string, Getter>>& table() {
    using P = PhisicConstants;
    // The rows hold functions, not values: the table is built once, and stored values would stay
    // as they were at the first call.
    static const std::vector<std::pair<std::string, Getter>> fields = {
        {"GOOGLE_HI", [] { return Value(P::GOOGLE_HI); }},
        {"APPLE_HI", [] { return Value(P::APPLE_HI); }},
        {"OPENED_LEVELS", [] { return Value(P::OPENED_LEVELS); }},
        {"CURRENT_LEVEL", [] { return Value(P::CURRENT_LEVEL); }},
        {"LEVEL_ARRAY", [] { return listOf(P::LEVEL_ARRAY); }},
        {"MUSIC_ARRAY", [] { return listOf(P::MUSIC_ARRAY); }},
        {"HI_SCORES", [] { return listOf(P::HI_SCORES); }},
        {"LEVEL_TIME", [] { return Value(P::LEVEL_TIME); }},
        {"LEVEL_CLICKS", [] { return Value(P::LEVEL_CLICKS); }},
        {"LEVEL_SCORE", [] { return Value(P::LEVEL_SCORE); }},
        {"SUM_SCORES", [] { return Value(P::SUM_SCORES); }},
        {"FIRST_SCORE", [] { return Value(P::FIRST_SCORE); }},
        {"SUPER_SCORE", [] { return Value(P::SUPER_SCORE); }},
        {"HINTS_BOO", [] { return Value(P::HINTS_BOO); }},
        {"SOUND", [] { return Value(P::SOUND); }},
        {"GOTOMAIN", [] { return Value(P::GOTOMAIN); }},
        {"FADES_TIME", [] { return Value(P::FADES_TIME); }},
        {"APPLE_SUB_ALLOW", [] { return Value(P::APPLE_SUB_ALLOW); }},
        {"LANGUAGE_GAME", [] { return Value(P::LANGUAGE_GAME); }},
        {"IS_IOS", [] { return Value(P::IS_IOS); }},
        {"RAZRESHENIE_EKRANA", [] { return Value(P::RAZRESHENIE_EKRANA); }},
        {"ANDROID_BACK", [] { return Value(P::ANDROID_BACK); }},
        {"GOOGLE_START_GAME_POKAZ", [] { return Value(P::GOOGLE_START_GAME_POKAZ); }},
        {"ZVUK_KLIKA", [] { return Value(P::ZVUK_KLIKA); }},
        {"LOOSE_EVERY_LEVEL", [] { return Value(P::LOOSE_EVERY_LEVEL); }},
        {"LOOSE_LEVEL", [] { return listOf(P::LOOSE_LEVEL); }},
        {"LOST10Times", [] { return Value(P::LOST10Times); }},
        {"FIRST_ZAPUSK_IGRY", [] { return Value(P::FIRST_ZAPUSK_IGRY); }},
    };
    return fields;
}

}  // namespace

const std::vector<std::string>& PhisicFields::names() {
    // Filled from the table on the first call, so the order is that of its rows.
    static const std::vector<std::string> n = [] {
        std::vector<std::string> out;
        for (const auto& [name, get] : table())
            out.push_back(name);
        return out;
    }();
    return n;
}

// For "HI_SCORES[0]" the bracket is at 9 and the size is 12, so the field is the first 9
// characters and the digits are the 12 - 9 - 2 = 1 character from position 10.
std::optional<Value> PhisicFields::read(std::string_view name) {
    std::string_view field = name;
    std::optional<std::size_t> index;
    if (auto open = name.find('['); open != std::string_view::npos) {
        // This also keeps the length below from wrapping: a name ending in "]" after the bracket
        // has at least open + 2 characters.
        if (name.back() != ']')
            return std::nullopt;
        field = name.substr(0, open);
        std::string_view digits = name.substr(open + 1, name.size() - open - 2);
        std::size_t i = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // from_chars() stops at the first character that is no digit, so the end is checked as
        // well: "1x" is refused. "-1" fails because the type is unsigned, and a number too large
        // for it sets `ec`.
        if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        index = i;
    }
    for (const auto& [n, get] : table()) {
        if (n != field)
            continue;
        // Only the matching field is read, and a list is converted whole even when one entry is
        // wanted.
        Value v = get();
        if (!index)
            return v;
        // An index on a field that is not a list gives nullopt, as one past the end does; the type
        // is tested first because the size is asked of the array.
        if (!v.isArray() || *index >= v.asArray()->size())
            return std::nullopt;
        // The entry is copied into the result, so it outlives the local list.
        return (*v.asArray())[*index];
    }
    return std::nullopt;
}

// The getters run one after another and the result holds its own values: later changes in the game
// do not reach it.
Value PhisicFields::snapshot() {
    Value o = Value::object();
    for (const auto& [name, get] : table())
        o.asObject()->set(name, get());
    return o;
}

}  // namespace app

/*
 * Holds decoded JSON in memory and compares it. A Value pairs a type tag with the matching field,
 * and the typed getters check that tag before handing the field out. Object keeps its members in a
 * vector for order and, above kIndexThreshold, a map from key to vector position, which set() and
 * erase() must keep in step. Equality tries the cheap sameAs() first and walks lists and objects
 * only when that fails.
 */
#include "engine/Json.h"

#include <algorithm>

namespace engine::json {

namespace {
// Below this many members a linear search is as fast as the index.
constexpr std::size_t kIndexThreshold = 16;

[[noreturn]] void wrongType(const char* wanted) {
    throw std::logic_error(std::string("json value is not ") + wanted);
}
}  // namespace

// The index is either empty or covers all members, so a miss there is final. The pointer aims into
// members_ and is good only until a set() that adds a member or an erase().
const Value* Object::find(std::string_view key) const {
    if (!index_.empty()) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &members_[it->second].second;
    }
    for (const auto& m : members_)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

Value* Object::find(std::string_view key) {
    return const_cast<Value*>(static_cast<const Object*>(this)->find(key));
}

void Object::set(std::string key, Value v) {
    if (Value* existing = find(key)) {
        *existing = std::move(v);
        return;
    }
    // The index is updated after the append because it stores the new last position. The 17th
    // member is the first to pass the threshold and builds the whole index; later ones add one
    // entry.
    members_.emplace_back(std::move(key), std::move(v));
    if (!index_.empty()) {
        index_.emplace(members_.back().first, members_.size() - 1);
    } else if (members_.size() > kIndexThreshold) {
        rebuildIndex();
    }
}

bool Object::erase(std::string_view key) {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [&](const auto& m) { return m.first == key; });
    if (it == members_.end())
        return false;
    members_.erase(it);
    // Members behind the erased one move down a place, so stored positions would be off by one:
    // erasing position 3 turns 4 into 3. Dropping to 16 members leaves the index empty.
    rebuildIndex();
    return true;
}

void Object::rebuildIndex() {
    index_.clear();
    if (members_.size() <= kIndexThreshold)
        return;
    for (std::size_t i = 0; i < members_.size(); ++i)
        index_.emplace(members_[i].first, i);
}

Value::Value(bool b) : type_(Type::Boolean), bool_(b) {}
Value::Value(double d) : type_(Type::Number), number_(d) {}
Value::Value(int i) : type_(Type::Number), number_(i) {}
// Whole numbers beyond 2^53 may be rounded: 9007199254740993 is held as 9007199254740992.
Value::Value(std::int64_t i) : type_(Type::Number), number_(static_cast<double>(i)) {}
// A null pointer becomes JSON null, since a std::string must not be built from one.
Value::Value(const char* s) : type_(s ? Type::String : Type::Null), string_(s ? s : "") {}
Value::Value(std::string s) : type_(Type::String), string_(std::move(s)) {}
Value::Value(std::string_view s) : type_(Type::String), string_(s) {}
// A null pointer gives Null, so a value built as a list has a list to dereference. type_ is
// declared before array_ and thus reads the pointer before it is moved away.
Value::Value(std::shared_ptr<Array> a)
    : type_(a ? Type::Array : Type::Null), array_(std::move(a)) {}
Value::Value(std::shared_ptr<Object> o)
    : type_(o ? Type::Object : Type::Null), object_(std::move(o)) {}

Value Value::array(Array items) {
    return Value(std::make_shared<Array>(std::move(items)));
}
Value Value::object() {
    return Value(std::make_shared<Object>());
}

bool Value::asBool() const {
    if (type_ != Type::Boolean)
        wrongType("a boolean");
    return bool_;
}

double Value::asNumber() const {
    if (type_ != Type::Number)
        wrongType("a number");
    return number_;
}

const std::string& Value::asString() const {
    if (type_ != Type::String)
        wrongType("a text");
    return string_;
}

const std::shared_ptr<Array>& Value::asArray() const {
    if (type_ != Type::Array)
        wrongType("a list");
    return array_;
}

const std::shared_ptr<Object>& Value::asObject() const {
    if (type_ != Type::Object)
        wrongType("an object");
    return object_;
}

const Value* Value::get(std::string_view key) const {
    return type_ == Type::Object ? object_->find(key) : nullptr;
}

bool Value::sameAs(const Value& other) const {
    if (type_ != other.type_)
        return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Boolean:
            return bool_ == other.bool_;
        // NaN differs from itself here, and 0 equals -0.
        case Type::Number:
            return number_ == other.number_;
        case Type::String:
            return string_ == other.string_;
        case Type::Array:
            return array_ == other.array_;
        case Type::Object:
            return object_ == other.object_;
    }
    return false;
}

namespace {
bool deepEqual(const Value& a, const Value& b, std::size_t depth) {
    if (a.type() != b.type())
        return false;
    if (a.sameAs(b))
        return true;
    // Two separate lists that each contain themselves would recurse without end; the depth limit
    // turns that into an exception.
    if (depth >= kMaxDepth)
        throw std::invalid_argument("json comparison: nesting too deep");
    if (a.isArray()) {
        const Array& x = *a.asArray();
        const Array& y = *b.asArray();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!deepEqual(x[i], y[i], depth + 1))
                return false;
        return true;
    }
    if (a.isObject()) {
        const auto& x = a.asObject()->members();
        const auto& y = b.asObject()->members();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].first != y[i].first || !deepEqual(x[i].second, y[i].second, depth + 1))
                return false;
        return true;
    }
    return false;  // unequal scalars
}
}  // namespace

bool operator==(const Value& a, const Value& b) {
    return deepEqual(a, b, 0);
}

}  // namespace engine::json

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

class Value;
class Object;

// A list, shared by reference between the values that hold it.
using Array = std::vector<Value>;

enum class Type { Null, Boolean, Number, String, Array, Object };

// A JSON value: null, boolean, number (64-bit real), text, list, object. Lists
// and objects are shared by reference: copying a Value that holds one copies the
// reference, so that every holder of a decoded payload sees one list and a change
// made through one holder is seen by all.
class Value {
public:
    Value() = default;  // null
    Value(std::nullptr_t) {}
    Value(bool b);
    Value(double d);
    Value(int i);
    Value(std::int64_t i);
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);
    Value(std::shared_ptr<Array> a);
    Value(std::shared_ptr<Object> o);

    static Value array(Array items = {});
    static Value object();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Boolean; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    // Typed access; each throws std::logic_error for another type.
    bool asBool() const;
    double asNumber() const;
    const std::string& asString() const;
    const std::shared_ptr<Array>& asArray() const;
    const std::shared_ptr<Object>& asObject() const;

    // Object member (nullptr when absent or when this is not an object).
    const Value* get(std::string_view key) const;
    // Same object or list (reference identity), or equal scalar.
    bool sameAs(const Value& other) const;

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::shared_ptr<Array> array_;
    std::shared_ptr<Object> object_;
};

// An object: members in insertion order. Setting a key that exists keeps its
// first position and takes the new value.
class Object {
public:
    // Member lookup that tells an absent member (nullptr) from a JSON null
    // (a pointer to a null Value).
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool has(std::string_view key) const { return find(key) != nullptr; }
    void set(std::string key, Value v);
    bool erase(std::string_view key);
    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    const std::vector<std::pair<std::string, Value>>& members() const { return members_; }

private:
    void rebuildIndex();

    std::vector<std::pair<std::string, Value>> members_;
    // Key to position, kept only for larger objects so that building one stays
    // linear in its size; small objects are searched in order.
    std::map<std::string, std::size_t, std::less<>> index_;
};

// Structural equality (deep; object members in the same order), for tests.
bool operator==(const Value& a, const Value& b);

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deepest nesting of lists and objects that parse accepts; deeper input is an
// error rather than a risk to the stack.
inline constexpr std::size_t kMaxDepth = 512;

// Strict parse: one top-level value of any type with surrounding blanks. Trailing
// text, comments, trailing commas, NaN literals, blank-only input and nesting
// deeper than kMaxDepth throw ParseError with a message.
Value parse(std::string_view text);
// The same, answering nullopt and the message instead of throwing.
std::optional<Value> tryParse(std::string_view text, std::string* error = nullptr);

// Compact text: no blanks, insertion order, NaN and infinities written null,
// numbers in the shortest ECMAScript form, texts escaped by JSON's rules (bytes
// that are not UTF-8 become U+FFFD). A list or object that contains itself, or
// nesting deeper than kMaxDepth, throws std::invalid_argument.
std::string stringify(const Value& v);

}  // namespace engine::json

namespace engine {

// The number-to-text form used wherever a number becomes text: shortest
// ECMAScript form (7, 2.5, -0 as "0", 123456789012, 1e+21, 1.5e-7), "NaN",
// "Infinity", "-Infinity".
std::string numberToString(double d);

// The conversions between values and numbers, texts and booleans that game and
// SDK code apply to decoded data, in one place (ECMAScript's rules).
// To a 32-bit integer: truncate toward zero, wrap into the 32-bit range; NaN and
// infinities give 0.
std::int32_t toInt32(double d);
// To a number: decimal text with optional sign, fraction and exponent after
// trimming blanks; "" gives 0; other text NaN. Booleans 1/0; null 0; lists and
// objects NaN.
double toNumber(const json::Value& v);
double toNumber(std::string_view text);
// Text of either kind is read as text (not through a Value).
inline double toNumber(const std::string& text) {
    return toNumber(std::string_view(text));
}
inline double toNumber(const char* text) {
    return toNumber(std::string_view(text));
}
// To text: numbers by numberToString, booleans "true"/"false", null "null",
// lists and objects by stringify.
std::string toText(const json::Value& v);
// To boolean: false only for false, 0, NaN, "" (and null); true otherwise.
bool toBoolean(const json::Value& v);

}  // namespace engine

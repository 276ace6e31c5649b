#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A value kept in a storage slot. Its type is part of the value: an integer
// comes back an integer, a boolean a boolean, a real a real (NaN, infinities
// and -0 included).
class StorageValue {
public:
    enum class Type { Null, Integer, Boolean, Real, Text, List };
    using List = std::vector<StorageValue>;

    StorageValue() = default;  // null
    StorageValue(std::nullptr_t) {}
    StorageValue(std::int32_t i) : v_(i) {}
    StorageValue(bool b) : v_(b) {}
    StorageValue(double d) : v_(d) {}
    StorageValue(std::string s) : v_(std::move(s)) {}
    StorageValue(const char* s) : v_(std::string(s)) {}
    StorageValue(List items) : v_(std::move(items)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isInt() const { return type() == Type::Integer; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isReal() const { return type() == Type::Real; }
    bool isText() const { return type() == Type::Text; }
    bool isList() const { return type() == Type::List; }

    // Typed access; each throws std::logic_error for another type.
    std::int32_t asInt() const;
    bool asBool() const;
    double asReal() const;
    const std::string& asText() const;
    const List& asList() const;
    List& asList();

    // Same type and same value; reals are the same when their bits are (any NaN
    // matches any NaN), so 0 and -0 differ.
    friend bool operator==(const StorageValue& a, const StorageValue& b);

private:
    // Alternatives in the order of Type.
    std::variant<std::monostate, std::int32_t, bool, double, std::string, List> v_;
};

}  // namespace engine

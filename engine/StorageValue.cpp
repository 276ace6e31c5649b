/*
 * Reads a stored value by type and compares two of them; the accessors share one helper that
 * returns a reference into the variant, or throws when another type is held.
 */
#include "engine/StorageValue.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
template <typename T>
const T& typed(const auto& v, const char* wanted) {
    if (const T* p = std::get_if<T>(&v))
        return *p;
    throw std::logic_error(std::string("stored value is not ") + wanted);
}
}  // namespace

std::int32_t StorageValue::asInt() const {
    return typed<std::int32_t>(v_, "an integer");
}
bool StorageValue::asBool() const {
    return typed<bool>(v_, "a boolean");
}
double StorageValue::asReal() const {
    return typed<double>(v_, "a real");
}
const std::string& StorageValue::asText() const {
    return typed<std::string>(v_, "a text");
}
const StorageValue::List& StorageValue::asList() const {
    return typed<List>(v_, "a list");
}
StorageValue::List& StorageValue::asList() {
    return const_cast<List&>(static_cast<const StorageValue*>(this)->asList());
}

// Reals are settled before the variant's own comparison, under which NaN would differ from itself
// and 0 would equal -0. Lists compare element by element through this operator, so reals nested in
// them follow the same rule.
bool operator==(const StorageValue& a, const StorageValue& b) {
    if (a.isReal() && b.isReal()) {
        const double x = a.asReal(), y = b.asReal();
        return (std::isnan(x) && std::isnan(y)) ||
               std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    }
    return a.v_ == b.v_;
}

}  // namespace engine

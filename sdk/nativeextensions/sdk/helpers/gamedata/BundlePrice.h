/*
 * Pairs a currency id with a value, both fixed at construction and stored without a range check,
 * so zero and negative numbers pass through unchanged.
 */
#pragma once

#include <cstdint>

namespace nativeextensions::sdk::helpers::gamedata {

// One price of a bundle.
class BundlePrice {
public:
    BundlePrice(std::int32_t currencyId, std::int32_t value)
        : CurrencyId(currencyId), Value(value) {}

    std::int32_t GetCurrencyId() const { return CurrencyId; }
    std::int32_t GetValue() const { return Value; }

private:
    std::int32_t CurrencyId;
    std::int32_t Value;
};

}  // namespace nativeextensions::sdk::helpers::gamedata

/*
 * Adds the player's balance, delta and overflow to the fields inherited from Currency. The
 * constructor fills all three and there are no setters for them, so a changed balance means a new
 * object, which Wallet builds from a fresh record.
 */
#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/helpers/gamedata/Currency.h"

namespace nativeextensions::sdk::helpers::playerdata {

// One currency of the wallet with the player's balance.
class PlayerCurrency : public gamedata::Currency {
public:
    // currentBalance and delta are adjacent integers, so a swapped pair would compile unnoticed.
    PlayerCurrency(std::int32_t id, Text name, std::int32_t type, std::int32_t currentBalance,
                   std::int32_t delta, Text imageURL, Text displayName, Text displayDescription,
                   std::int32_t limit, std::int32_t overflow)
        : Currency(id, std::move(name), type, std::move(imageURL), std::move(displayName),
                   std::move(displayDescription), limit),
          CurrentBalance(currentBalance),
          Delta(delta),
          Overflow(overflow) {}

    std::int32_t GetCurrentBalance() const { return CurrentBalance; }
    std::int32_t GetDelta() const { return Delta; }
    std::int32_t GetOverflow() const { return Overflow; }

private:
    std::int32_t CurrentBalance;
    std::int32_t Delta;
    std::int32_t Overflow;
};

}  // namespace nativeextensions::sdk::helpers::playerdata

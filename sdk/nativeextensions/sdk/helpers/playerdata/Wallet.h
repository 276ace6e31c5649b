#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerCurrency.h"

namespace nativeextensions::sdk::helpers::playerdata {

// A snapshot of the player's currencies. Add and Subtract go to the native side
// and change nothing here; the new balances come with the next player-data report.
class Wallet {
public:
    using Text = std::optional<std::string>;
    explicit Wallet(
        const std::optional<std::vector<data::playerdata::PlayerCurrencyData>>& currencyData);

    const std::vector<std::shared_ptr<PlayerCurrency>>& GetCurrencies() const { return Currencies; }

    void Add(std::int32_t currencyId, std::int32_t amount, const Text& reason, const Text& location,
             const Text& reasonDetails = std::nullopt, const Text& transactionId = std::nullopt);
    void Subtract(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                  const Text& location, const Text& reasonDetails = std::nullopt,
                  const Text& transactionId = std::nullopt);

private:
    std::vector<std::shared_ptr<PlayerCurrency>> Currencies;
};

}  // namespace nativeextensions::sdk::helpers::playerdata

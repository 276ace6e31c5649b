/*
 * Turns currency records into the PlayerCurrency objects of one wallet snapshot and passes balance
 * changes on to the Nuvolane façade. Neither change method writes to Currencies, so a balance read
 * right after a call is still the old one.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/Wallet.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::playerdata {

using data::playerdata::PlayerCurrencyData;

// The list is built in the initializer, so the wallet has no half-filled state. Arguments follow
// the PlayerCurrency constructor's order, with currentBalance before delta.
Wallet::Wallet(const std::optional<std::vector<PlayerCurrencyData>>& currencyData)
    : Currencies(ObjectList::from(currencyData, [](const PlayerCurrencyData& c) {
          return std::make_shared<PlayerCurrency>(c.id, c.name, c.type, c.currentBalance, c.delta,
                                                  c.imageUrl, c.displayName, c.displayDescription,
                                                  c.limit, c.overflow);
      })) {}

void Wallet::Add(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                 const Text& location, const Text& reasonDetails, const Text& transactionId) {
    Nuvolane::GetInstance().AddCurrencyToWallet(currencyId, amount, reason, location, reasonDetails,
                                                transactionId);
}

// Takes the amount to remove as given, without comparing it with the balance held here.
void Wallet::Subtract(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                      const Text& location, const Text& reasonDetails, const Text& transactionId) {
    Nuvolane::GetInstance().SubtractCurrencyFromWallet(currencyId, amount, reason, location,
                                                       reasonDetails, transactionId);
}

}  // namespace nativeextensions::sdk::helpers::playerdata

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/NativeExtension.h"
#include "sim/AnswerTable.h"

namespace sim {

// The simulated SDK's player data and catalog: the wallet, the inventory and its
// unique items, bundles and gachas, store packages, promotions, the daily bonus,
// splash screens, reward tokens, live and tiered events. It starts from the
// default data files and applies every change at once, reporting the new state
// by a status event as the SDK does (never inside the call).
class SdkPlayerData {
public:
    using Post = std::function<void(const std::string& code, std::optional<std::string> level)>;

    // gameData and playerData are the texts of the default data files (nullopt
    // or bad JSON give an empty catalog and empty wallet and inventory).
    void load(const std::optional<std::string>& gameData,
              const std::optional<std::string>& playerData);

    // The answer of a call that this part serves, or nullopt for another name.
    std::optional<engine::NativeValue> answer(const std::string& name,
                                              const engine::NativeArgs& args, const Post& post);

    // The catalog (a game-data document with "packages") and the player's data,
    // for tests that want a richer world than the default files.
    engine::json::Value& catalog() { return catalog_; }
    engine::json::Value& wallet() { return wallet_; }
    engine::json::Value& inventory() { return inventory_; }

private:
    using Table = AnswerTable<SdkPlayerData, const Post&>;
    static const Table& table();

    void reportUpdate(const Post& post, const std::optional<std::string>& reason,
                      engine::json::Value updatedData) const;
    void reportError(const Post& post, const std::string& name, const std::string& message) const;
    bool change(engine::json::Value& owner, const char* list, const char* count, std::int32_t id,
                std::int32_t delta, engine::json::Array& changed);
    bool changeCurrency(std::int32_t id, std::int32_t delta, engine::json::Array& changed);
    bool changeItem(std::int32_t id, std::int32_t delta, engine::json::Array& changed);
    const engine::json::Value* catalogEntry(const char* list, std::int32_t id) const;
    void resetWallet();
    void resetInventory();

    engine::json::Value catalog_;
    engine::json::Value wallet_;
    engine::json::Value inventory_;
    // The default player data, kept as text so that a reset starts afresh.
    std::optional<std::string> playerDataText_;
    int uniqueCount_ = 0;
};

}  // namespace sim

/*
 * Answers a simulated SDK's calls on player data and catalog out of JSON documents held in memory.
 * answer() looks the call's name up in a table, and the handler found there reads catalog_,
 * changes wallet_ or inventory_ and returns a native value. Count changes go through change(),
 * which also collects the changed entries; reportUpdate() then posts them with the whole new
 * state, while refused requests go to reportError(). The helpers dereference wallet_ and
 * inventory_ as JSON objects, so load() has to run before the first change. A reset rebuilds its
 * part from the player text that load() kept.
 */
#include "sim/SdkPlayerData.h"

#include "sim/NativeArgReader.h"

#include <algorithm>

namespace sim {

namespace json = engine::json;
using engine::NativeArgs;
using engine::NativeValue;

namespace {

std::optional<std::string> textAt(const NativeArgs& args, std::size_t i) {
    return NativeArgReader::text(args, i);
}

std::int32_t intAt(const NativeArgs& args, std::size_t i) {
    return NativeArgReader::integer(args, i);
}

// Missing text and text that does not parse both give a null value, so a caller that needs an
// object has to test for one.
json::Value parsed(const std::optional<std::string>& text) {
    auto v = json::tryParse(text.value_or(""));
    return v ? *v : json::Value();
}

// The object's member, made an empty array when it is not one yet.
json::Array& arrayMember(json::Value& owner, const char* key) {
    auto* member = owner.asObject()->find(key);
    if (!member || !member->isArray()) {
        owner.asObject()->set(key, json::Value::array());
        // Looked up again because the earlier pointer is null or belongs to the value just
        // replaced.
        member = owner.asObject()->find(key);
    }
    return *member->asArray();
}

// A missing member counts as 0, so an entry without "limit" has no limit, one without "weight"
// weighs nothing and one without "initialValue" starts at 0.
std::int32_t intMember(const json::Value& v, const char* key) {
    const auto* m = v.get(key);
    return m ? engine::toInt32(engine::toNumber(*m)) : 0;
}

json::Value* byId(json::Array& list, std::int32_t id) {
    // The first match wins. The pointer leads into the list itself, so use it before anything is
    // added or removed.
    for (auto& e : list) {
        if (e.isObject() && intMember(e, "id") == id)
            return &e;
    }
    return nullptr;
}

json::Value object() {
    return json::Value::object();
}

json::Value textOrNull(const std::optional<std::string>& s) {
    return s ? json::Value(*s) : json::Value();
}

bool isCurrency(const json::Value& entry) {
    const auto* type = entry.get("type");
    return type && type->isString() && type->asString() == "CURRENCY";
}

// What a bought bundle or an opened gacha (idKey: its id) delivered.
json::Value delivered(const char* idKey, std::int32_t id, json::Array currencies,
                      json::Array items) {
    // Both lists are present even when empty. For a bundle, currencies holds the entries changed
    // by its prices as well as the currencies gained.
    auto updated = object();
    updated.asObject()->set(idKey, id);
    updated.asObject()->set("currencies", json::Value::array(std::move(currencies)));
    updated.asObject()->set("items", json::Value::array(std::move(items)));
    return updated;
}

// Posts a status with no level; the call answers null.
NativeValue postOnly(const SdkPlayerData::Post& post, const char* code) {
    post(code, std::nullopt);
    return NativeValue{};
}

// Copies an object's members into a new object (the catalog stays untouched).
json::Value copyOf(const json::Value& v) {
    // Only the top level is rebuilt: setting a member on the copy leaves the source's own member
    // list alone, while nested values are taken over as they are.
    auto out = object();
    if (v.isObject()) {
        for (const auto& [key, member] : v.asObject()->members())
            out.asObject()->set(key, member);
    }
    return out;
}

}  // namespace

void SdkPlayerData::load(const std::optional<std::string>& gameData,
                         const std::optional<std::string>& playerData) {
    catalog_ = parsed(gameData);
    if (!catalog_.isObject())
        catalog_ = object();
    // Has to be stored before the two resets, since they read this text and not the argument.
    playerDataText_ = playerData;
    resetWallet();
    resetInventory();
}

// The text is parsed afresh on each reset, so nothing written to wallet_ can reach the defaults
// that the next reset uses.
void SdkPlayerData::resetWallet() {
    const auto player = parsed(playerDataText_);
    const auto* w = player.get("wallet");
    wallet_ = w && w->isObject() ? *w : object();
    arrayMember(wallet_, "currencies");
}

// Works like resetWallet() but with two lists: "items" holds counted entries found by a numeric
// id, "uniqueItems" holds single objects found by their text "uniqueId".
void SdkPlayerData::resetInventory() {
    const auto player = parsed(playerDataText_);
    const auto* i = player.get("inventory");
    inventory_ = i && i->isObject() ? *i : object();
    arrayMember(inventory_, "items");
    arrayMember(inventory_, "uniqueItems");
}

// The result points into catalog_, which buying and counting leave unchanged, so a handler can go
// on reading it while it alters the wallet and the inventory. Null stands for an unknown id as
// well as for a missing list.
const json::Value* SdkPlayerData::catalogEntry(const char* list, std::int32_t id) const {
    const auto* entries = catalog_.get(list);
    if (!entries || !entries->isArray())
        return nullptr;
    for (const auto& e : *entries->asArray()) {
        if (e.isObject() && intMember(e, "id") == id)
            return &e;
    }
    return nullptr;
}

void SdkPlayerData::reportUpdate(const Post& post, const std::optional<std::string>& reason,
                                 json::Value updatedData) const {
    auto payload = object();
    payload.asObject()->set("reason", textOrNull(reason));
    // The wallet and the inventory go in as JSON text, not as nested objects, so a listener parses
    // the payload first and then each of these two strings. updatedData below is nested as an
    // object.
    payload.asObject()->set("wallet", json::stringify(wallet_));
    payload.asObject()->set("inventory", json::stringify(inventory_));
    // Null means that there are no single entries to name, as after a reset, and the key is left
    // out. Any other value has to be an object; it carries the reason a second time.
    if (!updatedData.isNull()) {
        updatedData.asObject()->set("reason", textOrNull(reason));
        payload.asObject()->set("updatedData", std::move(updatedData));
    }
    post("PLAYER_DATA_UPDATED", json::stringify(payload));
}

void SdkPlayerData::reportError(const Post& post, const std::string& name,
                                const std::string& message) const {
    auto payload = object();
    // The id is the same for each error posted here; the name and the message tell them apart.
    payload.asObject()->set("id", 1);
    payload.asObject()->set("name", name);
    payload.asObject()->set("message", message);
    post("USER_DATA_ERROR", json::stringify(payload));
}

// A count (a currency's balance, an item's amount) changes within [0, limit]
// (no limit when 0); what the limit cuts off is the overflow. False when the
// catalog has no such entry or the count would go below 0.
bool SdkPlayerData::change(json::Value& owner, const char* list, const char* count, std::int32_t id,
                           std::int32_t delta, json::Array& changed) {
    auto& held = arrayMember(owner, list);
    json::Value* entry = byId(held, id);
    // An entry the player does not hold yet is made from its catalog definition and starts at
    // initialValue, not at 0: with an initialValue of 100 and no limit, a first addition of 20
    // gives 120.
    if (!entry) {
        const auto* definition = catalogEntry(list, id);
        if (!definition)
            return false;
        auto fresh = copyOf(*definition);
        fresh.asObject()->set(count, intMember(*definition, "initialValue"));
        held.push_back(fresh);
        entry = &held.back();
    }
    // 64 bits keep the sum of two 32-bit numbers from overflowing before it is checked.
    const std::int64_t before = intMember(*entry, count);
    std::int64_t next = before + delta;
    // Refused before the count is written: a balance of 30 with a delta of -50 stays 30, and
    // changed gets no entry.
    if (next < 0)
        return false;
    // Read from the held entry and not from the catalog, because that is where setLimit writes it.
    const std::int32_t limit = intMember(*entry, "limit");
    std::int64_t overflow = 0;
    // With a balance of 90, a limit of 100 and a delta of 50, next is 140: the overflow becomes
    // 40, the balance 100 and the reported delta 10.
    if (limit > 0 && next > limit) {
        overflow = next - limit;
        next = limit;
    }
    entry->asObject()->set(count, static_cast<double>(next));
    // This is what really changed after the cut, not what was asked for. It stays on the held
    // entry with the overflow until the next change, so both also show in the reported wallet and
    // inventory.
    entry->asObject()->set("delta", static_cast<double>(next - before));
    entry->asObject()->set("overflow", static_cast<double>(overflow));
    changed.push_back(*entry);
    return true;
}

bool SdkPlayerData::changeCurrency(std::int32_t id, std::int32_t delta, json::Array& changed) {
    return change(wallet_, "currencies", "currentBalance", id, delta, changed);
}

bool SdkPlayerData::changeItem(std::int32_t id, std::int32_t delta, json::Array& changed) {
    return change(inventory_, "items", "amount", id, delta, changed);
}

std::optional<NativeValue> SdkPlayerData::answer(const std::string& name, const NativeArgs& args,
                                                 const Post& post) {
    return table().answer(*this, name, args, post);
}

// Several names can share one handler, which gets the name as an argument and branches on it. A
// name added to the table has to fit the tests inside its handler: changeCount, for one, takes any
// name but its two currency names for an item call.
const SdkPlayerData::Table& SdkPlayerData::table() {
    using Self = SdkPlayerData;
    using Name = const std::string&;
    using Args = const NativeArgs&;
    // A call that only answers null.
    constexpr auto none = [](Self&, Name, Args, const Post&) { return NativeValue{}; };
    // Calls of what the simulation has none of: a status that says so.
    constexpr auto noPromotions = [](Self&, Name, Args, const Post& post) {
        return postOnly(post, "PROMOTIONS_NOT_AVAILABLE");
    };
    constexpr auto noDailyBonus = [](Self&, Name, Args, const Post& post) {
        return postOnly(post, "DAILY_BONUS_NOT_AVAILABLE");
    };
    constexpr auto noSplashScreen = [](Self&, Name, Args, const Post& post) {
        return postOnly(post, "SPLASH_SCREEN_NOT_AVAILABLE");
    };
    constexpr auto noLiveEvent = [](Self&, Name, Args, const Post& post) {
        return postOnly(post, "LIVE_EVENT_NOT_AVAILABLE");
    };
    constexpr auto noTieredEvents = [](Self&, Name, Args, const Post& post) {
        return postOnly(post, "TIERED_EVENTS_NOT_AVAILABLE");
    };
    constexpr auto emptyList = [](Self&, Name, Args, const Post&) {
        return NativeValue(std::string("[]"));
    };

    // Wallet and inventory changes.
    constexpr auto changeCount = [](Self& d, Name name, Args args, const Post& post) {
        // The name decides both what changes and in which direction: ffiSubtractCurrencyFromWallet
        // with id 3 and amount 20 becomes changeCurrency(3, -20).
        const bool currency =
            name == "ffiAddCurrencyToWallet" || name == "ffiSubtractCurrencyFromWallet";
        const bool subtract = name.find("Subtract") != std::string::npos;
        const std::int32_t id = intAt(args, 0);
        const std::int64_t amount = intAt(args, 1);
        json::Array changed;
        const auto delta = static_cast<std::int32_t>(subtract ? -amount : amount);
        const bool done =
            currency ? d.changeCurrency(id, delta, changed) : d.changeItem(id, delta, changed);
        if (!done) {
            // The call answers null whether or not the change was made, so only the posted status
            // tells the caller how it went.
            d.reportError(post, currency ? "CurrencyError" : "ItemError",
                          "Cannot change " + std::string(currency ? "currency " : "item ") +
                              std::to_string(id) + " by " + std::to_string(delta) + ".");
        } else {
            auto updated = object();
            updated.asObject()->set(currency ? "currencies" : "items",
                                    json::Value::array(std::move(changed)));
            d.reportUpdate(post, textAt(args, 2), std::move(updated));
        }
        return NativeValue{};
    };
    constexpr auto setLimit = [](Self& d, Name name, Args args, const Post&) {
        auto& list = name == "ffiSetCurrencyLimit" ? arrayMember(d.wallet_, "currencies")
                                                   : arrayMember(d.inventory_, "items");
        // Only an entry the player already holds gets the limit; for another id nothing is changed
        // or posted. A balance above the new limit stays as it is until the next change(), which
        // applies the limit.
        if (auto* entry = byId(list, intAt(args, 0)))
            entry->asObject()->set("limit", intAt(args, 1));
        return NativeValue{};
    };
    constexpr auto reset = [](Self& d, Name name, Args, const Post& post) {
        // ffiResetPlayerData passes both tests and so resets both parts; each of the other two
        // names skips the part it does not mention.
        if (name != "ffiResetInventory")
            d.resetWallet();
        if (name != "ffiResetWallet")
            d.resetInventory();
        d.reportUpdate(post, std::string("Reset"), json::Value());
        return NativeValue{};
    };
    constexpr auto changeUnique = [](Self& d, Name name, Args args, const Post& post) {
        const auto unique = parsed(textAt(args, 0));
        const auto* uniqueIdMember = unique.get("uniqueId");
        // An argument that is missing or does not parse arrives here as null and is refused too,
        // before the inventory is touched.
        if (!unique.isObject() || !uniqueIdMember || !uniqueIdMember->isString()) {
            d.reportError(post, "UniqueItemError", "The unique item is missing.");
            return NativeValue{};
        }
        const std::string uniqueId = uniqueIdMember->asString();
        auto& uniques = arrayMember(d.inventory_, "uniqueItems");
        const auto held = std::find_if(uniques.begin(), uniques.end(), [&](const json::Value& u) {
            const auto* id = u.get("uniqueId");
            return id && id->isString() && id->asString() == uniqueId;
        });
        if (name == "ffiAddUniqueItemToInventory") {
            uniques.push_back(unique);
        } else if (held == uniques.end()) {
            d.reportError(post, "UniqueItemError", "No unique item " + uniqueId + ".");
            return NativeValue{};
        } else if (name == "ffiUpdateUniqueItemFromInventory") {
            *held = unique;
        } else {
            uniques.erase(held);
        }
        auto updated = object();
        // Names the object from the argument in all three cases, so a removal reports the caller's
        // version of the item and not the one that was stored.
        updated.asObject()->set("uniqueItems", json::Value::array({unique}));
        d.reportUpdate(post, textAt(args, 1), std::move(updated));
        return NativeValue{};
    };

    // Built once, on the first call, and shared by every instance. That works because the handlers
    // capture nothing and get the object they act on as their first argument.
    static const Table table{
        // Reading.
        {"ffiGetNuvolaneGameData",
         [](Self& d, Name, Args, const Post&) { return NativeValue(json::stringify(d.catalog_)); }},
        {"ffiGetWallet",
         [](Self& d, Name, Args, const Post&) { return NativeValue(json::stringify(d.wallet_)); }},
        {"ffiGetInventory", [](Self& d, Name, Args,
                               const Post&) { return NativeValue(json::stringify(d.inventory_)); }},

        // Wallet and inventory changes.
        {"ffiAddCurrencyToWallet", changeCount},
        {"ffiSubtractCurrencyFromWallet", changeCount},
        {"ffiAddItemToInventory", changeCount},
        {"ffiSubtractItemFromInventory", changeCount},
        {"ffiSetCurrencyLimit", setLimit},
        {"ffiSetItemLimit", setLimit},
        {"ffiResetPlayerData", reset},
        {"ffiResetWallet", reset},
        {"ffiResetInventory", reset},
        {"ffiUpdatePlayerData",
         [](Self& d, Name, Args, const Post& post) {
             // Posts the whole state without changing it. Unlike the payload of reportUpdate(),
             // this one has neither a reason nor updatedData.
             auto payload = object();
             payload.asObject()->set("wallet", json::stringify(d.wallet_));
             payload.asObject()->set("inventory", json::stringify(d.inventory_));
             post("USER_DATA_AVAILABLE", json::stringify(payload));
             return NativeValue{};
         }},
        {"ffiProcessUserDataTransactions", none},

        // Unique items.
        {"ffiCreateUniqueItem",
         [](Self& d, Name, Args args, const Post&) {
             // The new item is only returned as JSON text, not stored: the inventory gets it when
             // that text is passed to ffiAddUniqueItemToInventory. An id that the catalog does not
             // list answers null and posts no error.
             const auto* definition = d.catalogEntry("items", intAt(args, 0));
             if (!definition)
                 return NativeValue{};
             auto unique = copyOf(*definition);
             const auto uniqueId = textAt(args, 1);
             // The counter moves only when the caller gives no id, so the first generated ids are
             // sim-unique-1 and sim-unique-2. Neither load() nor a reset restarts it, which keeps
             // later ids from repeating earlier ones.
             unique.asObject()->set(
                 "uniqueId",
                 uniqueId ? *uniqueId : "sim-unique-" + std::to_string(++d.uniqueCount_));
             unique.asObject()->set("amount", 1);
             unique.asObject()->set("delta", 0);
             unique.asObject()->set("status", "CREATED");
             return NativeValue(json::stringify(unique));
         }},
        {"ffiAddUniqueItemToInventory", changeUnique},
        {"ffiUpdateUniqueItemFromInventory", changeUnique},
        {"ffiRemoveUniqueItemFromInventory", changeUnique},

        // Bundles and gachas.
        {"ffiBuyBundle",
         [](Self& d, Name, Args args, const Post& post) {
             const std::int32_t bundleId = intAt(args, 0);
             const auto* bundle = d.catalogEntry("bundles", bundleId);
             if (!bundle) {
                 d.reportError(post, "BundleError", "No bundle " + std::to_string(bundleId) + ".");
                 return NativeValue{};
             }
             // Snapshots for undoing a purchase that fails halfway. They are taken as text, so the
             // changes below cannot alter them.
             const auto savedWallet = json::stringify(d.wallet_);
             const auto savedInventory = json::stringify(d.inventory_);
             json::Array currencies;
             json::Array items;
             bool done = true;
             // Prices are taken before the contents are given, so a currency inside the bundle
             // cannot help to pay for it. A price of 30 becomes a delta of -30, and once one step
             // fails, the && skips all later ones.
             if (const auto* prices = bundle->get("prices"); prices && prices->isArray()) {
                 for (const auto& p : *prices->asArray())
                     done = done && d.changeCurrency(intMember(p, "currencyId"),
                                                     -intMember(p, "value"), currencies);
             }
             if (const auto* contents = bundle->get("items"); contents && contents->isArray()) {
                 for (const auto& c : *contents->asArray()) {
                     done = done &&
                            (isCurrency(c)
                                 ? d.changeCurrency(intMember(c, "id"), intMember(c, "amount"),
                                                    currencies)
                                 : d.changeItem(intMember(c, "id"), intMember(c, "amount"), items));
                 }
             }
             // A purchase takes effect as a whole or not at all. If the first price was paid and
             // the second refused, parsing the snapshots brings back the first balance, together
             // with its earlier delta and overflow.
             if (!done) {
                 d.wallet_ = parsed(savedWallet);
                 d.inventory_ = parsed(savedInventory);
                 d.reportError(post, "BundleError",
                               "Cannot buy bundle " + std::to_string(bundleId) + ".");
                 return NativeValue{};
             }
             d.reportUpdate(
                 post, textAt(args, 1),
                 delivered("bundleId", bundleId, std::move(currencies), std::move(items)));
             return NativeValue{};
         }},
        {"ffiOpenGacha",
         [](Self& d, Name, Args args, const Post& post) {
             const std::int32_t gachaId = intAt(args, 0);
             const auto* gacha = d.catalogEntry("items", gachaId);
             // Gachas are entries of the catalog's items list marked by isGacha, so the id of an
             // unmarked item is refused with the same error as an unknown id.
             if (!gacha || !engine::toBoolean(gacha->get("isGacha") ? *gacha->get("isGacha")
                                                                    : json::Value())) {
                 d.reportError(post, "GachaError", "No gacha " + std::to_string(gachaId) + ".");
                 return NativeValue{};
             }
             const auto* content = gacha->get("content");
             // An empty content has a status of its own. Leaving here is also what allows pick to
             // be dereferenced below, since max_element over an empty list returns its end.
             if (!content || !content->isArray() || content->asArray()->empty()) {
                 post("PLAYER_DATA_EMPTY_GACHA", std::nullopt);
                 return NativeValue{};
             }
             // The heaviest result wins, so that a run is repeatable.
             const auto& list = *content->asArray();
             // max_element keeps the first of equals: weights 5, 20 and 20 give the second entry.
             const auto pick = std::max_element(
                 list.begin(), list.end(), [](const json::Value& a, const json::Value& b) {
                     return intMember(a, "weight") < intMember(b, "weight");
                 });
             json::Array currencies;
             json::Array items;
             if (isCurrency(*pick))
                 d.changeCurrency(intMember(*pick, "id"), intMember(*pick, "amount"), currencies);
             else
                 d.changeItem(intMember(*pick, "id"), intMember(*pick, "amount"), items);
             d.reportUpdate(post, textAt(args, 1),
                            delivered("gachaId", gachaId, std::move(currencies), std::move(items)));
             return NativeValue{};
         }},

        // Packages; the simulation has no promotions.
        {"ffiGetAllPackages",
         [](Self& d, Name, Args, const Post&) {
             const auto* packages = d.catalog_.get("packages");
             return NativeValue(packages ? json::stringify(*packages) : std::string("[]"));
         }},
        {"ffiGetPackage",
         [](Self& d, Name, Args args, const Post&) {
             const auto key = textAt(args, 0);
             if (const auto* packages = d.catalog_.get("packages");
                 packages && packages->isArray()) {
                 for (const auto& p : *packages->asArray()) {
                     // Packages are matched by a text packageId, unlike bundles and items, which
                     // go by a numeric id. A missing key or no match answers null.
                     const auto* id = p.get("packageId");
                     if (key && id && id->isString() && id->asString() == *key)
                         return NativeValue(json::stringify(p));
                 }
             }
             return NativeValue{};
         }},
        {"ffiRequestPromotions", noPromotions},
        {"ffiGetAllPromotions", emptyList},
        {"ffiGetBundlePromotion", none},
        {"ffiGetPackagePromotion", none},
        {"ffiShowPromotionScreen", none},

        // Daily bonus, splash screens, reward tokens: none of them.
        {"ffiRequestDailyBonus", noDailyBonus},
        {"ffiGetDailyBonusConfig", none},
        {"ffiShowDailyBonus", noDailyBonus},
        {"ffiCollectDailyBonus", noDailyBonus},
        {"ffiRequestSplashScreen", noSplashScreen},
        {"ffiShowSplashScreen", noSplashScreen},
        {"ffiClaimToken",
         [](Self&, Name, Args args, const Post& post) {
             // The error is nested in the payload beside rewardType, which repeats the caller's
             // second argument or is null without one.
             auto payload = object();
             auto error = object();
             error.asObject()->set("id", 1);
             error.asObject()->set("name", "TokenError");
             error.asObject()->set("message", "The simulated SDK knows no reward tokens.");
             payload.asObject()->set("error", std::move(error));
             payload.asObject()->set("rewardType", textOrNull(textAt(args, 1)));
             post("REWARD_TOKEN_CLAIM_FAILED", json::stringify(payload));
             return NativeValue{};
         }},

        // Live and tiered events: the simulation runs none.
        {"ffiRequestLiveEvent", noLiveEvent},
        {"ffiOpenLiveEvent", noLiveEvent},
        {"ffiGetLiveEventConfig", none},
        {"ffiGetLiveEventStartDate", none},
        {"ffiGetLiveEventEndDate", none},
        {"ffiRequestTieredEvents", noTieredEvents},
        {"ffiGetAllTieredEvents", emptyList},
        {"ffiGetTieredEventProgress", none},
        {"ffiShowTieredEventProgress", none},
        {"ffiClaimTierReward", none},
    };
    return table;
}

}  // namespace sim

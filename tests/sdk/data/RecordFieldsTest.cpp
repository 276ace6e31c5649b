// Every record class of the SDK against the keys it must read and write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/ErrorData.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/Collectible.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/DayConfig.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneCollectible.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneDailyBonus.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneDayConfig.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundleData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundleItemData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundlePriceData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneCurrencyData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneGachaContentData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneGameData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneItemData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionAffectedEntityData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionExtraEntityData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionGameAssetData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionPriceOverrideData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopEntryData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopImageEntry.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopTabData.h"
#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.h"
#include "sdk/nativeextensions/sdk/data/packages/PackageData.h"
#include "sdk/nativeextensions/sdk/data/packages/PackageItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkAddition.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkGachaWeight.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkPriceReduction.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataNewUniqueItemInfo.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataUpdatedData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.h"
#include "sdk/nativeextensions/sdk/data/rewards/AdvertisementRewardData.h"
#include "sdk/nativeextensions/sdk/data/rewards/NotificationRewardData.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEvent.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventReward.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventTier.h"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedGameStateData.h"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedGameStateObjectData.h"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedPlayerData.h"
#include "sdk/nativeextensions/sdk/data/userdata/MergeConflictData.h"
#include "sdk/nativeextensions/sdk/data/userdata/MetaData.h"
#include "sdk/nativeextensions/sdk/data/userdata/OtherUsersGameStateData.h"

namespace nativeextensions::sdk::data {
namespace {

namespace json = engine::json;

// The keys of a record in declaration order, each with its kind:
//   i 32-bit integer, t text, b boolean, r real (date), j JSON value,
//   l list of records (null by default), e list of records that is always
//   present (empty by default), s list of records that is empty as soon as the
//   source is not null, n nested record, I list of integers, w written but never
//   read.
template <class R>
struct Keys;

// Each use specialises Keys for one record class. The primary template is only declared, so a
// class listed in RecordClasses without a KEYS line fails to compile instead of being skipped. The
// closing semicolon is left to the place of use.
#define KEYS(R, spec)                             \
    template <>                                   \
    struct Keys<R> {                              \
        static constexpr const char* text = spec; \
    }

// A spec is a row of name:kind words parted by white space. Where it spans several literals, the
// compiler joins them, so a literal that is continued must end in a space or two keys would run
// together. The specs must be complete, because the tests compare the number of written members
// with the number of keys.
KEYS(ErrorData, "id:i name:t message:t");
KEYS(imageloading::ImageContextData, "imageType:t id:i imageUrl:t");
KEYS(gamedata::NuvolaneGameData, "currencies:l items:l bundles:l shop:l");
KEYS(gamedata::NuvolaneCurrencyData,
     "id:i name:t initialValue:i type:i imageUrl:t displayName:t displayDescription:t limit:i");
// The reporting name has kind w: the record writes the key as null even when the source supplied a
// text for it.
KEYS(gamedata::NuvolaneItemData,
     "id:i name:t initialValue:i type:i reportingName:w imageUrl:t displayName:t "
     "displayDescription:t isGacha:b content:l properties:j limit:i isUnique:b");
KEYS(gamedata::NuvolaneGachaContentData, "id:i type:t amount:i weight:i position:i imageUrl:t");
KEYS(gamedata::NuvolaneBundleData,
     "id:i name:t prices:l items:l imageUrl:t displayName:t displayDescription:t properties:j");
KEYS(gamedata::NuvolaneBundlePriceData, "currencyId:i value:i");
KEYS(gamedata::NuvolaneBundleItemData, "id:i amount:i type:t");
// Both lists of a shop tab have kind s, so they are null for a null source but empty for an empty
// object. The imageEntries of a shop entry, below, has kind l and stays null in both cases.
KEYS(gamedata::NuvolaneShopTabData, "name:t imageEntries:s entries:s properties:j");
KEYS(gamedata::NuvolaneShopEntryData, "id:i type:t label:t position:i imageEntries:l properties:j");
KEYS(gamedata::NuvolaneShopImageEntry, "name:t imageUrl:t");
// The last key is spelled as it stands in the JSON, which differs from the member's
// hasSplashScreen.
KEYS(gamedata::NuvolanePromotionData,
     "id:i name:t amountPurchased:i maxPurchase:i label:t startDate:r endDate:r "
     "affectedEntities:l extraEntities:l priceOverride:l gameAssets:l hasSplashscreen:b");
KEYS(gamedata::NuvolanePromotionAffectedEntityData, "id:i type:t");
KEYS(gamedata::NuvolanePromotionExtraEntityData, "id:i type:t amount:i");
KEYS(gamedata::NuvolanePromotionPriceOverrideData, "id:i type:t amount:i");
KEYS(gamedata::NuvolanePromotionGameAssetData, "name:t locale:t position:t type:t value:t");
KEYS(packages::PackageData, "id:i packageId:t items:l discountLabel:t properties:j");
KEYS(packages::PackageItemData, "id:t type:t value:t");
KEYS(playerdata::WalletData, "currencies:l offset:i logic:t");
KEYS(playerdata::InventoryData, "items:l uniqueItems:l offset:i logic:t");
KEYS(playerdata::PlayerCurrencyData,
     "id:i name:t initialValue:i type:i imageUrl:t displayName:t displayDescription:t limit:i "
     "currentBalance:i delta:i overflow:i");
KEYS(playerdata::PlayerItemData,
     "id:i name:t initialValue:i type:i reportingName:w imageUrl:t displayName:t "
     "displayDescription:t isGacha:b content:l properties:j limit:i isUnique:b amount:i delta:i "
     "value:i overflow:i");
// Here reportingName has kind t, so it is read and written back, while the player item above has
// it as w.
KEYS(playerdata::UniquePlayerItemData,
     "id:i name:t initialValue:i type:i reportingName:t imageUrl:t displayName:t "
     "displayDescription:t isGacha:b content:l properties:j limit:i isUnique:b uniqueId:t "
     "amount:i delta:i status:t uniqueProperties:j");
// These lists have kind e and are written as [] even when there was no source at all.
KEYS(playerdata::PerkItemData, "name:t priceReductions:e additions:e gachaWeights:e");
KEYS(playerdata::PerkPriceReduction, "currencyId:i discountValue:i");
KEYS(playerdata::PerkAddition, "id:i type:t additionValue:t");
KEYS(playerdata::PerkGachaWeight, "id:i type:t weight:i");
KEYS(playerdata::PlayerDataUpdatedData,
     "reason:t bundleId:i gachaId:i perkItems:l items:l uniqueItems:l currencies:l");
KEYS(playerdata::PlayerDataNewUniqueItemInfo,
     "uniquePlayerItem:n bundleId:i gachaId:i tierId:i reason:t");
KEYS(dailybonus::NuvolaneDailyBonus, "url:t type:t days:l");
KEYS(dailybonus::NuvolaneDayConfig, "day:i status:t collectibles:l");
KEYS(dailybonus::NuvolaneCollectible, "id:i type:t amount:i");
KEYS(dailybonus::DayConfig, "day:i status:t collectibles:l");
KEYS(dailybonus::Collectible, "id:i type:t amount:i");
KEYS(tieredevents::TieredEvent, "id:i name:t type:t startDate:r endDate:r imageUrl:t tiers:l");
KEYS(tieredevents::TieredEventTier,
     "id:i name:t entityId:i entityType:t entityTierStart:i entityTierEnd:i imageUrl:t "
     "rewards:l");
KEYS(tieredevents::TieredEventReward, "id:i imageUrl:t type:t amount:i");
// The tier lists hold plain integers, not records, so an absent one is written null and a given
// one must come back element by element.
KEYS(tieredevents::TieredEventProgress,
     "tieredEventId:i currentTierId:i previousAmount:i currentAmount:i completed:b "
     "completedTiers:I claimableTiers:I");
// The three parts are nested records and are written null when absent. This is the record for
// which the nested sample has to set its times.
KEYS(userdata::MergeConflictData, "playerData:n gameState:n metaData:n");
KEYS(userdata::ConflictedPlayerData, "wallet:n inventory:n");
KEYS(userdata::ConflictedGameStateData, "gameStates:e");
KEYS(userdata::ConflictedGameStateObjectData, "access:t data:t");
// The three times have kind r: their unset value is NaN in memory and null in the written text.
KEYS(userdata::MetaData, "clientTime:r timezoneOffset:r deviceModel:t serverTime:r appVersion:t");
KEYS(userdata::OtherUsersGameStateData, "data:j provider:t");
KEYS(rewards::NotificationRewardData, "currencyName:t currencyId:t reward:i");
KEYS(rewards::AdvertisementRewardData, "currencyName:t currencyId:t reward:i");

#undef KEYS

// One word of a spec, split into the JSON key and its one-letter kind.
struct Key {
    std::string name;
    char kind;
};

// Splits a spec into its keys, keeping their order, since a key's index later selects its sample
// value. "id:i name:t" gives {"id", 'i'} and {"name", 't'}. Each word needs a colon followed by
// its kind; just the one character after the colon is used.
std::vector<Key> keysOf(const char* spec) {
    std::vector<Key> keys;
    std::istringstream in(spec);
    std::string word;
    while (in >> word) {
        const auto colon = word.find(':');
        keys.push_back({word.substr(0, colon), word[colon + 1]});
    }
    return keys;
}

// A value for the key at this position that no other key of the record gets.
json::Value sample(const Key& key, int position) {
    // Each sample must differ from what writtenDefault gives for the same kind, otherwise a key
    // that was never read would pass unnoticed.
    switch (key.kind) {
        case 'i':
            // The offset keeps the number away from the default 0 even for the first key: position
            // 0 gives 101 and position 3 gives 104.
            return json::Value(101 + position);
        case 't':
        case 'w':
            // Key w gets a real text too, so the test proves that the text is ignored rather than
            // merely absent.
            return json::Value("text " + std::to_string(position));
        case 'b':
            // All flags share this sample because true is the one value that differs from the
            // default. Two flags are still told apart, since the field test sets one key at a
            // time.
            return json::Value(true);
        case 'r':
            // The half makes a date that was cut to an integer show up. Position 5 gives
            // 1700000000005.5, which a double holds exactly.
            return json::Value(1.7e12 + position + 0.5);
        case 'j': {
            auto o = json::Value::object();
            // The position inside the object makes JSON values of different keys distinguishable
            // after writing.
            o.asObject()->set("p", position);
            return o;
        }
        case 'I':
            // The values must be whole and within 32 bits, because the tier lists turn anything
            // else into 0. Position 5 gives [5,-5], so the sign is covered too.
            return json::Value::array({json::Value(position), json::Value(-position)});
        case 'n': {
            // Times set, since a merge side's unset time is written null and read
            // back as 0; other nested records ignore these members.
            auto o = json::Value::object();
            // Without these times the round trip of a merge side would not be stable: the first
            // text would hold null and the second 0.
            for (const char* time : {"clientTime", "timezoneOffset", "serverTime"})
                o.asObject()->set(time, 1.7e12);
            return o;
        }
        default:  // lists of records: one element
            // The single element is an empty object, so the record built from it is written with
            // its own defaults.
            return json::Value::array({json::Value::object()});
    }
}

// What a record writes for a key it holds at its default.
json::Value writtenDefault(const Key& key, bool sourceGiven) {
    // Only kind s depends on sourceGiven; the other kinds write the same default whether or not
    // there was a source.
    switch (key.kind) {
        case 'i':
            return json::Value(0);
        case 'b':
            return json::Value(false);
        case 'e':
            return json::Value::array();
        case 's':
            // With a source but no such member the list is [], and with a null source it is null.
            return sourceGiven ? json::Value::array() : json::Value();
        // Texts, dates, JSON values, nested records, integer lists, plain record lists and the
        // write-only key all end up as null.
        default:
            return json::Value();
    }
}

// The compact text of what a record wrote for a key.
std::string written(const json::Value& record, const std::string& key) {
    const auto* v = record.get(key);
    // The marker is not valid JSON, so it can't match an expected text. A key that was not written
    // is thereby kept apart from one written as null.
    return v ? json::stringify(*v) : "<missing>";
}

// Expected values pass through the same stringify as the written ones, so the comparisons are
// between texts in one format and a failure shows both readably.
std::string text(const json::Value& v) {
    return json::stringify(v);
}

// The fixture has no state of its own; it only carries the record class as TypeParam.
template <class R>
class RecordFieldsTest : public ::testing::Test {};

using RecordClasses = ::testing::Types<
    ErrorData, imageloading::ImageContextData, gamedata::NuvolaneGameData,
    gamedata::NuvolaneCurrencyData, gamedata::NuvolaneItemData, gamedata::NuvolaneGachaContentData,
    gamedata::NuvolaneBundleData, gamedata::NuvolaneBundlePriceData,
    gamedata::NuvolaneBundleItemData, gamedata::NuvolaneShopTabData,
    gamedata::NuvolaneShopEntryData, gamedata::NuvolaneShopImageEntry,
    gamedata::NuvolanePromotionData, gamedata::NuvolanePromotionAffectedEntityData,
    gamedata::NuvolanePromotionExtraEntityData, gamedata::NuvolanePromotionPriceOverrideData,
    gamedata::NuvolanePromotionGameAssetData, packages::PackageData, packages::PackageItemData,
    playerdata::WalletData, playerdata::InventoryData, playerdata::PlayerCurrencyData,
    playerdata::PlayerItemData, playerdata::UniquePlayerItemData, playerdata::PerkItemData,
    playerdata::PerkPriceReduction, playerdata::PerkAddition, playerdata::PerkGachaWeight,
    playerdata::PlayerDataUpdatedData, playerdata::PlayerDataNewUniqueItemInfo,
    dailybonus::NuvolaneDailyBonus, dailybonus::NuvolaneDayConfig, dailybonus::NuvolaneCollectible,
    dailybonus::DayConfig, dailybonus::Collectible, tieredevents::TieredEvent,
    tieredevents::TieredEventTier, tieredevents::TieredEventReward,
    tieredevents::TieredEventProgress, userdata::MergeConflictData, userdata::ConflictedPlayerData,
    userdata::ConflictedGameStateData, userdata::ConflictedGameStateObjectData, userdata::MetaData,
    userdata::OtherUsersGameStateData, rewards::NotificationRewardData,
    rewards::AdvertisementRewardData>;
// Every typed test below runs once per class in the list, and each of them looks up Keys for that
// class. A new record class therefore needs an entry in the list and a KEYS line.
TYPED_TEST_SUITE(RecordFieldsTest, RecordClasses);

// Sets one key per round and then looks at all keys of the result, which catches a value read from
// the wrong key as well as one stored in or written from the wrong field. ErrorData has three
// keys, so it takes three rounds and nine comparisons.
TYPED_TEST(RecordFieldsTest, EachKeyLandsInItsOwnFieldAndNowhereElse) {
    const auto keys = keysOf(Keys<TypeParam>::text);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        auto source = json::Value::object();
        // The source holds nothing but this key, so any other member that is not at its default
        // must have taken its value from here.
        source.asObject()->set(keys[k].name, sample(keys[k], static_cast<int>(k)));
        const auto out = TypeParam::FromJSONObject(source).toJSON();
        // Defaults are written too, so the count is the same in each round. A surplus member that
        // no spec names would go unseen by the loop below and is caught only here. ASSERT ends the
        // test for this class, as the comparisons would mean little afterwards.
        ASSERT_EQ(out.asObject()->size(), keys.size()) << json::stringify(out);
        for (std::size_t other = 0; other < keys.size(); ++other) {
            const auto& key = keys[other];
            const auto got = written(out, key.name);
            // Names both keys in a failure message, since the loops reuse the same few
            // expectations for every pair.
            SCOPED_TRACE("set " + keys[k].name + ", read " + key.name);
            // A write-only key is held to its default even in the round that sets it. The source
            // is an object here, though often without the key, hence true for sourceGiven.
            if (other != k || key.kind == 'w') {
                EXPECT_EQ(got, text(writtenDefault(key, true)));
            } else if (key.kind == 'l' || key.kind == 'e' || key.kind == 's') {
                // Only the shape is checked, a list around at least one object: the element comes
                // back with all its own members filled in, so it no longer equals the empty object
                // that was given.
                EXPECT_THAT(got, ::testing::MatchesRegex("\\[\\{.*\\}\\]"));
            } else if (key.kind == 'n') {
                // The nested record likewise writes more members than the sample had; it is enough
                // that it isn't null.
                EXPECT_THAT(got, ::testing::StartsWith("{"));
            } else {
                // The remaining kinds must come back unchanged. An integer at position 3 has to
                // read 104 again, and a date has to keep its half.
                EXPECT_EQ(got, text(sample(key, static_cast<int>(k))));
            }
        }
    }
}

TYPED_TEST(RecordFieldsTest, ANullSourceGivesTheDefaults) {
    const auto keys = keysOf(Keys<TypeParam>::text);
    // Three routes lead to the same defaults: a null value, no text at all, and a text that
    // decodes to null.
    const json::Value sources[] = {TypeParam::FromJSONObject(json::Value()).toJSON(),
                                   TypeParam::FromJSONString(std::nullopt).toJSON(),
                                   TypeParam::FromJSONString(std::string("null")).toJSON()};
    for (const auto& out : sources) {
        for (const auto& key : keys)
            EXPECT_EQ(written(out, key.name), text(writtenDefault(key, false))) << key.name;
    }
    // The empty text decodes to an empty object: a source, but no members.
    const auto empty = TypeParam::FromJSONString(std::string()).toJSON();
    // Only kind s changes its expectation here. The entries of a shop tab are null in the loop
    // above and [] for the empty text.
    for (const auto& key : keys)
        EXPECT_EQ(written(empty, key.name), text(writtenDefault(key, true))) << key.name;
}

// Sets all keys together, unlike the field test, so members that disturb each other when both are
// present would show up.
TYPED_TEST(RecordFieldsTest, ParseThenWriteRoundTrips) {
    const auto keys = keysOf(Keys<TypeParam>::text);
    auto source = json::Value::object();
    for (std::size_t k = 0; k < keys.size(); ++k)
        source.asObject()->set(keys[k].name, sample(keys[k], static_cast<int>(k)));
    // The first written text is the reference, not the source. Writing fills in defaults inside
    // nested records and list elements and drops the text of write-only keys, so the source itself
    // would not match.
    const auto once = TypeParam::FromJSONObject(source).toJSONString();
    // The second pass starts from text, which takes FromJSONString and toJSONString through a full
    // cycle. Equal texts mean that a record's own output is read back without loss or drift.
    const auto twice = TypeParam::FromJSONString(once).toJSONString();
    EXPECT_EQ(once, twice);
}

}  // namespace
}  // namespace nativeextensions::sdk::data

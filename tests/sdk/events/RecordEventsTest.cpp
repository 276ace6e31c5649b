// The four payload events that carry SDK records, built by the decoder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/nativeextensions/sdk/StatusDecoder.h"
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventUpdatedEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/PlayerDataNewUniqueItemEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/PlayerDataUpdatedEvent.h"
#include "sdk/nativeextensions/sdk/events/userdata/UserDataMergeConflictEvent.h"
#include "tests/sdk/CatalogWorld.h"

namespace sdktest {
namespace {

namespace json = engine::json;
using namespace nativeextensions::sdk::events;
using nativeextensions::sdk::StatusDecoder;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

// Builds the event through StatusDecoder::build and hands it back as its concrete type E. An
// absent level goes in as a default-constructed json::Value and is not parsed.
template <class E>
std::unique_ptr<E> built(const char* code, const std::optional<std::string>& level) {
    const auto payload = level ? json::parse(*level) : json::Value();
    auto event = StatusDecoder::build(code, payload);
    auto* typed = dynamic_cast<E*>(event.get());
    EXPECT_NE(typed, nullptr) << code;
    // Ownership passes from the base pointer to the typed one. Without the release, both
    // unique_ptrs would delete the same object.
    event.release();
    return std::unique_ptr<E>(typed);
}

class RecordEventsTest : public CatalogWorld {};

TEST_F(RecordEventsTest, APlayerDataUpdateWithoutUpdatedDataHoldsNull) {
    const auto e = built<userdata::PlayerDataUpdatedEvent>("PLAYER_DATA_UPDATED",
                                                           std::string(R"({"reason":"Gift"})"));
    EXPECT_EQ(e->reason, "Gift");
    // This record is held through a pointer, so a missing member shows as null. The records of the
    // next test are held by value and show defaults instead.
    EXPECT_EQ(e->updatedData, nullptr);
    EXPECT_EQ(e->toString(),
              "[sdk.nativeextensions.sdk.events.userdata::PlayerDataUpdatedEvent "
              "type=\"PLAYER_DATA_UPDATED\" reason=\"Gift\" updatedData=null]");
    const auto withData = built<userdata::PlayerDataUpdatedEvent>(
        "PLAYER_DATA_UPDATED", std::string(R"({"updatedData":{"bundleId":4,"perkItems":[{}]}})"));
    ASSERT_NE(withData->updatedData, nullptr);
    EXPECT_EQ(withData->updatedData->bundleId, 4);
    // at(0) would throw on an empty list, so this also shows that the empty object {} became an
    // element. Its additions list exists and is empty, not null.
    EXPECT_EQ(withData->updatedData->perkItems->at(0).additions->size(), 0u);
    // Two missing reasons print differently: the event's own comes out as the quoted text "null",
    // the record's as a bare null.
    EXPECT_THAT(withData->toString(),
                testing::HasSubstr("reason=\"null\" updatedData={\"reason\":null,\"bundleId\":4"));
}

TEST_F(RecordEventsTest, AMissingMemberStillGivesARecordWithDefaults) {
    const auto unique =
        built<userdata::PlayerDataNewUniqueItemEvent>("PLAYER_DATA_NEW_UNIQUE_ITEM", std::nullopt);
    EXPECT_EQ(unique->uniqueItem.id, 0);
    EXPECT_FALSE(unique->uniqueItem.uniqueId);
    const auto tiered =
        built<tieredevents::TieredEventUpdatedEvent>("TIERED_EVENT_UPDATED", std::nullopt);
    EXPECT_EQ(tiered->tieredProgress.tieredEventId, 0);
    EXPECT_FALSE(tiered->tieredProgress.completedTiers);
    // Pins the order of the members and the text of the defaults: 0 for numbers, false for the
    // flag and null for both lists.
    EXPECT_EQ(
        tiered->toString(),
        "[sdk.nativeextensions.sdk.events.tieredevents::TieredEventUpdatedEvent "
        "type=\"TIERED_EVENT_UPDATED\" tieredProgress={\"tieredEventId\":0,\"currentTierId\":0,"
        "\"previousAmount\":0,\"currentAmount\":0,\"completed\":false,\"completedTiers\":null,"
        "\"claimableTiers\":null}]");
}

TEST_F(RecordEventsTest, TheTieredUpdateReadsTheWholePayload) {
    // tieredEventId stands at the top level here, with no tieredProgress member around it, while
    // PLAYER_DATA_UPDATED above takes its record from the updatedData member.
    const auto e = built<tieredevents::TieredEventUpdatedEvent>(
        "TIERED_EVENT_UPDATED", std::string(R"({"tieredEventId":7,"completedTiers":[1,2]})"));
    EXPECT_EQ(e->tieredProgress.tieredEventId, 7);
    EXPECT_THAT(*e->tieredProgress.completedTiers, ElementsAre(1, 2));
}

TEST_F(RecordEventsTest, AMergeConflictWithOneSideGivesTheOtherAllDefaults) {
    const auto e = built<userdata::UserDataMergeConflictEvent>(
        "USER_DATA_MERGE_CONFLICT",
        std::string(
            R"({"localData":{"playerData":{"wallet":{"offset":3}},"metaData":{"appVersion":"1.2"}}})"));
    // Stops the test here if the record is missing, as the next lines go through the pointer.
    ASSERT_NE(e->localData.playerData, nullptr);
    EXPECT_EQ(e->localData.playerData->wallet->offset, 3);
    EXPECT_FALSE(e->localData.playerData->wallet->currencies);
    EXPECT_EQ(e->localData.metaData->appVersion, "1.2");
    // An absent remoteData still gives a record held by value; its three parts are pointers, and
    // they stay null.
    EXPECT_EQ(e->remoteData.playerData, nullptr);
    EXPECT_EQ(e->remoteData.gameState, nullptr);
    EXPECT_EQ(e->remoteData.metaData, nullptr);
    EXPECT_THAT(e->toString(),
                EndsWith("\"clientTime\":null,\"timezoneOffset\":null,\"deviceModel\":null,"
                         "\"serverTime\":null,\"appVersion\":\"1.2\"}} "
                         "remoteData={\"playerData\":null,\"gameState\":null,\"metaData\":null}]"));
}

TEST_F(RecordEventsTest, TheDecoderDispatchesAllFourAfterItsStep) {
    start();
    // The levels cover an absent one, a partial object, an empty object and an array. All four
    // still give an event, in the order raised.
    status("TIERED_EVENT_UPDATED", std::nullopt);
    status("PLAYER_DATA_UPDATED", std::string(R"({"reason":"Gift"})"));
    status("PLAYER_DATA_NEW_UNIQUE_ITEM", std::string("{}"));
    status("USER_DATA_MERGE_CONFLICT", std::string("[]"));
    EXPECT_THAT(heardTypes(),
                ElementsAre("TIERED_EVENT_UPDATED", "PLAYER_DATA_UPDATED",
                            "PLAYER_DATA_NEW_UNIQUE_ITEM", "USER_DATA_MERGE_CONFLICT"));
    // Index 1 is the second status raised, PLAYER_DATA_UPDATED.
    EXPECT_THAT(heard[1].text,
                StartsWith("[sdk.nativeextensions.sdk.events.userdata::PlayerDataUpdatedEvent"));
}

}  // namespace
}  // namespace sdktest

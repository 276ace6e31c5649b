/*
 * Checks the sound tables by lookup alone: a table and a number go into symbolOf, which gives a
 * symbol or an empty optional. Range edges, class order and uniqueness are pinned separately, so
 * adding or renumbering a sound usually means updating several expectations together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/Zvuki.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using T = Zvuki::Table;

class ZvukiTablesTest : public testing::GameFixture {};

TEST_F(ZvukiTablesTest, NumbersPickTheirSymbolsAtTheEdgesOfEveryTable) {
    struct Case {
        T table;
        std::int32_t n;
        const char* symbol;  // nullptr: not in the table
    };
    // A number has meaning only together with its table: 701 is s051_mus in Music, s055_kov1 in
    // DopCh and s052_siren in Ch3.
    const Case cases[] = {
        {T::Promo, 1, "click"},        {T::Promo, 4, "level_fail"},  {T::Promo, 379, "hint1"},
        {T::Promo, 5, nullptr},        {T::Promo, 0, nullptr},       {T::Music, 0, "track_menu"},
        {T::Music, 5, "track_05"},     {T::Music, 701, "s051_mus"},  {T::Music, 6, nullptr},
        {T::Music, -2, nullptr},       {T::Qz3, 1, "s051_dans1"},    {T::Qz3, 4, "s051_smeh"},
        {T::Qz3, 5, "s052_jump"},      {T::Qz3, 51, "s062_rubil"},   {T::Qz3, 64, "s065_grow4"},
        {T::Qz3, 84, "s069_drink2"},   {T::Qz3, 92, "s070_smeh"},    {T::Qz3, 0, nullptr},
        {T::Qz3, 93, nullptr},         {T::DopCh, 701, "s055_kov1"}, {T::DopCh, 708, "s070_fire"},
        {T::DopCh, 709, nullptr},      {T::DopCh, 700, nullptr},     {T::Ch3, 701, "s052_siren"},
        {T::Ch3, 717, "s062_electr2"}, {T::Ch3, 724, "s070_blyam"},  {T::Ch3, 725, nullptr},
    };
    for (const auto& c : cases) {
        auto got = Zvuki::symbolOf(c.table, c.n);
        if (c.symbol == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.n;
        } else {
            ASSERT_TRUE(got.has_value()) << c.n;
            EXPECT_EQ(*got, c.symbol) << c.n;
        }
    }
}

TEST_F(ZvukiTablesTest, LevelOneShotsRunThroughTheLevelClassesInOrder) {
    int lastClass = 51;
    for (std::int32_t n = 1; n <= 92; ++n) {
        std::string s(*Zvuki::symbolOf(T::Qz3, n));
        ASSERT_EQ(s[0], 's');
        // The three digits after the "s" are the class, so "s051_dans1" gives 51.
        int cls = std::stoi(s.substr(1, 3));
        EXPECT_GE(cls, lastClass) << s;
        EXPECT_LE(cls, lastClass + 1) << s;
        lastClass = cls;
    }
    // Steps of at most one that end at 70 prove that no class from 52 to 70 lacks a one-shot.
    EXPECT_EQ(lastClass, 70);
}

TEST_F(ZvukiTablesTest, NoSymbolAppearsInTwoPlaces) {
    auto all = Zvuki::allSymbols();
    std::set<std::string_view> distinct(all.begin(), all.end());
    // The sizes add up to 136; a symbol listed twice would shrink only the set.
    EXPECT_EQ(all.size(), 5u + 7u + 92u + 8u + 24u);
    EXPECT_EQ(distinct.size(), all.size());
}

}  // namespace
}  // namespace game

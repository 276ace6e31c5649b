/*
 * Drives the static Zvuki functions against a mixer holding the shipped sounds, then reads the
 * result back from the mixer's channels and from Zvuki's music, loop and level channels. The
 * switch, the current level and the track number are class-wide, so they outlive a single call and
 * the fixture resets them on teardown. Time passes for the sounds only when a test advances the
 * manual clock.
 */
#include "game/Zvuki.h"

#include <gtest/gtest.h>

#include "engine/AudioClock.h"
#include "engine/SoundLibrary.h"
#include "engine/SoundMixer.h"
#include "game/PhisicConstants.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using P = PhisicConstants;

// The shipped sound table on a clock that the test moves.
class ZvukiTest : public testing::GameFixture {
protected:
    ZvukiTest() : mixer(engine::SoundLibrary::loadFile(engine::SoundLibrary::defaultPath())) {
        auto c = std::make_unique<engine::ManualAudioClock>();
        // The raw pointer must be taken before the move, which leaves c null; the mixer owns the
        // clock from then on.
        clock = c.get();
        mixer.setClock(std::move(c));
    }
    // The destructor body runs before the members are destroyed, so the mixer still exists during
    // this reset.
    ~ZvukiTest() override { resetClassWideState(); }

    std::vector<std::string> playing() {
        std::vector<std::string> out;
        for (auto& c : mixer.channels())
            out.push_back(c->symbol());
        return out;
    }
    // Setting the flag alone does not touch running channels; CHANGE_SOUND applies it to their
    // volumes.
    void switchSound(bool on) {
        P::SOUND = on;
        Zvuki::CHANGE_SOUND();
    }

    engine::SoundMixer mixer;
    engine::ManualAudioClock* clock = nullptr;
};

TEST_F(ZvukiTest, EverySymbolOfEveryTableIsInTheShippedSoundTable) {
    for (auto symbol : Zvuki::allSymbols()) {
        auto length = mixer.library().lengthOf(symbol);
        ASSERT_TRUE(length.has_value()) << symbol;
        EXPECT_GT(*length, 0) << symbol;
    }
}

TEST_F(ZvukiTest, WithTheSwitchOffOneShotsAreSkippedWhileLoopsRunSilentUntilSwitchedOn) {
    switchSound(false);
    Zvuki::PLAY_PROMO(1);
    Zvuki::PLAY_QZ3(5);
    EXPECT_TRUE(playing().empty());

    // Unlike the one-shots, a loop gets its channel even when muted, so switching on only has to
    // raise its volume.
    Zvuki::GAME_DOP_CH(701);
    ASSERT_EQ(playing(), (std::vector<std::string>{"s055_kov1"}));
    EXPECT_EQ(Zvuki::loopChannel()->loops(), 1000);
    EXPECT_EQ(Zvuki::loopChannel()->effectiveVolume(), 0);

    switchSound(true);
    EXPECT_EQ(Zvuki::loopChannel()->effectiveVolume(), 1);
    EXPECT_EQ(playing(), (std::vector<std::string>{"s055_kov1"}));  // nothing replayed
}

TEST_F(ZvukiTest, OneShotsOverlapFreelyAndPlayOnce) {
    Zvuki::PLAY_QZ3(4);
    Zvuki::PLAY_QZ3(4);
    Zvuki::PLAY_PROMO(379);
    // The repeated symbol shows up twice because a second request opens another channel instead of
    // replacing the first.
    EXPECT_EQ(playing(), (std::vector<std::string>{"s051_smeh", "s051_smeh", "hint1"}));
    for (auto& c : mixer.channels())
        EXPECT_EQ(c->loops(), 0);
}

TEST_F(ZvukiTest, ChannelThreeLoopsOnlySoundSevenSeventeenAndANewRequestCutsTheOldOne) {
    Zvuki::DOP_CH_3(717);
    EXPECT_EQ(Zvuki::levelChannel()->loops(), 1000);
    clock->advance(60'000);
    EXPECT_TRUE(Zvuki::levelChannel()->playing());

    Zvuki::DOP_CH_3(701);
    EXPECT_EQ(playing(), (std::vector<std::string>{"s052_siren"}));
    EXPECT_EQ(Zvuki::levelChannel()->loops(), 0);
    // Advancing by exactly the sound's length is enough to end it, as it has no repeats.
    clock->advance(*mixer.library().lengthOf("s052_siren"));
    EXPECT_FALSE(Zvuki::levelChannel()->playing());

    Zvuki::DOP_CH_3(717);
    Zvuki::STOP_3();
    EXPECT_TRUE(playing().empty());
    Zvuki::DOP_CH_3(717);
    // Here the mixer ends the sound behind Zvuki's back; levelChannel must still be readable and
    // report that it stopped.
    mixer.stopAll();
    EXPECT_FALSE(Zvuki::levelChannel()->playing());
}

TEST_F(ZvukiTest, ANumberOutsideItsTablePlaysNothingAndKeepsTheChannelPlaying) {
    Zvuki::GAME_DOP_CH(702);
    Zvuki::DOP_CH_3(717);
    Zvuki::MAIN_MENU_MUSIC();
    // All three channels are busy before the snapshot, so a bad number that cut any of them would
    // show as a difference.
    const auto before = playing();

    Zvuki::GAME_DOP_CH(709);
    Zvuki::GAME_DOP_CH(0);
    Zvuki::DOP_CH_3(725);
    Zvuki::DOP_CH_3(-1);
    Zvuki::PLAY_PROMO(5);
    Zvuki::PLAY_QZ3(93);
    Zvuki::PLAY_QZ3(0);
    P::CURRENT_LEVEL = 0;  // no level: no level track
    Zvuki::GAME_MUSIC();
    P::CURRENT_LEVEL = 21;
    Zvuki::GAME_MUSIC();

    EXPECT_EQ(playing(), before);
    // Zero is the number of track_menu: the refused level requests left the recorded track alone
    // too.
    EXPECT_EQ(Zvuki::nomer(), 0);
}

TEST_F(ZvukiTest, TheSameTrackRunsOnWithoutARestartAndStopMusicAllowsOne) {
    EXPECT_EQ(Zvuki::nomer(), -3);
    Zvuki::MAIN_MENU_MUSIC();
    const auto menu = Zvuki::musicChannel();
    EXPECT_EQ(menu->symbol(), "track_menu");
    EXPECT_EQ(menu->loops(), 1000);
    Zvuki::MAIN_MENU_MUSIC();
    // Comparing channels rather than symbols is what detects a restart, since a restarted track
    // would have the same symbol on a new channel.
    EXPECT_EQ(Zvuki::musicChannel(), menu);

    // Slots 3 and 11 (classes 4 and 9) share track 4.
    P::CURRENT_LEVEL = 3;
    Zvuki::GAME_MUSIC();
    EXPECT_FALSE(menu->playing());
    const auto level = Zvuki::musicChannel();
    EXPECT_EQ(level->symbol(), "track_04");
    P::CURRENT_LEVEL = 11;
    // The track number decides, not the slot: 4 is already playing, so the request changes
    // nothing.
    Zvuki::GAME_MUSIC();
    EXPECT_EQ(Zvuki::musicChannel(), level);

    Zvuki::STOP_MUSIC();
    EXPECT_EQ(Zvuki::nomer(), -2);
    EXPECT_FALSE(level->playing());
    // The slot is still 11, but nomer is now -2 instead of 4, so the same track counts as new and
    // gets a fresh channel.
    Zvuki::GAME_MUSIC();
    EXPECT_NE(Zvuki::musicChannel(), level);
    EXPECT_TRUE(Zvuki::musicChannel()->playing());
    EXPECT_EQ(Zvuki::nomer(), 4);
}

TEST_F(ZvukiTest, SlotOnePlaysItsOwnTrack) {
    P::CURRENT_LEVEL = 1;
    Zvuki::GAME_MUSIC();
    EXPECT_EQ(Zvuki::musicChannel()->symbol(), "s051_mus");
    EXPECT_EQ(Zvuki::nomer(), 701);
}

TEST_F(ZvukiTest, DeactivationSilencesMusicAndBothLevelChannelsAndActivationFollowsTheSwitch) {
    Zvuki::MAIN_MENU_MUSIC();
    Zvuki::GAME_DOP_CH(708);
    Zvuki::DOP_CH_3(717);
    // The channels are looked up on every call, so each check sees the current ones.
    auto volumes = [] {
        return std::vector<double>{Zvuki::musicChannel()->effectiveVolume(),
                                   Zvuki::loopChannel()->effectiveVolume(),
                                   Zvuki::levelChannel()->effectiveVolume()};
    };
    // STOP_M mutes without ending the channels, which is why CHANGE_SOUND can bring all three back
    // to full volume.
    Zvuki::STOP_M();
    EXPECT_EQ(volumes(), (std::vector<double>{0, 0, 0}));
    Zvuki::CHANGE_SOUND();
    EXPECT_EQ(volumes(), (std::vector<double>{1, 1, 1}));

    Zvuki::STOP_M();
    P::SOUND = false;
    Zvuki::CHANGE_SOUND();
    EXPECT_EQ(volumes(), (std::vector<double>{0, 0, 0}));

    // Music started while silent stays silent until the switch goes on.
    Zvuki::STOP_MUSIC();
    // Without the stop just before, nomer would still be 0 and this request would keep the old
    // channel, leaving the starting volume untested.
    Zvuki::MAIN_MENU_MUSIC();
    EXPECT_EQ(Zvuki::musicChannel()->volume(), 0);
}

}  // namespace
}  // namespace game

/*
 * Turns sound numbers into library symbols and plays them through the mixer. One-shot effects are
 * started and forgotten, while music, the level loop and the channel 3 sound each keep their
 * channel so that it can be stopped or replaced. Those three share one volume, 0 or 1, and keep
 * running while muted, so switching sound on makes them audible again partway through. The number
 * of the current track is remembered so that asking for it again doesn't restart it.
 */
#include "game/Zvuki.h"

#include <span>

#include "engine/SoundMixer.h"
#include "game/PhisicConstants.h"

namespace game {

namespace {

constexpr int kLoopForever = 1000;  // the loop count of music and loops
constexpr std::int32_t kLoopingCh3 = 717;

// Numbers are unique only within one table: 701 is a music track, a channel 2 loop and a channel 3
// sound.
struct Entry {
    std::int32_t n;
    std::string_view symbol;
};

// Interface effects.
constexpr Entry kPromo[] = {
    {1, "click"}, {2, "snos"}, {3, "level_win"}, {4, "level_fail"}, {379, "hint1"},
};

// Music tracks: 0 the menu, 1 to 5 the shared level tracks, 701 Level651's own.
constexpr Entry kMusic[] = {
    {0, "track_menu"}, {1, "track_01"}, {2, "track_02"},   {3, "track_03"},
    {4, "track_04"},   {5, "track_05"}, {701, "s051_mus"},
};

// Level one-shots, one block per level class in class order (s051 is Level651).
constexpr Entry kQz3[] = {
    {1, "s051_dans1"},   {2, "s051_dans2"},    {3, "s051_poj"},      {4, "s051_smeh"},
    {5, "s052_jump"},    {6, "s052_slide"},    {7, "s052_pick"},     {8, "s052_dung"},
    {9, "s052_smeh"},    {10, "s053_strah"},   {11, "s053_brute"},   {12, "s053_star"},
    {13, "s053_smeh"},   {14, "s054_haha"},    {15, "s054_pryg"},    {16, "s054_smeh"},
    {17, "s055_igol1"},  {18, "s055_igol2"},   {19, "s055_otbor"},   {20, "s055_smeh"},
    {21, "s056_try"},    {22, "s056_pick"},    {23, "s056_smeh1"},   {24, "s056_smeh2"},
    {25, "s056_ship"},   {26, "s056_kus"},     {27, "s056_swipe"},   {28, "s057_turn"},
    {29, "s057_tyan"},   {30, "s057_grust"},   {31, "s057_wow"},     {32, "s057_fuu"},
    {33, "s057_nosok"},  {34, "s057_smeh"},    {35, "s058_razliv"},  {36, "s058_wow"},
    {37, "s058_smeh"},   {38, "s059_test11"},  {39, "s059_cut1"},    {40, "s059_smeh"},
    {41, "s060_st1"},    {42, "s060_st2"},     {43, "s060_st3"},     {44, "s060_tresk"},
    {45, "s060_vexel"},  {46, "s060_smeh"},    {47, "s061_move"},    {48, "s061_bam"},
    {49, "s061_zoom"},   {50, "s061_smeh"},    {51, "s062_rubil"},   {52, "s063_otdir1"},
    {53, "s063_otdir2"}, {54, "s063_smeh"},    {55, "s064_blur1"},   {56, "s064_blur2"},
    {57, "s064_blur3"},  {58, "s064_catcome"}, {59, "s064_meow"},    {60, "s064_smeh"},
    {61, "s065_grow1"},  {62, "s065_grow2"},   {63, "s065_grow3"},   {64, "s065_grow4"},
    {65, "s065_grow5"},  {66, "s065_slide"},   {67, "s065_smeh"},    {68, "s066_hlop1"},
    {69, "s066_hlop2"},  {70, "s066_smeh"},    {71, "s067_monup"},   {72, "s067_mouth"},
    {73, "s067_zaglot"}, {74, "s067_insert"},  {75, "s067_strip"},   {76, "s067_drink"},
    {77, "s067_smeh"},   {78, "s068_breath"},  {79, "s068_trololo"}, {80, "s068_toot"},
    {81, "s068_smeh"},   {82, "s069_paket"},   {83, "s069_pour"},    {84, "s069_drink2"},
    {85, "s069_retch"},  {86, "s069_smeh"},    {87, "s070_kov"},     {88, "s070_grust"},
    {89, "s070_swipe"},  {90, "s070_insert"},  {91, "s070_out"},     {92, "s070_smeh"},
};

// Loops of level channel 2.
constexpr Entry kDopCh[] = {
    {701, "s055_kov1"},    {702, "s055_kov2"},  {703, "s056_pryg"}, {704, "s058_spin"},
    {705, "s062_electr1"}, {706, "s062_krivl"}, {707, "s069_muhi"}, {708, "s070_fire"},
};

// Sounds of level channel 3; 717 loops.
constexpr Entry kCh3[] = {
    {701, "s052_siren"},   {702, "s053_inlove"}, {703, "s054_bibi"},    {704, "s054_trans"},
    {705, "s054_squat"},   {706, "s055_vyder"},  {707, "s056_kara"},    {708, "s058_dohnet1"},
    {709, "s058_dohnet2"}, {710, "s059_test1"},  {711, "s059_test2"},   {712, "s059_test21"},
    {713, "s059_cut2"},    {714, "s060_st4"},    {715, "s061_perchit"}, {716, "s061_eat"},
    {717, "s062_electr2"}, {718, "s063_prilip"}, {719, "s066_oret"},    {720, "s066_fin"},
    {721, "s067_coffee"},  {722, "s069_drink1"}, {723, "s069_noga"},    {724, "s070_blyam"},
};

std::span<const Entry> tableOf(Zvuki::Table t) {
    switch (t) {
        case Zvuki::Table::Promo:
            return kPromo;
        case Zvuki::Table::Qz3:
            return kQz3;
        case Zvuki::Table::Music:
            return kMusic;
        case Zvuki::Table::DopCh:
            return kDopCh;
        case Zvuki::Table::Ch3:
            return kCh3;
    }
    // Reached only by a value outside the enumeration; the empty span makes symbolOf find nothing.
    return {};
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run.
std::optional<std::string_view> Zvuki::symbolOf(Table table, std::int32_t n) {
    for (const Entry& e : tableOf(table))
        if (e.n == n)
            return e.symbol;
    return std::nullopt;
}

std::vector<std::string_view> Zvuki::allSymbols() {
    std::vector<std::string_view> all;
    // The tables are listed by hand, so a new Table value must be added here as well as in
    // tableOf.
    for (Table t : {Table::Promo, Table::Qz3, Table::Music, Table::DopCh, Table::Ch3})
        for (const Entry& e : tableOf(t))
            all.push_back(e.symbol);
    return all;
}

std::shared_ptr<engine::SoundChannel> Zvuki::start(std::string_view symbol, int loops,
                                                   double volume) {
    return engine::SoundMixer::require().play(symbol, loops, volume);
}

// The channel isn't kept, so the shared volume can't reach this sound; the SOUND switch is tested
// before the start instead.
void Zvuki::PLAY_PROMO(std::int32_t n) {
    auto symbol = symbolOf(Table::Promo, n);
    if (symbol && PhisicConstants::SOUND)
        start(*symbol, 0, 1);
}

void Zvuki::PLAY_QZ3(std::int32_t n) {
    auto symbol = symbolOf(Table::Qz3, n);
    if (symbol && PhisicConstants::SOUND)
        start(*symbol, 0, 1);
}

// SOUND isn't tested: with sound off the loop starts at volume 0, ready for CHANGE_SOUND to raise
// it.
void Zvuki::GAME_DOP_CH(std::int32_t n) {
    auto symbol = symbolOf(Table::DopCh, n);
    // The lookup comes before the stop, so an unknown number leaves the current loop playing.
    if (!symbol)
        return;
    // The old loop must be stopped before the assignment, which drops this class's only handle to
    // it.
    soundCh2->stop();
    soundCh2 = start(*symbol, kLoopForever, meltfVolume_);
}

void Zvuki::STOP_GAME_DOP_CH() {
    // The stopped channel stays in the field, so applyVolume still has an object to call.
    soundCh2->stop();
}

void Zvuki::DOP_CH_3(std::int32_t n) {
    auto symbol = symbolOf(Table::Ch3, n);
    if (!symbol)
        return;
    soundCh3->stop();
    // Number 717 gets the loop count 1000; another number, such as 703, gets 0 and isn't repeated.
    soundCh3 = start(*symbol, n == kLoopingCh3 ? kLoopForever : 0, meltfVolume_);
}

void Zvuki::STOP_3() {
    soundCh3->stop();
}

void Zvuki::applyVolume() {
    soundCh->setVolume(meltfVolume_);
    soundCh2->setVolume(meltfVolume_);
    soundCh3->setVolume(meltfVolume_);
}

// Copies the switch into the shared volume, so SOUND must be changed before this call.
void Zvuki::CHANGE_SOUND() {
    meltfVolume_ = PhisicConstants::SOUND ? 1 : 0;
    applyVolume();
}

// Mutes the three channels without stopping them or changing SOUND. Sounds started on them
// afterwards are silent too, until CHANGE_SOUND sets the volume from the switch again.
void Zvuki::STOP_M() {
    meltfVolume_ = 0;
    applyVolume();
}

void Zvuki::requestMusic(std::int32_t track) {
    // A request for the current track returns here and the music plays on. Negative numbers are
    // states of nomer_, not tracks, so they are refused.
    if (track == nomer_ || track < 0)
        return;
    auto symbol = symbolOf(Table::Music, track);
    if (!symbol)
        return;
    soundCh->stop();
    // Recorded only once the symbol is known; otherwise a bad number would be remembered as the
    // current track.
    nomer_ = track;
    soundCh = start(*symbol, kLoopForever, 1);
    // Brings the new track to the shared volume at once, so with sound off it runs silently.
    soundCh->setVolume(meltfVolume_);
}

void Zvuki::MAIN_MENU_MUSIC() {
    requestMusic(0);
    // Needed even after requestMusic, which returns without touching the volume when the menu
    // track is already current.
    soundCh->setVolume(meltfVolume_);
}

void Zvuki::GAME_MUSIC() {
    std::int32_t slot = PhisicConstants::CURRENT_LEVEL;
    if (slot < 1 || slot > PhisicConstants::SLOTS)
        return;
    // Two steps lead from slot to track: slot 2 holds class 11, whose entry MUSIC_ARRAY[10] is 1,
    // so "track_01" plays. Slots 5 and 6 hold classes 3 and 18, both with track 3, so going from
    // one to the other doesn't interrupt the music.
    std::int32_t cls = PhisicConstants::LEVEL_ARRAY[static_cast<std::size_t>(slot - 1)];
    requestMusic(PhisicConstants::MUSIC_ARRAY[static_cast<std::size_t>(cls - 1)]);
}

void Zvuki::STOP_MUSIC() {
    soundCh->stop();
    // Forgets the track; otherwise the next request for the same one would count as already
    // playing and leave silence.
    nomer_ = -2;
}

// The volume returns to 1 whatever SOUND says, and the track number to its value before any music.
void Zvuki::resetForTests() {
    soundCh = std::make_shared<engine::SoundChannel>();
    soundCh2 = std::make_shared<engine::SoundChannel>();
    soundCh3 = std::make_shared<engine::SoundChannel>();
    nomer_ = -3;
    meltfVolume_ = 1;
}

}  // namespace game

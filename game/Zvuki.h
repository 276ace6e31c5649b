#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/SoundChannel.h"

namespace game {

// The game's sound service: music on one channel, a looping level sound on
// channel 2, a one-at-a-time level sound on channel 3, and one-shot effects, each
// picked by number. A number outside its table plays nothing and leaves every
// channel as it was.
class Zvuki {
public:
    // Which numbering a sound number belongs to.
    enum class Table { Promo, Qz3, Music, DopCh, Ch3 };

    static void PLAY_PROMO(std::int32_t n);
    static void PLAY_QZ3(std::int32_t n);
    static void GAME_DOP_CH(std::int32_t n);
    static void STOP_GAME_DOP_CH();
    static void DOP_CH_3(std::int32_t n);
    static void STOP_3();
    static void CHANGE_SOUND();
    static void STOP_M();
    static void MAIN_MENU_MUSIC();
    static void GAME_MUSIC();
    static void STOP_MUSIC();

    // The library symbol of number n in a table, or nothing when n is not in it.
    static std::optional<std::string_view> symbolOf(Table table, std::int32_t n);
    // Every symbol of every table, for checking the sound table in assets/.
    static std::vector<std::string_view> allSymbols();

    // The music track on the music channel: -3 before any, -2 after STOP_MUSIC.
    static std::int32_t nomer() { return nomer_; }
    // The shared volume of the three channels (0 or 1).
    static double sharedVolume() { return meltfVolume_; }

    // The three channels (idle ones before their first sound).
    static std::shared_ptr<const engine::SoundChannel> musicChannel() { return soundCh; }
    static std::shared_ptr<const engine::SoundChannel> loopChannel() { return soundCh2; }
    static std::shared_ptr<const engine::SoundChannel> levelChannel() { return soundCh3; }

    static void resetForTests();

private:
    static void requestMusic(std::int32_t track);
    static void applyVolume();
    static std::shared_ptr<engine::SoundChannel> start(std::string_view symbol, int loops,
                                                       double volume);

    static inline std::shared_ptr<engine::SoundChannel> soundCh =
        std::make_shared<engine::SoundChannel>();
    static inline std::shared_ptr<engine::SoundChannel> soundCh2 =
        std::make_shared<engine::SoundChannel>();
    static inline std::shared_ptr<engine::SoundChannel> soundCh3 =
        std::make_shared<engine::SoundChannel>();

    static inline std::int32_t nomer_ = -3;
    static inline double meltfVolume_ = 1;
};

}  // namespace game

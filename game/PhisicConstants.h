#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class MovieClip;
}

namespace game {

// The game's shared state and its small rules. Never instantiated: every class of
// the game reads and writes these fields directly.
//
// A slot (1 to 20) is what the player sees; LEVEL_ARRAY[slot - 1] gives the class
// number n (1 to 20) of the level class Level6(50+n).
class PhisicConstants {
public:
    static constexpr int SLOTS = 20;
    static constexpr int LOSS_SLOTS = 19;  // slot 20 has no loss mark
    static constexpr int LANGUAGES = 16;

    // --- score services --------------------------------------------------------
    static inline std::string GOOGLE_HI;
    static inline std::string APPLE_HI;

    // --- progress and the level run -------------------------------------------
    static inline std::int32_t OPENED_LEVELS = 1;  // saved; 1 to 19
    static inline std::int32_t CURRENT_LEVEL = 0;  // 0 while the title is up
    static constexpr std::array<std::int32_t, SLOTS> LEVEL_ARRAY = {
        1, 11, 4, 10, 3, 18, 6, 13, 15, 19, 9, 16, 17, 14, 8, 5, 7, 2, 20, 12};
    // Music number by class number; 701 is class 1's own track.
    static constexpr std::array<std::int32_t, SLOTS> MUSIC_ARRAY = {701, 2, 3, 4, 5, 1, 2, 3, 4, 5,
                                                                    1,   2, 3, 4, 5, 1, 2, 3, 4, 5};
    static inline std::array<std::int32_t, SLOTS> HI_SCORES{};  // saved; 0 = never won
    static inline std::int32_t LEVEL_TIME = 0;                  // frames, at most 6000
    static inline std::int32_t LEVEL_CLICKS = 0;
    static inline std::int32_t LEVEL_SCORE = 0;
    static inline std::int32_t SUM_SCORES = 0;
    static inline bool FIRST_SCORE = true;
    static constexpr std::int32_t SUPER_SCORE = 175000;
    static inline bool HINTS_BOO = false;

    // --- switches and screens --------------------------------------------------
    static inline bool SOUND = true;  // not saved: every start begins with sound on
    static inline bool GOTOMAIN = false;
    static constexpr std::int32_t FADES_TIME = 10;
    static inline bool APPLE_SUB_ALLOW = true;
    static inline std::int32_t LANGUAGE_GAME = 0;  // saved; 0 to 15
    static inline bool IS_IOS = false;
    static inline std::int32_t RAZRESHENIE_EKRANA = 1;  // screen-shape class 1 to 6
    static inline std::int32_t ANDROID_BACK = 0;
    static inline bool GOOGLE_START_GAME_POKAZ = true;  // saved
    static inline bool ZVUK_KLIKA = true;

    // --- loss marks ------------------------------------------------------------
    static inline bool LOOSE_EVERY_LEVEL = false;                      // saved
    static inline std::array<std::int32_t, LOSS_SLOTS> LOOSE_LEVEL{};  // saved; 0 or 1
    static inline std::int32_t LOST10Times = 0;
    static inline std::int32_t FIRST_ZAPUSK_IGRY = 0;  // saved, carried only

    // --- rules -----------------------------------------------------------------
    // false: the release leaderboard ids; true: the test pair.
    static void TEST_OR_FINAL(bool test);

    // SUM_SCORES and HI_SCORES from scores[offset .. offset + 19]; an entry past the
    // end of the list counts as 0.
    static void CHANGE_ALL_LEVEL_SCORES(const std::vector<std::int32_t>& scores,
                                        std::int32_t offset);
    static void RESET_HI_SCORES();
    // LEVEL_SCORE := 1000 + floor(300 r) + max(0, 6200 - LEVEL_TIME)
    //               + max(0, 3200 - 200 LEVEL_CLICKS), r from the loop's random source.
    static void CALCULATE_LEVEL_SCORE();
    // Keeps LEVEL_SCORE as the current slot's best when it beats it.
    static void CHANGE_SUM_AFTER_LEVEL();
    static void REAL_CHANGE_SUM();

    // Screen-shape class from the full-screen size; a zero side changes nothing.
    static void CHANGE_DIMENSIONS_IN_GAME(double width, double height);
    // The class of a ratio r = floor(100 * long side / short side).
    static std::int32_t shapeClassOfRatio(double r);

    // The language index of a system language code (first start only).
    static void LANG_PRESTART(std::string_view code);

    // A language clip shows frame LANGUAGE_GAME + 1; a platform clip shows its
    // Android frame 2 on Android and stays as it is on iOS.
    static void СHANGE_LANG(engine::MovieClip& clip);
    static void CHANGE_IF_ANDROID(engine::MovieClip& clip);
    // Every button's press animation: the clip plays from the frame.
    static void goTOOOO(engine::MovieClip& clip, std::int32_t frame);

    // Links through the system's link opener: the series' two social pages, and
    // one link of a pair by platform (the iOS link on iOS).
    static void CLICK_FACEBOOK();
    static void CLICK_TWITTER();
    static void SSSYLKA(const std::string& iosLink, const std::string& androidLink);

    // Loss marks: all 19 set turns LOOSE_EVERY_LEVEL on. The first also sends the
    // milestone "LoseEveryLevel"; the start-up test sends nothing.
    static void TEST_LOOSE_EVERYTHING();
    static void TEST_LOOSE_PRESTART();

    // The play target of the title's Play button: never the extra slot 20.
    static std::int32_t PRESTART_TEST_IN_MAIN();

    static void resetForTests();

private:
    static bool allSlotsLost();

    static constexpr std::array<const char*, LANGUAGES> LANG_ARR = {
        "en", "nl", "fr", "de", "es", "pt", "it",    "sv",
        "id", "pl", "tr", "ru", "ja", "ko", "zh-CN", "zh-TW"};
};

}  // namespace game

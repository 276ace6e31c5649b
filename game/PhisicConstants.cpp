/*
 * Holds the rules that work on the game's class-wide state: scores and their sum, screen shape,
 * language, links and the record of lost levels. CALCULATE_LEVEL_SCORE must run before
 * CHANGE_SUM_AFTER_LEVEL, which compares LEVEL_SCORE with the stored best. SUM_SCORES is derived
 * from HI_SCORES, so code that writes the scores has to renew the sum.
 */
#include "game/PhisicConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/EventLoop.h"
#include "engine/LinkOpener.h"
#include "engine/MovieClip.h"
#include "game/AllReklama.h"
#include "game/All_Constants.h"

namespace game {

namespace {

// Sum of the best scores in 32-bit wrap-around arithmetic, so a damaged save slot
// with huge entries cannot cause undefined behaviour.
std::int32_t wrappingSum(const std::array<std::int32_t, PhisicConstants::SLOTS>& values) {
    std::uint32_t sum = 0;
    for (std::int32_t v : values)
        sum += static_cast<std::uint32_t>(v);
    return static_cast<std::int32_t>(sum);
}

}  // namespace

void PhisicConstants::TEST_OR_FINAL(bool test) {
    GOOGLE_HI = test ? All_Constants::TEST_GOOGLE_GAMES : All_Constants::FOR_INIT_GOOGLE_GAMES;
    APPLE_HI = test ? All_Constants::TEST_GAME_CENTER : All_Constants::FOR_INIT_GAME_CENTER;
}

void PhisicConstants::CHANGE_ALL_LEVEL_SCORES(const std::vector<std::int32_t>& scores,
                                              std::int32_t offset) {
    for (int i = 0; i < SLOTS; ++i) {
        // Widened first, so a large offset cannot overflow. With offset 2 and five scores, slots 0
        // to 2 take entries 2 to 4 and later slots become 0.
        std::int64_t at = static_cast<std::int64_t>(offset) + i;
        bool inside = at >= 0 && at < static_cast<std::int64_t>(scores.size());
        HI_SCORES[i] = inside ? scores[static_cast<std::size_t>(at)] : 0;
    }
    SUM_SCORES = wrappingSum(HI_SCORES);
}

void PhisicConstants::RESET_HI_SCORES() {
    HI_SCORES.fill(0);
    SUM_SCORES = 0;
}

void PhisicConstants::CALCULATE_LEVEL_SCORE() {
    double r = engine::randomUnit();
    // A draw of 0.5, LEVEL_TIME 1000 and 5 clicks give 1150 + 5200 + 2200 = 8550. The time bonus
    // runs out at 6200 and the click bonus at 16 clicks, so slow play never takes the score below
    // 1000.
    std::int64_t base = 1000 + static_cast<std::int64_t>(std::floor(300 * r));
    std::int64_t timeTerm = std::max<std::int64_t>(0, 6200 - static_cast<std::int64_t>(LEVEL_TIME));
    std::int64_t pressTerm =
        std::max<std::int64_t>(0, 3200 - 200 * static_cast<std::int64_t>(LEVEL_CLICKS));
    LEVEL_SCORE = static_cast<std::int32_t>(base + timeTerm + pressTerm);
}

void PhisicConstants::CHANGE_SUM_AFTER_LEVEL() {
    // Levels count from 1 and slots from 0; a number outside the table, such as 0, changes
    // nothing.
    if (CURRENT_LEVEL < 1 || CURRENT_LEVEL > SLOTS)
        return;
    std::int32_t& best = HI_SCORES[static_cast<std::size_t>(CURRENT_LEVEL - 1)];
    if (best < LEVEL_SCORE) {
        best = LEVEL_SCORE;
        REAL_CHANGE_SUM();
    }
}

void PhisicConstants::REAL_CHANGE_SUM() {
    SUM_SCORES = wrappingSum(HI_SCORES);
}

// CHANGE_DIMENSIONS_IN_GAME passes a whole number, and the bounds exclude their own values: 142
// gives 6, 148 to 158 give 2, 159 to 164 give 3, 165 to 174 give 4, 175 to 217 give 5 and the rest
// 1.
std::int32_t PhisicConstants::shapeClassOfRatio(double r) {
    if (r > 141 && r < 143)
        return 6;
    if (r > 147 && r < 159)
        return 2;
    if (r > 158 && r < 165)
        return 3;
    if (r > 164 && r < 175)
        return 4;
    if (r > 174 && r < 218)
        return 5;
    return 1;
}

void PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(double width, double height) {
    if (width == 0 || height == 0)
        return;
    // Longer side over shorter, in hundredths, so rotation does not matter: 1920 by 1080 gives
    // 177, class 5.
    double r = width > height ? std::floor(100 * width / height) : std::floor(100 * height / width);
    RAZRESHENIE_EKRANA = shapeClassOfRatio(r);
}

void PhisicConstants::LANG_PRESTART(std::string_view code) {
    for (int i = 0; i < LANGUAGES; ++i) {
        if (code == LANG_ARR[static_cast<std::size_t>(i)]) {
            LANGUAGE_GAME = i;
            return;
        }
    }
    // A plain "zh" not found in the table selects index 14; other unknown codes get index 0.
    LANGUAGE_GAME = code == "zh" ? 14 : 0;
}

// The first letter of this name is a Cyrillic С, so a call typed with a Latin C does not compile.
void PhisicConstants::СHANGE_LANG(engine::MovieClip& clip) {
    clip.gotoAndStop(LANGUAGE_GAME + 1);
}

void PhisicConstants::CHANGE_IF_ANDROID(engine::MovieClip& clip) {
    if (!IS_IOS)
        clip.gotoAndStop(2);
}

void PhisicConstants::goTOOOO(engine::MovieClip& clip, std::int32_t frame) {
    clip.gotoAndPlay(frame);
}

void PhisicConstants::CLICK_FACEBOOK() {
    engine::LinkOpener::require().open(All_Constants::FACEBOOK_LINK);
}

void PhisicConstants::CLICK_TWITTER() {
    engine::LinkOpener::require().open(All_Constants::TWITTER_LINK);
}

void PhisicConstants::SSSYLKA(const std::string& iosLink, const std::string& androidLink) {
    engine::LinkOpener::require().open(IS_IOS ? iosLink : androidLink);
}

// Compares a sum, so it relies on each mark being 0 or 1.
bool PhisicConstants::allSlotsLost() {
    std::int32_t sum = 0;
    for (std::int32_t mark : LOOSE_LEVEL)
        sum += mark;
    return sum == LOSS_SLOTS;
}

// Reports the milestone on each call while all slots are lost; TEST_LOOSE_PRESTART sets the same
// flag without reporting.
void PhisicConstants::TEST_LOOSE_EVERYTHING() {
    if (!allSlotsLost())
        return;
    LOOSE_EVERY_LEVEL = true;
    AllReklama::OTHER_EVENTS("LoseEveryLevel");
}

void PhisicConstants::TEST_LOOSE_PRESTART() {
    if (allSlotsLost())
        LOOSE_EVERY_LEVEL = true;
}

std::int32_t PhisicConstants::PRESTART_TEST_IN_MAIN() {
    return std::min(OPENED_LEVELS, 19);
}

void PhisicConstants::resetForTests() {
    GOOGLE_HI.clear();
    APPLE_HI.clear();
    OPENED_LEVELS = 1;
    CURRENT_LEVEL = 0;
    HI_SCORES.fill(0);
    LEVEL_TIME = 0;
    LEVEL_CLICKS = 0;
    LEVEL_SCORE = 0;
    SUM_SCORES = 0;
    FIRST_SCORE = true;
    HINTS_BOO = false;
    SOUND = true;
    GOTOMAIN = false;
    APPLE_SUB_ALLOW = true;
    LANGUAGE_GAME = 0;
    IS_IOS = false;
    RAZRESHENIE_EKRANA = 1;
    ANDROID_BACK = 0;
    GOOGLE_START_GAME_POKAZ = true;
    ZVUK_KLIKA = true;
    LOOSE_EVERY_LEVEL = false;
    LOOSE_LEVEL.fill(0);
    LOST10Times = 0;
    FIRST_ZAPUSK_IGRY = 0;
}

}  // namespace game

/*
 * Turns a class number into a new level through a table of function pointers. Lookups and
 * replacements work on one shared table, so a maker put in by set serves later calls until it is
 * replaced or the table is reset.
 */
#include "game/levels/LevelFactory.h"

#include <array>

#include "game/levels/Level651.h"
#include "game/levels/Level652.h"
#include "game/levels/Level653.h"
#include "game/levels/Level654.h"
#include "game/levels/Level655.h"
#include "game/levels/Level656.h"
#include "game/levels/Level657.h"
#include "game/levels/Level658.h"
#include "game/levels/Level659.h"
#include "game/levels/Level660.h"
#include "game/levels/Level661.h"
#include "game/levels/Level662.h"
#include "game/levels/Level663.h"
#include "game/levels/Level664.h"
#include "game/levels/Level665.h"
#include "game/levels/Level666.h"
#include "game/levels/Level667.h"
#include "game/levels/Level668.h"
#include "game/levels/Level669.h"
#include "game/levels/Level670.h"

namespace game::levels {

namespace {

// A constructor has no address to store, so this wraps each one in a function of the Maker type.
template <class L>
std::shared_ptr<AllLevels> makeLevel(std::shared_ptr<engine::DisplayObjectContainer> layer) {
    return std::make_shared<L>(std::move(layer));
}

using Table = std::array<LevelFactory::Maker, LevelFactory::CLASSES>;

// Class number n at index n - 1.
Table shipped() {
    // The braces set each entry to null first, so a number left without a line below reads as
    // having no maker.
    Table t{};
    t[0] = &makeLevel<Level651>;
    t[1] = &makeLevel<Level652>;
    t[2] = &makeLevel<Level653>;
    t[3] = &makeLevel<Level654>;
    t[4] = &makeLevel<Level655>;
    t[5] = &makeLevel<Level656>;
    t[6] = &makeLevel<Level657>;
    t[7] = &makeLevel<Level658>;
    t[8] = &makeLevel<Level659>;
    t[9] = &makeLevel<Level660>;
    t[10] = &makeLevel<Level661>;
    t[11] = &makeLevel<Level662>;
    t[12] = &makeLevel<Level663>;
    // Class number 14 lands here, at index 13.
    t[13] = &makeLevel<Level664>;
    t[14] = &makeLevel<Level665>;
    t[15] = &makeLevel<Level666>;
    t[16] = &makeLevel<Level667>;
    t[17] = &makeLevel<Level668>;
    t[18] = &makeLevel<Level669>;
    t[19] = &makeLevel<Level670>;
    return t;
}

Table& table() {
    // Built on first use, so it does not depend on the order in which other static objects are set
    // up.
    static Table t = shipped();
    return t;
}

bool inRange(std::int32_t n) {
    // Keeps the index n - 1 within 0 to 19: both 0 and 21 are refused.
    return n >= 1 && n <= LevelFactory::CLASSES;
}

}  // namespace

bool LevelFactory::has(std::int32_t classNumber) {
    // The range test has to come first, as it guards the index.
    return inRange(classNumber) && table()[classNumber - 1] != nullptr;
}

std::shared_ptr<AllLevels> LevelFactory::make(
    std::int32_t classNumber, std::shared_ptr<engine::DisplayObjectContainer> layer) {
    if (!has(classNumber))
        return nullptr;
    return table()[classNumber - 1](std::move(layer));
}

void LevelFactory::set(std::int32_t classNumber, Maker maker) {
    // A number out of range is ignored without a report.
    if (inRange(classNumber))
        table()[classNumber - 1] = maker;
}

void LevelFactory::resetForTests() {
    // Drops the changes made through set; levels already made are not touched.
    table() = shipped();
}

}  // namespace game::levels

#include "game/levels/LevelFactory.h"

#include <array>

#include "game/levels/Level651.h"

namespace game::levels {

namespace {

template <class L>
std::shared_ptr<AllLevels> makeLevel(std::shared_ptr<engine::DisplayObjectContainer> layer) {
    return std::make_shared<L>(std::move(layer));
}

using Table = std::array<LevelFactory::Maker, LevelFactory::CLASSES>;

// Class number n at index n - 1; a new level class adds its line here.
Table shipped() {
    Table t{};
    t[0] = &makeLevel<Level651>;
    return t;
}

Table& table() {
    static Table t = shipped();
    return t;
}

bool inRange(std::int32_t n) {
    return n >= 1 && n <= LevelFactory::CLASSES;
}

}  // namespace

bool LevelFactory::has(std::int32_t classNumber) {
    return inRange(classNumber) && table()[classNumber - 1] != nullptr;
}

std::shared_ptr<AllLevels> LevelFactory::make(
    std::int32_t classNumber, std::shared_ptr<engine::DisplayObjectContainer> layer) {
    if (!has(classNumber))
        return nullptr;
    return table()[classNumber - 1](std::move(layer));
}

void LevelFactory::set(std::int32_t classNumber, Maker maker) {
    if (inRange(classNumber))
        table()[classNumber - 1] = maker;
}

void LevelFactory::resetForTests() {
    table() = shipped();
}

}  // namespace game::levels

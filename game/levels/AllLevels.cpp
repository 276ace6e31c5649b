/*
 * Runs the machinery the levels are built on: a counter, `otchet`, that a frame handler advances
 * and passes to the level's atCount. A press handler starts a phase by setting the counter, and a
 * matching atCount case ends it by returning it to 0 or dispatching the outcome. Hints depend on
 * the shared HINTS_BOO flag, which is not the level's own.
 */
#include "game/levels/AllLevels.h"

#include <utility>

#include "engine/Library.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"

namespace game::levels {

AllLevels::AllLevels(std::shared_ptr<engine::DisplayObjectContainer> layer,
                     const std::string& symbol)
    : _parent(std::move(layer)) {
    _sprite = engine::Library::require().create(symbol);
    _parent->addChild(_sprite);
}

AllLevels::~AllLevels() {
    // A level dropped without destroy() must not leave a handler behind that
    // points at it.
    handlers_.removeAll();
    if (_sprite)
        STOP_RENDER();
}

// The owner has to call this: the destructor cannot reach a level's own cleanUpBeforeRemoving, so
// that clean-up runs only from here.
void AllLevels::destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    cleanUpBeforeRemoving();
    // Whatever the level's own clean-up left, nothing of it may run again.
    handlers_.removeAll();
    dropPicture();
}

void AllLevels::dropPicture() {
    if (!_sprite)
        return;
    STOP_RENDER();
    if (_sprite->parent() == _parent.get())
        _parent->removeChild(_sprite.get());
    _sprite.reset();
}

void AllLevels::START_HINT() {
    HINTS_FUNCITON(HINT, HINT, 1);
}

// The frame is changed before HINTS_OVER touches the flag; in the other order mode 2 would clear
// it and leave the hint on screen. Hint 0 is frame 2, and -1 gives frame 1.
void AllLevels::HINTS_FUNCITON(std::int32_t show, std::int32_t next, std::int32_t mode) {
    if (PhisicConstants::HINTS_BOO && _sprite)
        _sprite->child<engine::MovieClip>("hint")->gotoAndStop(show + 2);
    HINT = next;
    HINTS_OVER(mode);
}

void AllLevels::HINTS_OVER(std::int32_t mode) {
    if (mode == 2 && PhisicConstants::HINTS_BOO)
        PhisicConstants::HINTS_BOO = false;
    if (mode == 3 && !PhisicConstants::HINTS_BOO)
        PhisicConstants::HINTS_BOO = true;
}

void AllLevels::render1(engine::Event&) {
    if (otchet == 0)
        return;
    // Counts before calling, so a phase set to 100 first reaches atCount as 101.
    otchet += 1;
    atCount(otchet);
}

void AllLevels::START_RENDER() {
    if (!destroyed_)
        _sprite->addEventListener(engine::Event::ENTER_FRAME, this, &AllLevels::render1);
}

void AllLevels::STOP_RENDER() {
    _sprite->removeEventListener(engine::Event::ENTER_FRAME, this, &AllLevels::render1);
}

void AllLevels::DEL_LIS() {
    handlers_.removeAll();
}

void AllLevels::KADR(int frame) {
    _sprite->gotoAndStop(frame);
}

void AllLevels::OUTCOME_STEP(int frame, std::int32_t sound, std::int32_t phase) {
    DEL_LIS();
    LOCK_HINT();
    KADR(frame);
    Zvuki::PLAY_QZ3(sound);
    otchet = phase;
}

// render1 goes first, because a listener may destroy the level during the dispatch and _sprite
// would then be null.
void AllLevels::END_LEVEL(const char* type) {
    STOP_RENDER();
    dispatchEvent(AllEvents(type));
}

void AllLevels::dispatchAch() {
    dispatchEvent(AllEvents(AllEvents::ACH_IN_LEVEL));
}

void AllLevels::CLEAN_UP(std::initializer_list<void (*)()> channelStops) {
    DEL_LIS();
    for (auto stop : channelStops)
        stop();
    dropPicture();
}

engine::DisplayObject& AllLevels::instance(std::string_view name) const {
    return *_sprite->child<engine::DisplayObject>(name);
}

}  // namespace game::levels

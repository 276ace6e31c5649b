#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/DisplayObjectContainer.h"
#include "engine/EventDispatcher.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "game/HandlerSet.h"

namespace game::levels {

// What every level shares: its picture on the layer it is given, the counter of
// its timed phases stepped by render1, the hint steps, and the bookkeeping of its
// handlers so that DEL_LIS and the clean-up take off exactly what it registered.
//
// A level only shows its picture, reacts to presses and dispatches "Win", "Loose"
// or "AchInLevel" (AllEvents); it knows nothing of slots, scores or menus.
class AllLevels : public engine::EventDispatcher {
public:
    ~AllLevels() override;

    // Tears the level down; afterwards none of its handlers runs again.
    void destroy();
    // Shows the hint of the current step (the in-level menu has locked the button).
    void START_HINT();

    // The picture, for whoever shows the level; null once destroyed.
    const std::shared_ptr<engine::MovieClip>& picture() const { return _sprite; }

protected:
    // Adds a new instance of the picture symbol on top of the layer.
    AllLevels(std::shared_ptr<engine::DisplayObjectContainer> layer, const std::string& symbol);

    virtual void cleanUpBeforeRemoving() {}

    // show: the hint frame to show (-1 none) while a hint is up; next: the step a
    // later hint shows; mode 2 re-arms the hint button, 3 locks it for good, 1 leaves it.
    void HINTS_FUNCITON(std::int32_t show, std::int32_t next, std::int32_t mode);
    void HINTS_OVER(std::int32_t mode);

    // --- the timed phases ---------------------------------------------------------
    // The per-frame handler: idle while otchet is 0, otherwise counts and lets the
    // level act on the new value.
    void render1(engine::Event&);
    // The level's own table of counter values.
    virtual void atCount(std::int32_t value) = 0;
    void START_RENDER();
    void STOP_RENDER();
    bool idle() const { return otchet == 0; }

    // --- input --------------------------------------------------------------------
    // A press handler on a named instance of the picture.
    template <class L, class E>
    void onInstance(std::string_view name, void (L::*fn)(E&)) {
        handlers_.add(instance(name), engine::MouseEvent::MOUSE_DOWN, self<L>(), fn);
    }
    template <class L, class E>
    void offInstance(std::string_view name, void (L::*fn)(E&)) {
        handlers_.remove(instance(name), engine::MouseEvent::MOUSE_DOWN, self<L>(), fn);
    }
    // A press, release or move handler on the layer.
    template <class L, class E>
    void onLayer(const char* type, void (L::*fn)(E&)) {
        handlers_.add(*_parent, type, self<L>(), fn);
    }
    template <class L, class E>
    void offLayer(const char* type, void (L::*fn)(E&)) {
        handlers_.remove(*_parent, type, self<L>(), fn);
    }
    // Takes off every press, release and move handler the level registered.
    void DEL_LIS();

    // Drags from a press coordinate: strictly more than 100 pixels one way.
    static bool draggedDown(const engine::MouseEvent& e, double startY) {
        return e.stageY() > startY + DRAG_PIXELS;
    }
    static bool draggedUp(const engine::MouseEvent& e, double startY) {
        return e.stageY() + DRAG_PIXELS < startY;
    }
    static bool draggedRight(const engine::MouseEvent& e, double startX) {
        return e.stageX() > startX + DRAG_PIXELS;
    }

    // --- steps ---------------------------------------------------------------------
    // The picture to a frame, stopped there.
    void KADR(int frame);
    // A solved step: a shown hint goes, the next hint is `nextHint`, the button works again.
    void SOLVED(std::int32_t nextHint) { HINTS_FUNCITON(-1, nextHint, 2); }
    // The outcome is certain: a shown hint goes and no other can be asked for.
    void LOCK_HINT() { HINTS_FUNCITON(-1, -1, 3); }
    // The shape of a loss step and of the closing laugh: handlers off, hint locked,
    // the frame, the one-shot, and the phase whose end dispatches the outcome.
    void OUTCOME_STEP(int frame, std::int32_t sound, std::int32_t phase);
    // Ends the level: render1 off, then the event (AllEvents::WIN or LOOSE).
    void END_LEVEL(const char* type);
    void dispatchAch();
    // The clean-up every level runs: DEL_LIS, the channel stops given (in that
    // order), render1 off, the picture off the layer and dropped.
    void CLEAN_UP(std::initializer_list<void (*)()> channelStops = {});

    engine::DisplayObject& instance(std::string_view name) const;

    static constexpr double DRAG_PIXELS = 100;

    std::shared_ptr<engine::MovieClip> _sprite;
    std::int32_t otchet = 0;
    std::int32_t SOST = 0;
    std::int32_t r1 = 0;
    std::int32_t HINT = 0;

private:
    // render1 off, the picture off the layer and dropped.
    void dropPicture();

    template <class L>
    L* self() {
        return static_cast<L*>(this);
    }

    std::shared_ptr<engine::DisplayObjectContainer> _parent;
    HandlerSet handlers_;
    bool destroyed_ = false;
};

}  // namespace game::levels

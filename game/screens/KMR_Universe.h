#pragma once

#include <cstdint>
#include <memory>

#include "engine/DisplayObjectContainer.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "game/HandlerSet.h"

namespace game::screens {

// The overlay of the series' fifteen other games, one store button each, made
// anew each time it opens. It fades in by itself; its back button fades it out
// and then sends "SmenaGrafiki", after which its owner calls DESTROY().
class KMR_Universe : public engine::EventDispatcher {
public:
    static constexpr int STORE_BUTTONS = 15;

    explicit KMR_Universe(std::shared_ptr<engine::DisplayObjectContainer> layer);
    ~KMR_Universe() override;

    // Takes the overlay, its cover and its handlers away, in any state.
    void DESTROY();

    const std::shared_ptr<engine::MovieClip>& overlayClip() const { return _mc; }
    const std::shared_ptr<engine::MovieClip>& fadeCover() const { return fades; }
    std::int32_t counter() const { return otchet; }

private:
    void render(engine::Event&);
    void clickStore(engine::MouseEvent&);
    void clickReturn(engine::MouseEvent&);
    void buttonsLive();
    void addCover(const char* symbol);
    void removeCover();

    std::shared_ptr<engine::DisplayObjectContainer> _parent;
    std::shared_ptr<engine::MovieClip> _mc;
    std::shared_ptr<engine::MovieClip> fades;
    std::int32_t otchet = 0;
    HandlerSet frame_;
    HandlerSet buttons_;
};

}  // namespace game::screens

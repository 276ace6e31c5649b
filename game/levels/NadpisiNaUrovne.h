#pragma once

#include <cstdint>
#include <memory>

#include "engine/DisplayObjectContainer.h"
#include "engine/EventDispatcher.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "game/HandlerSet.h"

namespace game::levels {

// The strip of controls over every level (sound switch, slot number, back to the
// menu, hint) and the two fades of a level: 10 frames in when it starts, 15 frames
// out, ending with "RestartLevel", whichever way it is left. It reports by
// AllEvents: "StartHint", "GoTomenu", "RestartLevel".
class NadpisiNaUrovne : public engine::EventDispatcher {
public:
    explicit NadpisiNaUrovne(std::shared_ptr<engine::DisplayObjectContainer> layer);
    ~NadpisiNaUrovne() override;

    // Builds the menu for the level about to start, with its opening fade.
    void VOSSTANOVLENIE_MENU();
    void HINTS_KADR();
    void SMENA_KADRA(std::int32_t frame);
    // The closing fade: 15 frames, then "RestartLevel".
    void ZATEM_IN_PROMEZ();
    void destroy();

    // What is on screen, for whoever inspects it; null when not built.
    const std::shared_ptr<engine::MovieClip>& menuClip() const { return menu; }
    const std::shared_ptr<engine::MovieClip>& fadeCover() const { return _fades; }

    static constexpr std::int32_t CLOSING_FRAMES = 15;
    static constexpr int HINT_BUTTON_FRAME = 4;

private:
    void renderOut(engine::Event&);
    void renderZatem(engine::Event&);
    void clickSound(engine::MouseEvent&);
    void clickMain(engine::MouseEvent&);
    void clickHint(engine::MouseEvent&);
    // The cover in _fades off the layer and both fade handlers stopped.
    void endFade();
    void startFade(const char* symbol, std::int32_t frames,
                   void (NadpisiNaUrovne::*step)(engine::Event&));
    engine::MovieClip& button(const char* name) const;

    std::shared_ptr<engine::DisplayObjectContainer> _parent;
    std::shared_ptr<engine::MovieClip> menu;
    std::shared_ptr<engine::MovieClip> _fades;
    std::int32_t _fade_int = 0;
    HandlerSet buttons_;
    HandlerSet frames_;
};

}  // namespace game::levels

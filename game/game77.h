#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "engine/KeyboardEvent.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "engine/Sprite.h"
#include "engine/StorageSlot.h"
#include "engine/StorageValue.h"

namespace engine {
class Library;
}

namespace game {

namespace levels {
class AllLevels;
class NadpisiNaUrovne;
}  // namespace levels
namespace screens {
class ALLScores;
class KMR_Universe;
class MainMenu;
class PromezMenu;
}  // namespace screens

// The document class: the root clip of the game and the owner of everything in
// it. Its first three children are its layers (1: splash, menus and the level
// picture; 2: the in-level menu and the between screen; 3: the confirm dialog and
// the series overlay). It shows the splash until consent, runs the menu step, the
// level run and its results, keeps the save slot and routes the Android back key.
class game77 : public engine::MovieClip {
public:
    static constexpr const char* SLOT_NAME = "KMR_QZ3_01";
    static constexpr std::int32_t FRAME_RATE = 50;
    static constexpr std::int32_t SPLASH_FRAMES = 100;
    static constexpr std::int32_t DIALOG_CLOSE_FRAMES = 10;
    static constexpr std::int32_t CLOCK_LIMIT = 6000;
    // The save slot's "info" list: its length, and a new slot's (slots 1..1 open,
    // language 0; the reserved positions 2, 3 and 7 take fixed values).
    static constexpr std::size_t INFO_SIZE = 8;
    static engine::StorageValue::List newSlotInfo();

    // Binds every clip class of the game to its symbol; create() runs it first.
    static void registerClips(engine::Library& library);

    // Makes the game on the current runtime's stage (it adds itself on top) and
    // runs its start-up: the splash is up when this returns.
    static std::shared_ptr<game77> create();

    game77();
    ~game77() override;

    // --- read access for the runner and tests ------------------------------------
    const std::shared_ptr<engine::Sprite>& layer(int n) const;
    bool isIOS() const { return IOS_BOO; }
    bool firstTime() const { return FIRST_TIME; }
    bool menuUp() const { return _main_BOO_for_submit; }
    const std::shared_ptr<engine::MovieClip>& splash() const { return BROX_LOGO; }
    std::int32_t splashCounter() const { return BROX_INT; }
    const std::shared_ptr<engine::MovieClip>& dialog() const { return NAGA; }
    const std::shared_ptr<screens::MainMenu>& mainMenu() const { return _MainMenu; }
    const std::shared_ptr<levels::AllLevels>& level() const { return _LEVEL; }
    const std::shared_ptr<levels::NadpisiNaUrovne>& gameMenu() const { return _gameMenu; }
    const std::shared_ptr<screens::PromezMenu>& promezMenu() const { return _promezMenu; }
    const std::shared_ptr<screens::KMR_Universe>& universe() const { return _kmrUniverse; }
    const std::shared_ptr<screens::ALLScores>& allScores() const { return _allScores; }

private:
    // Where a level run stands (none outside a level).
    enum class Run { None, Playing, Result, Closing };

    void start();

    // --- start-up and lifecycle ---------------------------------------------------
    void renderAcceptStatus(engine::Event&);
    void LOGO_GRONDA();
    void renderBrox(engine::Event&);
    void Menu();
    void renderZAPROS(engine::Event&);
    void REG_IN_GOOGLE_STATS();
    void sohrVyhod(engine::Event&);
    void singOUT(engine::Event&);
    void UDALENIE_MENU();
    void deactivateAll(engine::Event&);
    void activateALL(engine::Event&);

    // --- save slot -----------------------------------------------------------------
    void readSlot();
    void SOHRANENIE();

    // --- level run -----------------------------------------------------------------
    void VyborUrovnia(engine::Event&);
    // False when the class of CURRENT_LEVEL is not built: nothing is started.
    bool START_LEVEL();
    void renderTime(engine::Event&);
    void clickerCount(engine::MouseEvent&);
    void takeAchInLevel(engine::Event&);
    void startHint(engine::Event&);
    void gotoMenu(engine::Event&);
    // The step "above 19 becomes 1" of leaving slot 20, once it was played.
    void leaveTheExtraLevel() const;
    void winLevel(engine::Event&);
    void looseLevel(engine::Event&);
    void startPromez(bool win);
    void ADD_PROMEZ_LISTENERS();
    void nextInProm(engine::Event&);
    void restInProm(engine::Event&);
    void PEREHOD();
    void restartingAll(engine::Event&);
    void OCHISTKA();
    void DEL_PROMEZ_LISTENERS();
    void DEL_LEVEL_LISTENERS();
    void stopClock();
    std::int32_t levelClass() const;
    // Whether the level of CURRENT_LEVEL is in this build (traced when not).
    bool levelAvailable() const;

    // --- dialogs, overlay, score requests, back key --------------------------------
    void ClearData(engine::Event&);
    void OBNULENIE_SCREEN(int frame);
    void clickYES(engine::MouseEvent&);
    void clickNO(engine::MouseEvent&);
    void removeDialogButtons();
    void renderNagaEnd(engine::Event&);
    void DEL_NAGA();
    void gotoUniverse(engine::Event&);
    void START_UNIVERSE();
    void endUniverse(engine::Event&);
    // Whether presses reach layers 1 and 2 (not while the overlay exists).
    void screensBeneathHear(bool hear);
    void submitScore(engine::Event&);
    void ShowAchiev(engine::Event&);
    void ADD_ALLSCORES_LISTENERS();
    void REMOVE_ALLSOCRES_LISTENERS();
    void SUCCESS_ANIMATION(engine::Event&);
    void FAIL_ANIMATION(engine::Event&);
    void SAVING(engine::Event&);
    void keydown(engine::KeyboardEvent&);
    // Gives the overlay back its state if a screen beneath it has set its own.
    void holdOverlayBackState();
    // The back-key action of the current state, when its screen is the one up.
    void backAction();
    // The back-key state of the screen shown once the dialog or overlay is gone.
    std::int32_t shownScreenBackState() const;
    bool betweenScreenUp() const;
    engine::MovieClip& dialogButton(const char* name) const;

    std::shared_ptr<screens::MainMenu> _MainMenu;
    std::shared_ptr<levels::AllLevels> _LEVEL;
    std::shared_ptr<levels::NadpisiNaUrovne> _gameMenu;
    std::shared_ptr<screens::PromezMenu> _promezMenu;
    std::shared_ptr<screens::KMR_Universe> _kmrUniverse;
    std::shared_ptr<engine::Sprite> _camera;
    std::shared_ptr<engine::Sprite> _camera2;
    std::shared_ptr<engine::Sprite> _camera3;
    std::shared_ptr<engine::MovieClip> NAGA;
    std::int32_t naga_int = 0;
    bool nagaAnswered_ = false;  // Yes or No taken; the dialog is on its way out
    bool IOS_BOO = false;
    bool FIRST_TIME = false;
    bool _main_BOO_for_submit = false;
    std::shared_ptr<screens::ALLScores> _allScores;
    bool KWOT_TEST = false;
    std::shared_ptr<engine::MovieClip> BROX_LOGO;
    std::int32_t BROX_INT = SPLASH_FRAMES;
    std::shared_ptr<engine::StorageSlot> polschetchik;
    engine::StorageValue::List _info;
    engine::StorageValue::List _scores;
    Run run_ = Run::None;
    // The slot of the level last started (0 before any).
    std::int32_t playedSlot_ = 0;
    // Where start() registered its stage and key listeners, so the destructor
    // removes them there, whichever runtime is current by then.
    std::weak_ptr<engine::EventDispatcher> listenedStage_;
    std::weak_ptr<engine::EventDispatcher> listenedApplication_;
};

}  // namespace game

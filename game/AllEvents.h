#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace game {

// The game's one event: screens, levels and the score service tell game77 what
// happened by its type text alone; whatever else the receiver needs it reads from
// PhisicConstants.
class AllEvents : public engine::Event {
public:
    static constexpr const char* VYBOR_UROVNIA = "VyborUrovnia";
    static constexpr const char* WIN = "Win";
    static constexpr const char* LOOSE = "Loose";
    static constexpr const char* ACH_IN_LEVEL = "AchInLevel";
    static constexpr const char* START_HINT = "StartHint";
    // Lower-case m: listeners must use this constant, not a retyped text.
    static constexpr const char* GO_TO_MENU = "GoTomenu";
    static constexpr const char* RESTART_LEVEL = "RestartLevel";
    static constexpr const char* NEXT_LEVEL = "NextLevel";
    static constexpr const char* SUBMIT_SCORE = "SubmitScore";
    static constexpr const char* SHOW_ACHIEVEMENTS = "ShowAchievements";
    static constexpr const char* START_SUCCESS_ANIMATION = "StartSuccessAnimation";
    static constexpr const char* START_FAIL_ANIMATION = "StartFailAnimation";
    static constexpr const char* CLEAR = "Clear";
    static constexpr const char* GOTOCOMICS = "GoToComics";
    static constexpr const char* SMENA_GRAFIKI = "SmenaGrafiki";
    static constexpr const char* SAVING_FUNCTION = "SavingFunction";
    static constexpr const char* BEZ_PROMEZ = "BezPromez";
    static constexpr const char* SIGN_OUT_GOOGLE_STATS = "SignOutGoogleStats";

    // Every type above: the game dispatches no other.
    static const std::vector<std::string>& types();

    explicit AllEvents(std::string type, bool bubbles = false, bool cancelable = false)
        : engine::Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<engine::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace game

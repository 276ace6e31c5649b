#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DisplayObjectContainer.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "game/HandlerSet.h"

namespace game::screens {

// The title screen and the level select: the two screens of the one menu object,
// of which at most one is shown, on the layer given. Play, a level choice and the
// settings that need saving are reported by AllEvents ("VyborUrovnia",
// "SavingFunction", "SubmitScore", "ShowAchievements", "GoToComics", "Clear");
// sound, language, links, privacy settings and ids are handled here.
class MainMenu : public engine::EventDispatcher {
public:
    explicit MainMenu(std::shared_ptr<engine::DisplayObjectContainer> layer);
    ~MainMenu() override;

    // --- title ------------------------------------------------------------------
    void MAIN_SCREEN();
    void REAL_START_NEW_GAME();
    // Close the language panel, and open or close the credits; the back key calls
    // them too, so each does nothing unless the title and its panel are up.
    void clickEndLang(engine::MouseEvent& event);
    void clickCredits(engine::MouseEvent& event);

    // --- level select -----------------------------------------------------------
    // Builds the select on the page of slot n.
    void SELECT_LEVEL_MENU(std::int32_t n);
    void clickRetMain(engine::MouseEvent& event);
    // OPENED_LEVELS := n, and the page shown is drawn again.
    void REAL_CLEAR_DATA(std::int32_t n);
    // The achievements button answers again.
    void CHANGE_ACH_CAN();
    bool IS_SELECT_MENU() const { return select != nullptr; }

    // Takes down the screen shown with its cover and handlers; a second call does nothing.
    void destroy();

    // True while the title is the screen shown; kept until the next screen is built.
    bool IS_MAIN_SCREEN = false;

    // Read access for the document class and tests.
    const std::shared_ptr<engine::MovieClip>& titleClip() const { return table; }
    const std::shared_ptr<engine::MovieClip>& selectClip() const { return select; }
    const std::shared_ptr<engine::MovieClip>& fadeCover() const { return fades; }
    bool creditsOpen() const { return credits_on; }
    bool achievementsArmed() const { return ACH_CAN; }
    std::int32_t page() const { return SNOS; }
    std::int32_t scrollStep() const { return perenos; }
    double moreAppsCounter() const { return moreAppsCheckCounter; }

    static constexpr double STRIP_X = 105;

private:
    // title
    void renderMain(engine::Event&);
    void checkMoreApps(engine::Event&);
    void clickStart(engine::MouseEvent&);
    void clickSelectLevel(engine::MouseEvent&);
    void clickSound1(engine::MouseEvent&);
    void clickLang(engine::MouseEvent&);
    void clickChooseLang(engine::MouseEvent&);
    void clickActivate(engine::MouseEvent&);
    void clickPrivacy(engine::MouseEvent&);
    void clickTerms(engine::MouseEvent&);
    void clickFacebook(engine::MouseEvent&);
    void clickTwitter(engine::MouseEvent&);
    void clickMoreApps(engine::MouseEvent&);
    void DEL_LIS_MAIN();
    void updateMoreApps();
    void CHANGE_MOV_LANG(engine::MovieClip& clip);

    // level select
    void renderSelect(engine::Event&);
    void renderSnos(engine::Event&);
    void releaseLevel(engine::MouseEvent&);
    void clickLevelEx(engine::MouseEvent&);
    void clickNavLeft(engine::MouseEvent&);
    void clickNavRight(engine::MouseEvent&);
    void clickKubok(engine::MouseEvent&);
    void clickShowAch(engine::MouseEvent&);
    void clickKmr(engine::MouseEvent&);
    void clickClear(engine::MouseEvent&);
    void clickSound2(engine::MouseEvent&);
    void VYBOR_UROVNIA(std::int32_t k);
    // CURRENT_LEVEL is set; the select's handlers go off and the closing fade runs.
    void leaveForLevel();
    void startPageChange(std::int32_t direction, engine::MovieClip& arrow);
    void setArrows();
    void MAKE_KADR_LEVELS();
    void LEVELS_CONFIG();
    void DEL_LIS_SELECT();

    // shared
    engine::MovieClip& titlePart(const char* path) const;
    engine::MovieClip& selectPart(const char* path) const;
    // Either screen's sound button: no click, the button's own animation.
    void switchSound(engine::MovieClip& button);
    void addCover(const char* symbol);
    void removeCover();
    void sendClickAndAnimate(const char* type, engine::MovieClip& button, std::int32_t frame,
                             bool click);

    std::shared_ptr<engine::DisplayObjectContainer> _parent;
    std::shared_ptr<engine::MovieClip> table;
    std::shared_ptr<engine::MovieClip> fades;
    bool credits_on = false;
    std::shared_ptr<engine::MovieClip> select;
    std::int32_t otchet = 0;
    bool ACH_CAN = true;
    std::int32_t SNOS = 0;
    std::int32_t perenos = 0;
    std::int32_t napr = 1;
    double moreAppsCheckCounter = 0;
    std::vector<std::shared_ptr<engine::MovieClip>> _ar;
    std::vector<std::shared_ptr<engine::MovieClip>> _lang_ar;

    HandlerSet fadeHandlers_;     // renderMain or renderSelect
    HandlerSet titleHandlers_;    // the title's buttons and the more-games poll
    HandlerSet langHandlers_;     // the open language panel
    HandlerSet creditsHandlers_;  // the open credits panel's backdrop
    HandlerSet selectHandlers_;   // the select's buttons and its scroll
};

}  // namespace game::screens

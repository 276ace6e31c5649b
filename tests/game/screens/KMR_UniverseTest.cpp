/*
 * Runs the overlay frame by frame on layer3 and presses its buttons through the driver, then
 * compares the cover, links, sounds and events with what is expected. An opening takes two fades
 * of FADES_TIME frames, the first under fade_in and the second under fade_out, and the store
 * buttons answer after both. Closing by returnmain takes the same two fades and then sends
 * SMENA_GRAFIKI; the last cover stays up until the owner calls DESTROY. Platform, screen shape and
 * date switch are shared statics, so the tests set them before build().
 */
#include "game/screens/KMR_Universe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/screens/MainMenu.h"
#include "game/screens/PromezMenu.h"
#include "tests/game/WorldFixture.h"

namespace game::screens {
namespace {

using P = PhisicConstants;
using Events = std::vector<std::string>;
using Links = std::vector<std::string>;
using Platform = sim::World::Platform;

// Picks the platform's half of the pair from IS_IOS at the moment of the call, so expected links
// must be asked for after the fixture's constructor has set that flag.
std::string storeLink(int k) {
    const auto& pair = SSYLKI::storeLink(k);
    return P::IS_IOS ? pair.iOS : pair.android;
}

class OverlayFixture : public testing::WorldFixture {
protected:
    // IS_IOS is written for either platform, so no value left by an earlier test decides which
    // links and panel frame apply.
    explicit OverlayFixture(Platform platform = Platform::Android) : WorldFixture(platform) {
        P::IS_IOS = platform == Platform::IOS;
    }
    void build() {
        // The new overlay is constructed before the old pointer is released, so a test that builds
        // repeatedly calls DESTROY first to keep the two from sharing the layer.
        overlay = std::make_shared<KMR_Universe>(layer3);
        hear(*overlay, {AllEvents::SMENA_GRAFIKI});
    }
    // Built, shown and its buttons live.
    void buildAndOpen() {
        build();
        tick(2 * P::FADES_TIME);
    }
    // Null once DESTROY has run, so a test that inspects the clip afterwards takes its own shared
    // pointer first.
    const engine::DisplayObjectContainer* root() const { return overlay->overlayClip().get(); }
    void press(std::string_view path) { driver.tapOn(path, root()); }
    // An empty string stands for no cover, so the end of a fade can be compared in the same way as
    // a symbol name.
    std::string cover() const {
        return overlay->fadeCover() ? overlay->fadeCover()->symbolName() : std::string();
    }

    std::shared_ptr<KMR_Universe> overlay;
};

class KMR_UniverseTest : public OverlayFixture {};

TEST_F(KMR_UniverseTest, ItFadesInHiddenThenShownAndItsButtonsAnswerTwentyFramesLater) {
    P::RAZRESHENIE_EKRANA = 5;
    build();
    EXPECT_EQ(overlay->overlayClip()->currentFrame(), 5);
    EXPECT_FALSE(overlay->overlayClip()->visible());
    EXPECT_EQ(cover(), "fade_in");
    ASSERT_EQ(layer3->numChildren(), 2u);
    EXPECT_EQ(layer3->getChildAt(1), overlay->fadeCover());
    EXPECT_TRUE(
        firstHoldsAfter(P::FADES_TIME, [this] { return overlay->overlayClip()->visible(); }));
    EXPECT_EQ(cover(), "fade_out");
    // Still two children: the fade_out cover has taken the place of fade_in instead of being
    // stacked on it.
    EXPECT_EQ(layer3->numChildren(), 2u);
    press("but_kmr1");  // not live yet
    EXPECT_TRUE(opened().empty());
    tick(P::FADES_TIME);
    EXPECT_EQ(cover(), "");
    EXPECT_EQ(layer3->numChildren(), 1u);
    EXPECT_EQ(overlay->counter(), 0);

    // Idle at 0: nothing more happens, however long it stays open.
    tick(300);
    EXPECT_EQ(overlay->counter(), 0);
    EXPECT_EQ(layer3->numChildren(), 1u);
    EXPECT_TRUE(overlay->overlayClip()->visible());
    EXPECT_TRUE(heard.empty());
    press("but_kmr1");
    EXPECT_EQ(opened(), Links{storeLink(1)});
}

TEST_F(KMR_UniverseTest, EachStoreButtonOpensItsGameAsOftenAsItIsPressedWithoutAClick) {
    buildAndOpen();
    Links expected;
    for (int k = 1; k <= KMR_Universe::STORE_BUTTONS; ++k) {
        press("but_kmr" + std::to_string(k));
        expected.push_back(storeLink(k));
        EXPECT_EQ(clip("but_kmr" + std::to_string(k), root())->currentFrame(), 2);
    }
    // Four more presses of one button, with no frames between them, add four more links, so a
    // press does not disarm its button.
    for (int i = 0; i < 4; ++i) {
        press("but_kmr7");
        expected.push_back(storeLink(7));
    }
    EXPECT_EQ(opened(), expected);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(overlay->overlayClip()->visible());
    EXPECT_TRUE(heard.empty());
}

TEST_F(KMR_UniverseTest, TheBackButtonFadesItOutAndSendsSmenaGrafikiOnce) {
    buildAndOpen();
    // 101 is only a value other than -1, so the check below proves that the press itself wrote -1.
    P::ANDROID_BACK = 101;
    press("returnmain");
    EXPECT_EQ(P::ANDROID_BACK, -1);
    EXPECT_EQ(sounds, Events{"click"});
    EXPECT_EQ(cover(), "fade_in");
    EXPECT_EQ(clip("returnmain", root())->currentFrame(), 2);
    // Both presses land during the closing fade: no link opens and the click count stays at one,
    // so the close does not start twice.
    press("but_kmr2");
    press("returnmain");
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(sounds.size(), 1u);

    EXPECT_TRUE(
        firstHoldsAfter(P::FADES_TIME, [this] { return !overlay->overlayClip()->visible(); }));
    EXPECT_EQ(cover(), "fade_out");
    EXPECT_EQ(layer3->numChildren(), 2u);
    EXPECT_TRUE(firstHoldsAfter(P::FADES_TIME, [this] { return !heard.empty(); }));
    EXPECT_EQ(heard, Events{AllEvents::SMENA_GRAFIKI});
    tick(50);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(cover(), "fade_out");  // until it is taken away

    auto overlayClip = overlay->overlayClip();
    overlay->DESTROY();
    EXPECT_TRUE(layer3->children().empty());
    EXPECT_FALSE(overlayClip->hasEventListener(engine::Event::ENTER_FRAME));
    overlay->DESTROY();
    EXPECT_TRUE(layer3->children().empty());
}

TEST_F(KMR_UniverseTest, DestroyDuringTheOpeningEndsItAtOnce) {
    // 0 destroys the overlay before any frame has run; the other counts stop it further into its
    // opening. The 40 frames run afterwards would bring out a cover, clip or event from a fade
    // that was still going.
    for (int frames : {0, 5, 15}) {
        SCOPED_TRACE(frames);
        build();
        tick(frames);
        auto overlayClip = overlay->overlayClip();
        overlay->DESTROY();
        EXPECT_TRUE(layer3->children().empty());
        EXPECT_EQ(overlay->overlayClip(), nullptr);
        tick(40);
        EXPECT_TRUE(layer3->children().empty());
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(overlayClip->hasEventListener(engine::Event::ENTER_FRAME));
        overlay.reset();
    }
}

TEST_F(KMR_UniverseTest, OnAndroidTheGamesPanelShowsFrameOneWhateverTheDate) {
    for (bool dateSwitch : {false, true}) {
        SSYLKI::ZORBULIN_BOO = dateSwitch;
        build();
        EXPECT_EQ(clip("kmr_all", root())->currentFrame(), 1);
        overlay->DESTROY();
    }
}

class KMR_UniverseOnIosTest : public OverlayFixture {
protected:
    KMR_UniverseOnIosTest() : OverlayFixture(Platform::IOS) {}
};

TEST_F(KMR_UniverseOnIosTest, TheGamesPanelFollowsTheDateSwitchAndTheLastButtonOpensNothing) {
    struct Case {
        bool dateSwitch;
        int frame;
    };
    for (const Case c : {Case{true, 2}, Case{false, 3}}) {
        SSYLKI::ZORBULIN_BOO = c.dateSwitch;
        build();
        EXPECT_EQ(clip("kmr_all", root())->currentFrame(), c.frame);
        overlay->DESTROY();
    }
    buildAndOpen();
    // The fifteenth button is pressed before the first so that the single link in the list proves
    // two things: the buttons were live, and but_kmr15 opened nothing.
    press("but_kmr15");
    press("but_kmr1");
    EXPECT_EQ(opened(), Links{storeLink(1)});
    // With a start of 0, rfind can match only at index 0, so the result is 0 when the link begins
    // with this text and npos otherwise.
    EXPECT_EQ(storeLink(1).rfind("itms-apps", 0), 0u);
}

// The overlay over the screens that open it, as the document class puts it up
// on "GoToComics" and takes it away on "SmenaGrafiki".
class OverlayOverScreensTest : public OverlayFixture {
protected:
    // The guard drops a second GOTOCOMICS while an overlay exists, so overlay must be reset before
    // the screen can open another. The SMENA_GRAFIKI listener only raises closed, which lets
    // DESTROY run later, outside the overlay's own dispatch.
    void openOn(engine::EventDispatcher& screen) {
        screen.addListener(AllEvents::GOTOCOMICS, engine::ListenerKey::tagged(this, 50),
                           [this](engine::Event&) {
                               if (overlay)
                                   return;
                               build();
                               overlay->addListener(AllEvents::SMENA_GRAFIKI,
                                                    engine::ListenerKey::tagged(this, 51),
                                                    [this](engine::Event&) { closed = true; });
                           });
    }
    // The first wait makes returnmain live even if the overlay is only halfway in; the second
    // lasts until SMENA_GRAFIKI is sent. ASSERT_TRUE returns from this helper alone, so on failure
    // the calling test goes on with the overlay still there.
    void closeThroughItsButton() {
        tick(2 * P::FADES_TIME);
        driver.pressOn("returnmain", root());
        driver.release();
        tick(2 * P::FADES_TIME);
        ASSERT_TRUE(closed);
        overlay->DESTROY();
        overlay.reset();
    }
    // Once raised it stays raised, so one test can prove one close.
    bool closed = false;
};

TEST_F(OverlayOverScreensTest, FromTheLevelSelectItCoversTheSelectUntilItsBackButtonHasClosedIt) {
    MainMenu menu(layer1);
    menu.destroy();
    menu.SELECT_LEVEL_MENU(1);
    tick(P::FADES_TIME);
    openOn(menu);
    driver.pressOn("kmruests", menu.selectClip().get());
    driver.release();
    ASSERT_NE(overlay, nullptr);
    tick(2 * P::FADES_TIME);
    // The select beneath takes no press while the overlay is shown.
    EXPECT_THROW(driver.pressOn("clear", menu.selectClip().get()), engine::DriverError);
    closeThroughItsButton();
    EXPECT_TRUE(layer3->children().empty());
    EXPECT_TRUE(menu.IS_SELECT_MENU());
    // Opening and closing the overlay have already made clicks, so the count is taken here and
    // compared by difference.
    const auto clicks = started("click");
    driver.pressOn("clear", menu.selectClip().get());
    driver.release();
    EXPECT_EQ(started("click"), clicks + 1);
}

TEST_F(OverlayOverScreensTest, FromTheBetweenScreenItOpensOnceAndClosesByItsButton) {
    P::CURRENT_LEVEL = 3;
    PromezMenu between(layer2, true);
    openOn(between);
    driver.pressOn("kmruests", between.table.get());
    driver.release();
    ASSERT_NE(overlay, nullptr);
    // Held so that the check after the refused press can tell the same overlay from a newly built
    // one.
    auto first = overlay;
    tick(P::FADES_TIME);  // shown, not yet live: the button beneath is covered
    EXPECT_THROW(driver.pressOn("kmruests", between.table.get()), engine::DriverError);
    EXPECT_EQ(overlay, first);
    closeThroughItsButton();
    EXPECT_TRUE(layer3->children().empty());
    // The listener from openOn is still on the screen and overlay is empty again, so the same
    // button builds a second one.
    driver.pressOn("kmruests", between.table.get());
    driver.release();
    EXPECT_NE(overlay, nullptr);
}

}  // namespace
}  // namespace game::screens

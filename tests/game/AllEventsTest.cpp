/*
 * Checks the game's event class: its text form, its cloning, the exact match of type texts between
 * sender and listener, and the list of all types. Events are sent through a plain EventDispatcher,
 * so no display objects are involved.
 */
#include "game/AllEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/EventDispatcher.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

class AllEventsTest : public testing::GameFixture {};

struct Counter {
    int calls = 0;
    void on(AllEvents&) { ++calls; }
};

TEST_F(AllEventsTest, TheTextFormNamesTheClassAndTheFourPropertiesInOrder) {
    auto sender = std::make_shared<engine::EventDispatcher>();
    AllEvents e(AllEvents::WIN);
    EXPECT_EQ(e.toString(), "[AllEvents type=\"Win\" bubbles=false cancelable=false eventPhase=0]");
    sender->dispatchEvent(e);
    // The dispatch works on this same object and leaves its phase at 2, at target, even though
    // nobody listens.
    EXPECT_EQ(e.toString(), "[AllEvents type=\"Win\" bubbles=false cancelable=false eventPhase=2]");
}

TEST_F(AllEventsTest, ACloneKeepsTheTypeAndBothFlags) {
    for (bool flag : {false, true}) {
        AllEvents e(AllEvents::RESTART_LEVEL, flag, flag);
        auto copy = e.clone();
        // A clone that fell back to the base event class would still pass the three property
        // checks below; the cast finds it.
        ASSERT_NE(dynamic_cast<AllEvents*>(copy.get()), nullptr);
        EXPECT_EQ(copy->type(), "RestartLevel");
        EXPECT_EQ(copy->bubbles(), flag);
        EXPECT_EQ(copy->cancelable(), flag);
    }
}

TEST_F(AllEventsTest, OnlyTheExactMenuTextReachesAMenuListener) {
    auto sender = std::make_shared<engine::EventDispatcher>();
    Counter exact, wrongCase;
    sender->addEventListener(AllEvents::GO_TO_MENU, &exact, &Counter::on);
    sender->addEventListener("GoToMenu", &wrongCase, &Counter::on);
    sender->dispatchEvent(AllEvents(AllEvents::GO_TO_MENU));
    EXPECT_EQ(exact.calls, 1);
    EXPECT_EQ(wrongCase.calls, 0);
    // The small m is part of the text. Types are matched exactly, so the listener registered for
    // "GoToMenu" above hears nothing.
    EXPECT_STREQ(AllEvents::GO_TO_MENU, "GoTomenu");
}

// The list of types (which the runner checks an expected event against) holds each.
TEST_F(AllEventsTest, EveryTypeTextIsDistinctAndListed) {
    // The order counts: the last check compares this array with types() element by element, so a
    // new type must go in at the same place in both.
    const char* all[] = {
        AllEvents::VYBOR_UROVNIA,
        AllEvents::WIN,
        AllEvents::LOOSE,
        AllEvents::ACH_IN_LEVEL,
        AllEvents::START_HINT,
        AllEvents::GO_TO_MENU,
        AllEvents::RESTART_LEVEL,
        AllEvents::NEXT_LEVEL,
        AllEvents::SUBMIT_SCORE,
        AllEvents::SHOW_ACHIEVEMENTS,
        AllEvents::START_SUCCESS_ANIMATION,
        AllEvents::START_FAIL_ANIMATION,
        AllEvents::CLEAR,
        AllEvents::GOTOCOMICS,
        AllEvents::SMENA_GRAFIKI,
        AllEvents::SAVING_FUNCTION,
        AllEvents::BEZ_PROMEZ,
        AllEvents::SIGN_OUT_GOOGLE_STATS,
    };
    std::set<std::string> texts(std::begin(all), std::end(all));
    // Two constants with the same text would collapse into one entry and leave the set smaller
    // than the array.
    EXPECT_EQ(texts.size(), std::size(all));
    EXPECT_TRUE(texts.count("GoToComics"));
    EXPECT_TRUE(texts.count("SignOutGoogleStats"));
    EXPECT_EQ(AllEvents::types(), std::vector<std::string>(std::begin(all), std::end(all)));
}

}  // namespace
}  // namespace game

#include "app/ObjectPaths.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "app/Transcript.h"
#include "game/game77.h"
#include "game/levels/AllLevels.h"
#include "sim/World.h"

namespace app {
namespace {

// The real game on a simulated phone, driven by script text.
class GameScript {
public:
    GameScript() : transcript(world, nullptr), game(game::game77::create()) {
        transcript.keepLines();
        transcript.setRoot(game);
        runner = std::make_unique<ScriptRunner>(world, transcript, game);
    }
    ~GameScript() { game->parent()->removeChild(game); }
    // The error the text ends with, "" when it runs to its end.
    std::string run(const std::string& text) {
        std::istringstream in(text);
        try {
            runner->runAll(in);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    // A line with both texts, the first before the second.
    bool seenWith(const std::string& first, const std::string& second) const {
        for (const auto& l : transcript.lines()) {
            const auto at = l.find(first);
            if (at != std::string::npos && l.find(second, at) != std::string::npos)
                return true;
        }
        return false;
    }
    bool seen(const std::string& text) const {
        for (const auto& l : transcript.lines())
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

    sim::World world;
    Transcript transcript;
    std::shared_ptr<game::game77> game;
    std::unique_ptr<ScriptRunner> runner;
};

// From the title through the select, the confirm dialog, the series overlay and
// a level to its between screen: each root is reached by its alias, and only
// while it is shown.
TEST(ObjectPathsTest, EveryRootTheGameMakesHasItsAlias) {
    GameScript g;
    EXPECT_EQ(g.run(R"(
wait until exists %title max 200
expect exists %select = false
expect exists %level = false
wait 10
tap %title.selectlevel
wait until exists %select max 50
expect exists %title = false
wait 20
tap %select.clear
expect exists %dialog
expect frame %dialog.between_fly.but_no = 1
wait 30
key back
wait until exists %dialog = false max 50
wait 10
tap %select.kmruests
expect exists %overlay
wait 30
key back
wait until exists %overlay = false max 100
wait 10
tap %select.lev1
wait until exists %level max 50
expect exists %menu
expect exists %between = false
expect text %menu.lvl_show.level = "1"
wait 10
drag @640,600 0 150
wait 30
tap @640,600
wait until exists %between.next max 200
expect frame %between.next >= 1
)"),
              "");
    EXPECT_TRUE(g.seen("ok     exists %between.next = true (after "));
    // Layer lines name each root by its alias too, coming and going.
    for (const char* line : {"layer1 + menu_main", "layer1 - menu_main"})
        EXPECT_TRUE(g.seenWith(line, "%title")) << line;
    EXPECT_TRUE(g.seenWith("layer1 + lvlt_051", "%level"));
    EXPECT_TRUE(g.seenWith("layer2 + menu_game", "%menu"));
    EXPECT_TRUE(g.seenWith("layer2 + between_win", "%between"));
    EXPECT_TRUE(g.seenWith("layer3 + nag_screen", "%dialog"));
    EXPECT_TRUE(g.seenWith("layer3 - nag_screen", "%dialog"));
    EXPECT_TRUE(g.seenWith("layer3 + kmr_universe", "%overlay"));
}

// Two hints inside a level: an ambiguous name is an error naming both by their
// aliases, and the aliases tell them apart.
TEST(ObjectPathsTest, TheLevelsHintAndTheMenusHintAreToldApart) {
    GameScript g;
    ASSERT_EQ(g.run("wait 110\ntap startgame\nwait 20\n"), "");
    EXPECT_EQ(g.run("expect exists hint = false"),
              "line 1: 'hint' is ambiguous: it names %menu.hint and %level.hint");
    EXPECT_EQ(g.run("expect frame hint = 1"),
              "line 1: 'hint' is ambiguous: it names %menu.hint and %level.hint");
    EXPECT_EQ(g.run("expect frame %level.hint = 1\nexpect exists %menu.hint\ntap %menu.hint\n"
                    "expect frame %level.hint = 2"),
              "");
    EXPECT_EQ(g.run("tap %level.z_tarakan"), "line 1: no object named 'z_tarakan' under %level");
    EXPECT_EQ(g.run("tap %dialog.but_no"), "line 1: %dialog is not shown");
    EXPECT_EQ(g.run("expect exists 2:%level"),
              "line 1: expectation failed: exists 2:%level is false, expected = true");
    const auto& paths = g.runner->paths();
    EXPECT_EQ(paths.describe(*g.game), "game");
    EXPECT_EQ(paths.describe(*g.game->layer(1)), "layer 1");
    EXPECT_EQ(paths.describe(*g.game->level()->picture()), "%level");
}

}  // namespace
}  // namespace app

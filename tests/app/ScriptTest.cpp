#include "app/Script.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ScriptTest, CommandsParseWithTheirArguments) {
    using K = Command::Kind;
    struct Case {
        const char* line;
        K kind;
        int layer;
        const char* path;
        int frames;
        double dx, dy;
    };
    const Case cases[] = {
        {"wait 100", K::Wait, 0, "", 100, 0, 0},
        {"press btn_play", K::Press, 0, "btn_play", 0, 0, 0},
        {"  press   2:returnmain  ", K::Press, 2, "returnmain", 0, 0, 0},
        {"tap btn_setngs.sound1", K::Tap, 0, "btn_setngs.sound1", 0, 0, 0},
        {"hold 1:z_her 50", K::Hold, 1, "z_her", 50, 0, 0},
        {"drag z_her 0 101", K::Drag, 0, "z_her", 0, 0, 101},
        {"move -5 7.5", K::Move, 0, "", 0, -5, 7.5},
        {"release", K::Release, 0, "", 0, 0, 0},
        {"key back", K::Key, 0, "", 0, 0, 0},
        {"deactivate", K::Deactivate, 0, "", 0, 0, 0},
        {"activate", K::Activate, 0, "", 0, 0, 0},
        {"dump", K::Dump, 0, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto cmd = parseLine(c.line, 1);
        ASSERT_TRUE(cmd) << c.line;
        EXPECT_EQ(cmd->kind, c.kind) << c.line;
        EXPECT_EQ(cmd->target.layer, c.layer) << c.line;
        EXPECT_EQ(cmd->target.path, c.path) << c.line;
        EXPECT_EQ(cmd->frames, c.frames) << c.line;
        EXPECT_EQ(cmd->dx, c.dx) << c.line;
        EXPECT_EQ(cmd->dy, c.dy) << c.line;
    }
}

TEST(ScriptTest, APointTargetCarriesItsCoordinates) {
    auto cmd = parseLine("press @640,360.5", 3);
    ASSERT_TRUE(cmd);
    ASSERT_TRUE(cmd->target.isPoint());
    EXPECT_EQ(*cmd->target.x, 640);
    EXPECT_EQ(*cmd->target.y, 360.5);
}

TEST(ScriptTest, ExpectationsNameTheirSubject) {
    struct Case {
        const char* line;
        const char* subject;
        const char* name;
        const char* op;
        const char* value;
    };
    const Case cases[] = {
        {"expect OPENED_LEVELS >= 2", "field", "OPENED_LEVELS", ">=", "2"},
        {"expect HI_SCORES[0] != 0", "field", "HI_SCORES[0]", "!=", "0"},
        {"expect frame 2:lvl_show = 1", "frame", "2:lvl_show", "=", "1"},
        {"expect exists menu_main", "exists", "menu_main", "=", "true"},
        {"expect exists menu_main = false", "exists", "menu_main", "=", "false"},
        {"expect analytics levelStart = 1", "analytics", "levelStart", "=", "1"},
    };
    for (const auto& c : cases) {
        auto cmd = parseLine(c.line, 1);
        ASSERT_TRUE(cmd) << c.line;
        EXPECT_EQ(cmd->subject, c.subject) << c.line;
        EXPECT_EQ(cmd->name, c.name) << c.line;
        EXPECT_EQ(cmd->op, c.op) << c.line;
        EXPECT_EQ(cmd->value, c.value) << c.line;
    }
}

TEST(ScriptTest, BlankLinesAndCommentsAreSkipped) {
    EXPECT_FALSE(parseLine("", 1));
    EXPECT_FALSE(parseLine("   \t", 1));
    EXPECT_FALSE(parseLine("# wait 5", 1));
}

TEST(ScriptTest, BadLinesAreErrorsNamingTheLine) {
    for (const char* bad :
         {"jump 3", "wait", "wait -1", "wait 1.5", "press", "press 4:x", "press a..b", "hold x",
          "drag x 1", "key home", "expect X ~ 1", "expect frame x = y", "press @1", "dump a b"}) {
        try {
            parseLine(bad, 7);
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 7) << bad;
            EXPECT_EQ(std::string(e.what()).rfind("line 7: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace app

/*
 * Checks the script parser by feeding parseLine() single lines and comparing the fields of the
 * command it returns. parseLine() has three outcomes that the tests keep apart: a filled command,
 * an empty result for a blank or comment line, and a thrown ScriptError for input it refuses. Most
 * tests are tables of a line and its expected parts, walked by one loop, so a new form is usually
 * covered by adding a row. The last test reads the README's tables and compares their words with
 * scriptVerbs() and checkWords(), so a verb or check added on one side alone fails here. No test
 * leaves state behind for another.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
    // Fields that a line does not set are expected at their defaults: layer 0, an empty path, zero
    // frames and zero distances. In "  press   2:returnmain  " the outer and repeated blanks drop
    // out, and the prefix is split off, giving layer 2 and path "returnmain". The number of "wait
    // 100" and the last one of "hold 1:z_her 50" both land in frames, while those of drag and move
    // go to dx and dy.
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
        // This must be an ASSERT: the lines below dereference the command, so the test has to stop
        // when there is none.
        ASSERT_TRUE(cmd) << c.line;
        EXPECT_EQ(cmd->kind, c.kind) << c.line;
        EXPECT_EQ(cmd->target.layer, c.layer) << c.line;
        EXPECT_EQ(cmd->target.path, c.path) << c.line;
        EXPECT_EQ(cmd->frames, c.frames) << c.line;
        // Exact comparison of doubles is sound here, because 0, -5, 7.5 and 101 are all
        // represented exactly in binary. A row with a value such as 0.1 would need the parser to
        // round just as the compiler does.
        EXPECT_EQ(cmd->dx, c.dx) << c.line;
        EXPECT_EQ(cmd->dy, c.dy) << c.line;
    }
}

TEST(ScriptTest, APointTargetCarriesItsCoordinates) {
    auto cmd = parseLine("press @640,360.5", 3);
    ASSERT_TRUE(cmd);
    // Checked before the next two lines, which dereference x and y; a target given by path has no
    // point to read.
    ASSERT_TRUE(cmd->target.isPoint());
    EXPECT_EQ(*cmd->target.x, 640);
    EXPECT_EQ(*cmd->target.y, 360.5);
}

TEST(ScriptTest, ExpectationsNameTheirSubject) {
    using S = Subject;
    struct Case {
        const char* line;
        Subject subject;
        const char* name;
        const char* op;
        const char* value;
    };
    // The layer prefix of a check stays in the name, "2:lvl_show", unlike that of a press or tap
    // target, which becomes a number. An index stays too, as in "HI_SCORES[0]". The exists check
    // may leave out its comparison and then means "= true", so the third and fourth forms differ
    // only in the value they end with.
    const Case cases[] = {
        {"expect OPENED_LEVELS >= 2", S::Field, "OPENED_LEVELS", ">=", "2"},
        {"expect HI_SCORES[0] != 0", S::Field, "HI_SCORES[0]", "!=", "0"},
        {"expect frame 2:lvl_show = 1", S::Frame, "2:lvl_show", "=", "1"},
        {"expect exists menu_main", S::Exists, "menu_main", "=", "true"},
        {"expect exists menu_main = false", S::Exists, "menu_main", "=", "false"},
        {"expect analytics levelStart = 1", S::Analytics, "levelStart", "=", "1"},
    };
    for (const auto& c : cases) {
        auto cmd = parseLine(c.line, 1);
        ASSERT_TRUE(cmd) << c.line;
        EXPECT_EQ(cmd->subject, c.subject) << c.line;
        EXPECT_EQ(cmd->name, c.name) << c.line;
        EXPECT_EQ(cmd->op, c.op) << c.line;
        // The value is still text at this stage: "2" is compared as characters, not as a number.
        EXPECT_EQ(cmd->value, c.value) << c.line;
    }
}

TEST(ScriptTest, BlankLinesAndCommentsAreSkipped) {
    // Nothing to run is an empty result, not an error: a ScriptError here would fail the test as
    // well.
    EXPECT_FALSE(parseLine("", 1));
    EXPECT_FALSE(parseLine("   \t", 1));
    EXPECT_FALSE(parseLine("# wait 5", 1));
}

// A line whose first non-blank is # is never read as words, whatever it quotes.
TEST(ScriptTest, ACommentIsNeverSplitIntoWords) {
    // Several of these hold unbalanced quotes or a quote joined to other characters, which are
    // errors once a line is split into words. They pass only if the # is recognised before any
    // splitting and before status and config lines are picked out.
    for (const char* comment : {
             "# 615 = 460 + 155: \"Win\", not at 614.",  // a quote against punctuation
             "# t=360 (370): \"Loose\".",                // the same at the end
             "# then \"Leaving for a level",             // a quote left open
             "# \"a\"b\" \\\" \"",                       // quotes and escapes every way
             "   # indented with \"blanks\",",           // indented
             "\t\r# after a tab, \"quoted\"",            // and after other blanks
             "#no blank after the mark \"",              // no blank after #
             "#\"Win\"",                                 // a quote right after #
             "# wait 5",                                 // a runner line
             "#tap @1,1",                                // one without the blank
             "# status sdk NOT_A_CODE \"level",          // lines read before the words
             "# config key {not json",                   //
             "# Options: --platform \"ios",              // an options line anywhere
             "#",                                        // the mark alone
         }) {
        // A throw is caught here so that it is reported with the comment that caused it and the
        // remaining comments are still tried.
        try {
            EXPECT_FALSE(parseLine(comment, 3)) << comment;
        } catch (const ScriptError& e) {
            ADD_FAILURE() << comment << ": " << e.what();
        }
    }
    // A # that is not the first non-blank is no comment, and a quoted word is a word.
    EXPECT_THROW(parseLine("wait 1 # one frame", 1), ScriptError);
    // The first non-blank character is the quote, so the line is split into words and its first
    // word, #, is refused as a command.
    EXPECT_THROW(parseLine("\"#\" wait", 1), ScriptError);
}

TEST(ScriptTest, BadLinesAreErrorsNamingTheLine) {
    // Between them these cover an unknown verb, missing and surplus arguments, counts that are
    // negative or fractional, a layer out of range, an empty path segment ("a..b"), an unknown
    // operator, a value that is not a number and a point without its second coordinate.
    for (const char* bad :
         {"jump 3", "wait", "wait -1", "wait 1.5", "press", "press 4:x", "press a..b", "hold x",
          "drag x 1", "key home", "expect X ~ 1", "expect frame x = y", "press @1", "dump a b"}) {
        try {
            parseLine(bad, 7);
            // Reached only when parseLine() returned normally, which for these lines is the
            // failure.
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 7) << bad;
            // rfind() with position 0 can match only at the start, so this tests for a prefix: the
            // message has to begin with the line number that was passed in.
            EXPECT_EQ(std::string(e.what()).rfind("line 7: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Each line of the newer forms: what it parses to, or the error it is.
TEST(ScriptTest, TheCheckFormsParseWithTheirParts) {
    using S = Subject;
    struct Case {
        const char* line;
        Command::Kind kind;
        Subject subject;
        const char* name;
        const char* op;
        const char* value;
        bool quoted;
        int frames;
    };
    using K = Command::Kind;
    const Case cases[] = {
        {"expect event Win = 1", K::Expect, S::Event, "Win", "=", "1", false, 0},
        {"expect playing music1 >= 1", K::Expect, S::Playing, "music1", ">=", "1", false, 0},
        {"expect volume music1 = 0.5", K::Expect, S::Volume, "music1", "=", "0.5", false, 0},
        {"expect links = 2", K::Expect, S::Links, "", "=", "2", false, 0},
        {"expect link \"https://a.invalid/x y\"", K::Expect, S::Link, "https://a.invalid/x y", "",
         "", false, 0},
        {"expect saves > 0", K::Expect, S::Saves, "", ">", "0", false, 0},
        {"expect save info[0] = 3", K::Expect, S::Save, "info[0]", "=", "3", false, 0},
        {"expect save lang = \"ru\"", K::Expect, S::Save, "lang", "=", "ru", true, 0},
        {"expect text %menu.lvl_show.level = \"1\"", K::Expect, S::Text, "%menu.lvl_show.level",
         "=", "1", true, 0},
        {"expect text 2:a != \"say \\\"hi\\\" \\\\\"", K::Expect, S::Text, "2:a",
         "!=", "say \"hi\" \\", true, 0},
        {"expect trace \"0 vsiata\"", K::Expect, S::Trace, "0 vsiata", "", "", false, 0},
        {"expect exists %between", K::Expect, S::Exists, "%between", "=", "true", false, 0},
        {"wait until exists 2:next max 300", K::WaitUntil, S::Exists, "2:next", "=", "true", false,
         300},
        {"wait until frame %level >= 40 max 30000", K::WaitUntil, S::Frame, "%level", ">=", "40",
         false, 30000},
        {"wait until trace \"x max 5\" max 0", K::WaitUntil, S::Trace, "x max 5", "", "", false, 0},
        {"wait until OPENED_LEVELS = 2 max 9", K::WaitUntil, S::Field, "OPENED_LEVELS", "=", "2",
         false, 9},
    };
    for (const auto& c : cases) {
        auto cmd = parseLine(c.line, 1);
        ASSERT_TRUE(cmd) << c.line;
        EXPECT_EQ(cmd->kind, c.kind) << c.line;
        EXPECT_EQ(cmd->subject, c.subject) << c.line;
        EXPECT_EQ(cmd->name, c.name) << c.line;
        EXPECT_EQ(cmd->op, c.op) << c.line;
        EXPECT_EQ(cmd->value, c.value) << c.line;
        // Tells the text "1" from the number 1, which both have the value 1. It describes the
        // value alone: link and trace checks keep their quoted text in name, and quoted stays
        // false.
        EXPECT_EQ(cmd->quoted, c.quoted) << c.line;
        EXPECT_EQ(cmd->frames, c.frames) << c.line;
    }
}

TEST(ScriptTest, LayersOneToThreeAreTargetsAndNoOthers) {
    // Runs one past each end of the valid range. Layer 0 is what a target without a prefix gets,
    // yet writing "0:btn" is refused, so a script cannot spell out the default.
    for (int layer = 0; layer <= 4; ++layer) {
        const std::string line = "tap " + std::to_string(layer) + ":btn";
        if (layer >= 1 && layer <= 3) {
            auto cmd = parseLine(line, 1);
            ASSERT_TRUE(cmd) << line;
            EXPECT_EQ(cmd->target.layer, layer);
            EXPECT_EQ(cmd->target.path, "btn");
        } else {
            EXPECT_THROW(parseLine(line, 1), ScriptError) << line;
        }
    }
}

TEST(ScriptTest, StatusLinesKeepTheirLevelAsWritten) {
    auto c = parseLine("status sdk REWARD_TOKEN_RECEIVED {\"token\": \"a b\", \"n\":1}  ", 4);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind, Command::Kind::Status);
    EXPECT_EQ(c->extension, "sdk");
    EXPECT_EQ(c->code, "REWARD_TOKEN_RECEIVED");
    // The blank inside "a b" survives while the two after the closing brace are dropped, so the
    // level is the rest of the line with its end trimmed, not words joined again.
    EXPECT_EQ(c->level, "{\"token\": \"a b\", \"n\":1}");
    auto bare = parseLine("status gpg SIGNED_OUT", 5);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->extension, "gpg");
    // A line without a level leaves the optional unset, which is distinct from a level that is an
    // empty text.
    EXPECT_FALSE(bare->level);
    // A level that is not even well-formed JSON goes to the native side as it is.
    auto raw =
        parseLine("status sdk REWARD_TOKEN_RECEIVED {\"token\":\"SECRET\",\"rewardType\":", 6);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->level, "{\"token\":\"SECRET\",\"rewardType\":");
}

TEST(ScriptTest, DeviceLinesParseWithTheirWords) {
    using K = Command::Kind;
    struct Case {
        const char* line;
        K kind;
        const char* date;
        const char* request;
        const char* answer;
    };
    // Play Games has a separate kind for each verb, with the outcome in the kind itself for fail
    // and succeed. Game Center has a single kind and tells its lines apart by request and answer.
    const Case cases[] = {
        {"date 2019-05-01", K::Date, "2019-05-01", "", ""},
        {"date 2020-02-29T23:59:30", K::Date, "2020-02-29T23:59:30", "", ""},
        {"play-games sign-in cancel", K::PlayGamesSignIn, "", "", "cancel"},
        {"play-games fail ffiSubmitScore", K::PlayGamesFail, "", "ffiSubmitScore", ""},
        {"play-games succeed ffiSubmitScore", K::PlayGamesSucceed, "", "ffiSubmitScore", ""},
        {"play-games sign-out", K::PlayGamesSignOut, "", "", ""},
        {"game-center report-score none", K::GameCenter, "", "report-score", "none"},
        {"game-center sign-in fail", K::GameCenter, "", "sign-in", "fail"},
    };
    for (const auto& c : cases) {
        auto cmd = parseLine(c.line, 2);
        ASSERT_TRUE(cmd) << c.line;
        EXPECT_EQ(cmd->kind, c.kind) << c.line;
        EXPECT_EQ(cmd->date, c.date) << c.line;
        EXPECT_EQ(cmd->request, c.request) << c.line;
        EXPECT_EQ(cmd->answer, c.answer) << c.line;
        // The words of a device line fill none of a check's fields.
        EXPECT_EQ(cmd->name, "") << c.line;
        EXPECT_EQ(cmd->value, "") << c.line;
    }
    // The JSON is kept as written, inner blanks included, and goes to configJson, not to the level
    // that a status line fills.
    auto config = parseLine("config MoreAppsData [{\"Label\": \"a b\"}]", 3);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->kind, K::Config);
    EXPECT_EQ(config->configKey, "MoreAppsData");
    EXPECT_EQ(config->configJson, "[{\"Label\": \"a b\"}]");
    EXPECT_FALSE(config->level);
    // Unlike the level of a status line, the JSON of a config line has to be well formed: "config
    // K {" is refused. Dates need two-digit months and days, so "2019-5-1" is refused as well.
    for (const char* bad :
         {"date", "date 2019-5-1", "config", "config K", "config K {", "play-games",
          "play-games sign-in", "play-games sign-out now", "play-games fail", "game-center sign-in",
          "game-center x fail", "status sdk", "status sdk NOT_A_CODE",
          "status gpg PRIVACY_POLICY_STATUS"})
        EXPECT_THROW(parseLine(bad, 1), ScriptError) << bad;
}

TEST(ScriptTest, NewFormsRefuseBadInputNamingTheLine) {
    // Built from kMaxFrames, but the messages and the other rows below spell out 30000 and 30001.
    // Changing the limit therefore means changing those rows too.
    const std::string thirtyThousandOne = "wait " + std::to_string(kMaxFrames + 1);
    // The first word is 100000 letters followed by a control byte and a byte that is not valid
    // UTF-8, to show that an error message neither grows with its input nor repeats raw bytes.
    const std::string longLine = std::string(100000, 'y') + "\x01\xff tap x";
    struct Case {
        std::string line;
        const char* message;
    };
    // Each message is a fragment looked for anywhere in the error, so the line prefix and the
    // quoted input around it may vary. "1e999" is spelled as an ordinary number but is too large
    // for a double, and is refused in the same way as "inf" and "nan".
    const Case cases[] = {
        {thirtyThousandOne, "N is at most 30000 frames"},
        {"hold btn 30001", "N is at most 30000 frames"},
        {"wait until exists a max 30001", "N is at most 30000 frames"},
        {"wait until exists a", "usage: wait until CHECK max N"},
        {"wait until max 5", "usage: wait until CHECK max N"},
        {"tap @nan,3", "X must be a finite number"},
        {"tap @1,inf", "Y must be a finite number"},
        {"press @-inf,0", "X must be a finite number"},
        {"move nan 0", "DX must be a finite number"},
        {"move 0 1e999", "DY must be a finite number"},
        {"drag x inf 0", "DX must be a finite number"},
        {"tap 0:btn", "the layer is 1, 2 or 3"},
        {"tap 4:btn", "the layer is 1, 2 or 3"},
        {"tap %levels",
         "'%levels' is not an alias (%level, %between, %dialog, %overlay, %menu, "
         "%title, %select)"},
        {"expect text x = \"open", "has no closing \""},
        {"expect text x = \"a\"b", "a quoted text ends its word"},
        {"tap \"btn\"", "takes no quoted text"},
        {"expect frame x = \"3\"", "the value must be a number"},
        {"expect event Win = many", "the value must be a finite number"},
        {"expect links 3", "usage: expect links OP N"},
        {"expect link", "usage: expect link"},
        {"expect exists x = maybe", "exists is true or false"},
        {"expect exists x < true", "exists takes = or !="},
        {"expect \"OPENED_LEVELS\" = 1", "a game field is named without quotes"},
        {"status", "usage: status sdk|gpg CODE [LEVEL]"},
        {"status ads X", "usage: status sdk|gpg CODE [LEVEL]"},
        {"dump @1,2", "dump takes a path"},
        {"dump a b", "usage: dump [PATH]"},
        // Input is quoted bounded and escaped, whatever its size and bytes.
        {longLine, "unknown command 'yyy"},
    };
    for (const auto& c : cases) {
        try {
            parseLine(c.line, 9);
            // Cut short so that a failure on the 100000-letter line does not flood the test
            // output.
            ADD_FAILURE() << "accepted: " << c.line.substr(0, 60);
        } catch (const ScriptError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.line(), 9);
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // Applied to every row, though it matters most for the long line: its message may
            // quote only a small part of the word.
            EXPECT_LT(what.size(), 300u) << c.line.substr(0, 40);
            EXPECT_EQ(what.find('\x01'), std::string::npos);
            EXPECT_EQ(what.find('\xff'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// The first cells of the README's table under `heading`: each backquoted form.
std::vector<std::string> readmeForms(const std::string& heading) {
    // If the file cannot be opened, nothing is copied and the result is an empty list, which then
    // shows up as a mismatch in the test that compares the sets.
    std::ifstream readme(std::string(G77_ASSETS_DIR) + "/../README.md");
    std::stringstream all;
    all << readme.rdbuf();
    std::vector<std::string> forms;
    std::istringstream lines(all.str());
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(heading, 0) == 0) {
            inTable = true;
            continue;
        }
        // Rows count only after the heading was seen and only if their first cell opens with a
        // backquote, which passes over the separator row. The first blank line after at least one
        // row ends the table, so later tables in the README are not mixed in.
        if (!inTable || line.rfind("| `", 0) != 0) {
            if (inTable && !forms.empty() && line.empty())
                break;
            continue;
        }
        // Takes the text between the leading "| " and the next " | ". For "| `wait N` | does |"
        // the separator is found at 10, so 8 characters from position 2 are kept: `wait N` with
        // its backquotes. A | without blanks around it, as in sdk|gpg, does not end the cell.
        const std::string cell = line.substr(2, line.find(" | ", 2) - 2);
        // Walks the backquotes in pairs, so a cell with several forms yields one entry for each.
        // In the cell `wait N` the pair is at 0 and 7, and the 6 characters between them are
        // stored.
        for (auto open = cell.find('`'); open != std::string::npos;) {
            const auto close = cell.find('`', open + 1);
            forms.push_back(cell.substr(open + 1, close - open - 1));
            open = cell.find('`', close + 1);
        }
    }
    return forms;
}

// Counts words from zero, so word(form, 0) is the verb. When the form has too few words, the
// failed reads leave w as it was and the last word is returned, not an empty string.
std::string word(const std::string& form, int n) {
    std::istringstream words(form);
    std::string w;
    for (int i = 0; i <= n; ++i)
        words >> w;
    return w;
}

// The README's tables of lines and checks list what the parser reads, which is
// what the help prints.
TEST(ScriptTest, TheReadmeListsTheVerbsAndChecksThatTheParserReads) {
    // A set, because one verb may head several forms, and because the order of the README's rows
    // should not matter.
    std::set<std::string> verbs;
    for (const auto& form : readmeForms("| line | does |"))
        if (form[0] != '#')
            verbs.insert(word(form, 0));
    // Kept in a local so that begin() and end() below come from the same container.
    const auto parsed = scriptVerbs();
    EXPECT_EQ(verbs, std::set<std::string>(parsed.begin(), parsed.end()));

    std::set<std::string> checks;
    for (const auto& form : readmeForms("| check | what |")) {
        EXPECT_EQ(word(form, 0), "expect") << form;
        // A form written with NAME has no fixed subject word, so it is left out of the comparison
        // with checkWords().
        if (const std::string subject = word(form, 1); subject != "NAME")
            checks.insert(subject);
    }
    const auto words = checkWords();
    EXPECT_EQ(checks, std::set<std::string>(words.begin(), words.end()));
}

}  // namespace
}  // namespace app

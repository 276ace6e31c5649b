#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "app/PhisicFields.h"
#include "engine/KeyboardEvent.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/game77.h"

namespace app {
namespace {

// A world with a stand-in for the game: a root of three layers and one button
// clip on layer 2 that counts its presses.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() : transcript(world, nullptr) {
        transcript.keepLines();
        world.stage().setFrameRate(50);
        root = std::make_shared<engine::Sprite>();
        for (int i = 0; i < 3; ++i)
            root->addChild(std::make_shared<engine::Sprite>());
        world.stage().addChild(root);
        button = engine::MovieClip::create(5);
        button->stop();
        button->setName("btn");
        button->setWidth(100);
        button->setHeight(50);
        button->setX(200);
        button->setY(100);
        layer(2)->addChild(button);
        button->addListener(engine::MouseEvent::MOUSE_DOWN, engine::ListenerKey::tagged(this, 1),
                            [this](engine::Event&) {
                                ++presses;
                                button->gotoAndStop(button->currentFrame() + 1);
                            });
        transcript.setRoot(root);
        runner = std::make_unique<ScriptRunner>(world, transcript, root);
    }
    std::shared_ptr<engine::DisplayObjectContainer> layer(int n) {
        return std::dynamic_pointer_cast<engine::DisplayObjectContainer>(root->getChildAt(n - 1));
    }
    void run(const std::string& text) {
        std::istringstream in(text);
        runner->runAll(in);
    }
    // The message of the script error a text ends with ("" when it runs through).
    std::string errorOf(const std::string& text) {
        try {
            run(text);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "";
    }
    // Whether the text's last expectation fails (after the others held).
    bool fails(const std::string& text) {
        try {
            run(text);
        } catch (const ExpectationFailed&) {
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
    // A second clip named like the button, inside a container on layer 1.
    std::shared_ptr<engine::MovieClip> twin() {
        auto box = std::make_shared<engine::Sprite>();
        box->setName("box");
        auto other = engine::MovieClip::create(3);
        other->stop();
        other->setName("btn");
        box->addChild(other);
        layer(1)->addChild(box);
        return other;
    }

    sim::World world;
    Transcript transcript;
    std::shared_ptr<engine::Sprite> root;
    std::shared_ptr<engine::MovieClip> button;
    std::unique_ptr<ScriptRunner> runner;
    int presses = 0;
};

TEST_F(ScriptRunnerTest, TapsReachTheNamedInstanceAndExpectationsHold) {
    run("tap btn\ntap 2:btn\nexpect frame btn = 3\nexpect exists 2:btn\nexpect exists 1:btn = "
        "false\n");
    EXPECT_EQ(presses, 2);
}

TEST_F(ScriptRunnerTest, WaitsPassFramesAndAFailedExpectationNamesItsLine) {
    game::PhisicConstants::OPENED_LEVELS = 4;
    run("wait 3\nexpect OPENED_LEVELS = 4");
    EXPECT_EQ(world.loop().frameCount(), 3u);
    try {
        run("# a comment\nexpect OPENED_LEVELS > 4\n");
        FAIL() << "the expectation held";
    } catch (const ExpectationFailed& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_NE(std::string(e.what()).find("OPENED_LEVELS is 4"), std::string::npos) << e.what();
    }
}

TEST_F(ScriptRunnerTest, APressThatWouldLandElsewhereIsAnErrorOfTheScript) {
    // A cover above the button takes the press.
    auto cover = std::make_shared<engine::Sprite>();
    cover->setWidth(1280);
    cover->setHeight(720);
    layer(3)->addChild(cover);
    EXPECT_THROW(run("tap btn"), ScriptError);
    EXPECT_THROW(run("tap nothing_here"), ScriptError);
    EXPECT_EQ(presses, 0);
}

TEST_F(ScriptRunnerTest, TheTranscriptShowsLayerChangesFrameByFrame) {
    run("wait 1");
    auto clip = engine::MovieClip::create(1);
    clip->setName("newcomer");
    layer(1)->addChild(clip);
    run("wait 1");
    layer(1)->removeChild(clip);
    run("wait 1");
    std::vector<std::string> layerLines;
    for (const auto& l : transcript.lines())
        if (l.find("layer") != std::string::npos)
            layerLines.push_back(l);
    EXPECT_EQ(layerLines, (std::vector<std::string>{"[1] layer2 + (object) 'btn'",
                                                    "[2] layer1 + (object) 'newcomer'",
                                                    "[3] layer1 - (object) 'newcomer'"}));
}

TEST_F(ScriptRunnerTest, DumpHoldsEveryFieldAndTheLayers) {
    auto snap = runner->snapshot();
    const auto* fields = snap.get("PhisicConstants");
    ASSERT_NE(fields, nullptr);
    for (const auto& name : PhisicFields::names())
        EXPECT_NE(fields->get(name), nullptr) << name;
    const auto* layers = snap.get("layers");
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->asArray()->size(), 3u);
    EXPECT_EQ(engine::json::stringify(*layers),
              R"([[],[{"name":"btn","symbol":"","frame":1}],[]])");
}

// Every operator on a smaller, an equal and a greater value, for a number and a text.
TEST_F(ScriptRunnerTest, EachOperatorHoldsExactlyWhereItShould) {
    game::PhisicConstants::OPENED_LEVELS = 5;
    auto text = std::make_shared<engine::TextField>();
    text->setName("label");
    text->setText("m");
    layer(2)->addChild(text);
    struct Case {
        const char* op;
        bool smaller, equal, greater;  // holds when the actual value is this to the expected
    };
    const Case cases[] = {
        {"=", false, true, false}, {"!=", true, false, true}, {"<", true, false, false},
        {"<=", true, true, false}, {">", false, false, true}, {">=", false, true, true},
    };
    for (const auto& c : cases) {
        const std::string op = c.op;
        // The actual value is 5 and "m": against 6 and "n" it is smaller.
        EXPECT_EQ(!fails("expect OPENED_LEVELS " + op + " 6"), c.smaller) << op;
        EXPECT_EQ(!fails("expect OPENED_LEVELS " + op + " 5"), c.equal) << op;
        EXPECT_EQ(!fails("expect OPENED_LEVELS " + op + " 4"), c.greater) << op;
        EXPECT_EQ(!fails("expect text label " + op + " \"n\""), c.smaller) << op;
        EXPECT_EQ(!fails("expect text label " + op + " \"m\""), c.equal) << op;
        EXPECT_EQ(!fails("expect text label " + op + " \"l\""), c.greater) << op;
    }
    game::PhisicConstants::resetForTests();
}

TEST_F(ScriptRunnerTest, AHoldKeepsThePressDownExactlyItsFrames) {
    for (int n : {0, 1, 2, 50}) {
        int framesDown = 0;
        bool down = false;
        auto key = engine::ListenerKey::tagged(this, 10 + n);
        button->addListener(engine::MouseEvent::MOUSE_DOWN, key,
                            [&](engine::Event&) { down = true; });
        world.stage().addListener(engine::MouseEvent::MOUSE_UP, key,
                                  [&](engine::Event&) { down = false; });
        world.stage().addListener(engine::Event::ENTER_FRAME, key, [&](engine::Event&) {
            if (down)
                ++framesDown;
        });
        const auto before = world.loop().frameCount();
        run("hold btn " + std::to_string(n));
        EXPECT_EQ(framesDown, n) << n;
        EXPECT_EQ(world.loop().frameCount() - before, static_cast<std::uint64_t>(n)) << n;
        EXPECT_FALSE(down) << n;
        button->removeListener(engine::MouseEvent::MOUSE_DOWN, key);
        world.stage().removeListener(engine::MouseEvent::MOUSE_UP, key);
        world.stage().removeListener(engine::Event::ENTER_FRAME, key);
    }
}

TEST_F(ScriptRunnerTest, ADragsLastMoveLandsOnThePressPlusTheOffset) {
    struct Case {
        const char* line;
        double x, y;
    };
    // The button's centre is (250, 125).
    const Case cases[] = {{"drag btn 0 101", 250, 226},
                          {"drag btn -37.5 0", 212.5, 125},
                          {"drag @10,20 3 -7", 13, 13},
                          {"drag btn 1 1", 251, 126}};
    for (const auto& c : cases) {
        std::vector<engine::Point> moves;
        engine::Point up{-1, -1};
        auto key = engine::ListenerKey::tagged(this, 99);
        world.stage().addListener(engine::MouseEvent::MOUSE_MOVE, key, [&](engine::Event& e) {
            auto& m = static_cast<engine::MouseEvent&>(e);
            moves.push_back({m.stageX(), m.stageY()});
        });
        world.stage().addListener(engine::MouseEvent::MOUSE_UP, key, [&](engine::Event& e) {
            auto& m = static_cast<engine::MouseEvent&>(e);
            up = {m.stageX(), m.stageY()};
        });
        run(c.line);
        world.stage().removeListener(engine::MouseEvent::MOUSE_MOVE, key);
        world.stage().removeListener(engine::MouseEvent::MOUSE_UP, key);
        ASSERT_FALSE(moves.empty()) << c.line;
        EXPECT_EQ(moves.back().x, c.x) << c.line;
        EXPECT_EQ(moves.back().y, c.y) << c.line;
        EXPECT_EQ(up.x, c.x) << c.line;
        EXPECT_EQ(up.y, c.y) << c.line;
    }
}

// An ambiguous name is the same error in every command that takes one, naming
// both candidates; a missing one is the same error everywhere too.
TEST_F(ScriptRunnerTest, AnAmbiguousNameIsAnErrorInEveryCommand) {
    twin();
    for (const char* line :
         {"tap btn", "press btn", "hold btn 3", "drag btn 1 1", "expect exists btn = false",
          "expect exists btn", "expect frame btn = 1", "expect text btn = \"x\"", "dump btn",
          "wait until exists btn = false max 5"}) {
        const std::string e = errorOf(line);
        EXPECT_NE(e.find("'btn' is ambiguous: it names 2:btn and 1:box.btn"), std::string::npos)
            << line << ": " << e;
    }
    EXPECT_EQ(presses, 0);
    // A layer or a path tells them apart.
    run("tap 2:btn\nexpect frame box.btn = 1\nexpect frame 2:btn = 2\nexpect exists 1:btn\n");
    for (const char* line : {"tap nothing", "expect frame nothing = 1",
                             "expect text nothing = \"x\"", "dump nothing"}) {
        EXPECT_NE(errorOf(line).find("no object named 'nothing' under the game"), std::string::npos)
            << line;
    }
    EXPECT_NE(errorOf("tap 3:btn").find("no object named 'btn' under layer 3"), std::string::npos);
    EXPECT_NE(errorOf("tap box.nope").find("no child 'nope' in 1:box"), std::string::npos);
    EXPECT_NE(errorOf("expect frame box = 1").find("1:box is not a clip"), std::string::npos);
    EXPECT_NE(errorOf("expect text 2:btn = \"\"").find("2:btn is not a text field"),
              std::string::npos);
    EXPECT_NE(errorOf("press @1,1\npress @2,2").find("the pointer is already down"),
              std::string::npos);
    run("release");
}

// Siblings of one name share a path: the message tells them apart by their place
// under the parent. A later step of a path that fits two children is the same error.
TEST_F(ScriptRunnerTest, SiblingsOfOneNameAreToldApartAndALaterStepIsAmbiguousToo) {
    auto box = twin()->parent();
    auto second = engine::MovieClip::create(2);
    second->setName("btn");
    box->addChild(std::make_shared<engine::Sprite>());
    box->addChild(second);
    auto sibling = engine::MovieClip::create(2);
    sibling->setName("btn");
    layer(2)->addChild(sibling);
    for (const char* line : {"tap box.btn", "expect exists box.btn", "expect frame 1:box.btn = 1",
                             "dump box.btn", "wait until exists box.btn = false max 3"}) {
        const std::string e = errorOf(line);
        EXPECT_NE(e.find("is ambiguous: 'btn' names 1:box.btn (child 1 of 1:box) and 1:box.btn "
                         "(child 3 of 1:box)"),
                  std::string::npos)
            << line << ": " << e;
    }
    // Found anywhere, the topmost comes first; only the repeated paths carry their place.
    for (const auto& [line, message] :
         {std::pair{"tap 2:btn",
                    "'2:btn' is ambiguous: 'btn' names 2:btn (child 2 of layer 2) "
                    "and 2:btn (child 1 of layer 2)"},
          std::pair{"expect exists btn",
                    "'btn' is ambiguous: it names 2:btn (child 2 of layer 2), 2:btn (child 1 of "
                    "layer 2), 1:box.btn (child 3 of 1:box) and 1:box.btn (child 1 of 1:box)"}}) {
        const std::string e = errorOf(line);
        EXPECT_NE(e.find(message), std::string::npos) << line << ": " << e;
    }
    EXPECT_EQ(presses, 0);
}

// Children of twin boxes share their path and their place under the parent: the
// message goes on to the boxes' own places (the topmost first).
TEST_F(ScriptRunnerTest, ChildrenOfTwinBoxesAreToldApartByTheBoxesPlaces) {
    twin();
    auto box = std::make_shared<engine::Sprite>();
    box->setName("box");
    auto btn = engine::MovieClip::create(2);
    btn->setName("btn");
    box->addChild(btn);
    layer(1)->addChild(box);
    for (const auto& [line, message] :
         {std::pair{"tap 1:btn",
                    "'1:btn' is ambiguous: 'btn' names 1:box.btn (child 1 of 1:box (child 2 of "
                    "layer 1)) and 1:box.btn (child 1 of 1:box (child 1 of layer 1))"},
          std::pair{"tap 1:box.btn",
                    "'1:box.btn' is ambiguous: 'box' names 1:box (child 2 of layer 1) and 1:box "
                    "(child 1 of layer 1)"}}) {
        const std::string e = errorOf(line);
        EXPECT_NE(e.find(message), std::string::npos) << line << ": " << e;
    }
    EXPECT_EQ(presses, 0);
}

TEST_F(ScriptRunnerTest, ThePressRefusalNamesWhatWouldTakeIt) {
    auto cover = engine::MovieClip::create(1);
    cover->setName("cover");
    cover->setWidth(1280);
    cover->setHeight(720);
    layer(3)->addChild(cover);
    EXPECT_NE(errorOf("tap btn").find("a press on 2:btn at (250, 125) would go to 3:cover"),
              std::string::npos)
        << errorOf("tap btn");
}

TEST_F(ScriptRunnerTest, CountsSinceTheStartAnswerTheirChecks) {
    // Two Win events, a Loose, a sound playing twice, one link, two saves, a trace.
    world.stage().dispatchEvent(game::AllEvents("Win"));
    world.stage().dispatchEvent(game::AllEvents("Win"));
    world.stage().dispatchEvent(game::AllEvents("Loose"));
    auto a = world.sound().play("track_menu", 0, 0.5);
    auto b = world.sound().play("track_menu");
    world.links().open("https://example.invalid/a b");
    auto slot = world.storage().open(game::game77::SLOT_NAME);
    slot->set("info", engine::StorageValue::List{engine::StorageValue(3), engine::StorageValue(7)});
    slot->set("lang", engine::StorageValue("ru"));
    ASSERT_TRUE(slot->flush());
    ASSERT_TRUE(slot->flush());
    world.loop().trace("0 vsiata");
    struct Case {
        const char* line;
        bool holds;
    };
    const Case cases[] = {
        {"expect event Win = 2", true},
        {"expect event Win = 1", false},
        {"expect event Loose = 1", true},
        {"expect event RestartLevel = 0", true},
        {"expect playing track_menu = 2", true},
        {"expect playing track_01 = 0", true},
        {"expect volume track_menu = 1", true},
        {"expect volume track_01 = 0", false},
        {"expect links = 1", true},
        {"expect links > 1", false},
        {"expect link \"https://example.invalid/a b\"", true},
        {"expect link \"https://example.invalid/a\"", false},
        {"expect saves = 2", true},
        {"expect saves < 2", false},
        {"expect save info[0] = 3", true},
        {"expect save info[1] = 7", true},
        {"expect save info[2] = 0", false},
        {"expect save info = \"[3,7]\"", true},
        {"expect save lang = \"ru\"", true},
        {"expect save lang = \"en\"", false},
        {"expect save nokey = 0", false},
        {"expect trace \"vsiata\"", true},
        {"expect trace \"1 vsiata\"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!fails(c.line), c.holds) << c.line;
    // The newest channel of a symbol tells its volume; muting shows in it.
    b->stop();
    run("wait 1");
    EXPECT_TRUE(seen("sound - track_menu"));
    EXPECT_FALSE(fails("expect volume track_menu = 0.5"));
    world.sound().setVolume(0);
    EXPECT_FALSE(fails("expect volume track_menu = 0"));
    world.sound().play("click");
    EXPECT_TRUE(seen("sound  click heard 0"));
    // A sound muted after it started, as the game does with its music.
    world.sound().setVolume(1);
    auto music = world.sound().play("track_01");
    music->setVolume(0);
    run("wait 1");
    EXPECT_TRUE(seen("sound ~ track_01 heard 0"));
    EXPECT_TRUE(seen("sound ~ track_menu heard 0.5"));  // the global volume back to 1
    EXPECT_NE(errorOf("expect save info[x] = 1").find("is not a save key"), std::string::npos);
    (void)a;
}

// What a check names comes from the script: its failure and its transcript
// line show it bounded and escaped.
TEST_F(ScriptRunnerTest, ACheckShowsWhatItNamesBoundedAndEscaped) {
    const std::string huge = std::string(5000, 'e') + "\x1b[2J\xff";
    for (const std::string& line :
         {"expect event " + huge + " = 1", "expect trace \"" + huge + "\"",
          "expect analytics " + huge + " > 0", "wait until playing " + huge + " = 1 max 2",
          "expect " + huge + " = 1", "expect save " + huge + " = 1"}) {
        try {
            run(line);
            ADD_FAILURE() << "held: " << line.substr(0, 30);
        } catch (const std::runtime_error& e) {  // a failed check or a bad line
            const std::string what = e.what();
            EXPECT_LT(what.size(), 600u) << line.substr(0, 30);
            EXPECT_EQ(what.find('\x1b'), std::string::npos) << line.substr(0, 30);
            EXPECT_EQ(what.find('\xff'), std::string::npos) << line.substr(0, 30);
        }
    }
    run("expect analytics " + huge + " = 0");
    const std::string& ok = transcript.lines().back();
    EXPECT_LT(ok.size(), 400u);
    EXPECT_EQ(ok.find('\x1b'), std::string::npos);
}

// A long run keeps only its most recent distinct trace lines: a check answers
// from them where that is exact and fails where it cannot tell.
TEST_F(ScriptRunnerTest, ATraceCheckPastTheKeptLinesFailsAsUnknownNeverAsHeld) {
    world.loop().trace("early marker");
    const std::string filler(4000, 'f');
    const std::size_t n = TraceHistory::DEFAULT_BUDGET / filler.size() + 2;
    for (std::size_t i = 0; i < n; ++i)
        world.loop().trace(filler + std::to_string(i));
    ASSERT_GT(transcript.traces().letGo(), 0u);
    for (const std::string line :
         {"expect trace \"early marker\"", "expect trace \"never written\"",
          "wait until trace \"never written\" max 2"}) {
        try {
            run(line);
            ADD_FAILURE() << "held: " << line;
        } catch (const ExpectationFailed& e) {
            EXPECT_NE(std::string(e.what()).find("is not known"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(fails("expect trace \"f" + std::to_string(n - 1) + "\""));
    // A line written while a check waits for it is found, however many went before.
    world.driver().post([this] { world.loop().trace("late line"); });
    EXPECT_FALSE(fails("wait until trace \"late\" max 3"));
}

// A check about a name that nothing can produce could never fail: where the names
// are known, an unknown one is an error of the line that names the nearest.
TEST_F(ScriptRunnerTest, ANameNothingCanProduceIsAnErrorNamingTheNearest) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"expect event win = 0", "no game event is named 'win' (the nearest is 'Win')"},
        {"expect event gotomenu = 0", "(the nearest is 'GoTomenu')"},
        {"expect event Bogus = 0", "no game event is named 'Bogus' (the nearest is '"},
        {"expect playing level_wim = 0",
         "no sound is named 'level_wim' (the nearest is 'level_win')"},
        {"expect volume Click = 1", "no sound is named 'Click' (the nearest is 'click')"},
        {"expect OPENED_LEVEL = 1",
         "no game field 'OPENED_LEVEL' (the nearest is 'OPENED_LEVELS')"},
        {"expect hi_scores[0] = 0", "no game field 'hi_scores[0]' (the nearest is 'HI_SCORES')"},
        {"status sdk LIVE_EVENT_AVAILABL",
         "no sdk status is named 'LIVE_EVENT_AVAILABL' (the nearest is 'LIVE_EVENT_AVAILABLE')"},
        {"play-games fail ffisubmitscore",
         "no play-games request is named 'ffisubmitscore' (the nearest is 'ffiSubmitScore')"},
        {"game-center Sign-In fail", "(the nearest is 'sign-in')"},
        // Told before any frame passes.
        {"wait until event Wins = 1 max 50",
         "no game event is named 'Wins' (the nearest is 'Win')"},
    };
    for (const auto& c : cases) {
        const std::string what = errorOf(c.line);
        EXPECT_NE(what.find("line 1: "), std::string::npos) << c.line << ": " << what;
        EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
    EXPECT_EQ(world.loop().frameCount(), 0u);
    // The known names still pass their checks.
    EXPECT_FALSE(
        fails("expect event Win = 0\nexpect playing level_win = 0\nexpect OPENED_LEVELS = 1"));
}

// A number compared with a word no number can equal would pass `!=` and fail `=`
// whatever the game does: the line's error. A text in quotes is compared as text.
TEST_F(ScriptRunnerTest, AWordNoNumberCanEqualIsAnErrorAgainstANumber) {
    auto slot = world.storage().open(game::game77::SLOT_NAME);
    slot->set("info", engine::StorageValue::List{engine::StorageValue(3)});
    ASSERT_TRUE(slot->flush());
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"expect OPENED_LEVELS != abc",
         "the value of OPENED_LEVELS must be a number, true or "
         "false, not 'abc'"},
        {"expect SOUND = yes", "the value of SOUND must be a number"},
        {"expect HI_SCORES[0] >= 2x", "not '2x'"},
        {"expect save info[0] != three", "the value of save info[0] must be a number"},
        {"wait until OPENED_LEVELS != NaN max 5", "not 'NaN'"},
    };
    for (const auto& c : cases) {
        const std::string what = errorOf(c.line);
        EXPECT_EQ(what.rfind("line 1: ", 0), 0u) << c.line << ": " << what;
        EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
    EXPECT_EQ(world.loop().frameCount(), 0u);
    EXPECT_FALSE(
        fails("expect SOUND = true\nexpect OPENED_LEVELS != \"abc\"\n"
              "expect save info[0] = 3\nexpect OPENED_LEVELS < 1e9"));
}

// A failed comparison of texts shows both sides as a script writes a text, so
// that an empty text and a text of two quotes are told apart.
TEST_F(ScriptRunnerTest, AFailedTextCheckShowsBothSidesQuoted) {
    auto text = std::make_shared<engine::TextField>();
    text->setName("label");
    layer(2)->addChild(text);
    const struct {
        const char* text;
        const char* line;
        const char* message;
    } cases[] = {
        {"", "expect text label = ''", "text label is \"\", expected = \"''\""},
        {"a b", "expect text label = \"a  b\"", "text label is \"a b\", expected = \"a  b\""},
        {"say \"hi\"", "expect text label = x",
         "text label is \"say \\\\\"hi\\\\\"\", expected = \"x\""},
    };
    for (const auto& c : cases) {
        text->setText(c.text);
        try {
            run(c.line);
            ADD_FAILURE() << "held: " << c.line;
        } catch (const ExpectationFailed& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A traced text that ends in newlines keeps them, escaped: every line of the
// transcript starts with its frame.
TEST_F(ScriptRunnerTest, ATracedTextsEndingNewlinesAreWrittenEscaped) {
    std::ostringstream written;
    Transcript shown(world, &written);
    for (const char* text : {"done\n", "two\n\n", "\n", "inner\nnext"})
        world.loop().trace(text);
    EXPECT_EQ(
        written.str(),
        "[0] trace  done\\n\n[0] trace  two\\n\\n\n[0] trace  \\n\n[0] trace  inner\\nnext\n");
}

TEST_F(ScriptRunnerTest, WaitUntilStopsAtTheFrameTheCheckHoldsOrFailsAtItsMost) {
    // The button's frame steps once every frame from frame 1, up to 5.
    button->play();
    run("wait until frame btn = 4 max 10");
    EXPECT_EQ(world.loop().frameCount(), 3u);
    EXPECT_TRUE(seen("[3] ok     frame btn = 4 (after 3 frames)"));
    // Already holding: no frame passes.
    run("wait until frame btn = 4 max 10");
    EXPECT_EQ(world.loop().frameCount(), 3u);
    try {
        run("wait until exists later max 7");
        FAIL() << "held";
    } catch (const ExpectationFailed& e) {
        EXPECT_NE(std::string(e.what()).find("exists later = true did not hold within 7 frames"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(world.loop().frameCount(), 10u);
    // An object that comes later is waited for.
    world.loop().post([this] {
        auto later = engine::MovieClip::create(1);
        later->setName("later");
        layer(1)->addChild(later);
    });
    run("wait until frame later = 1 max 5");
    EXPECT_LE(world.loop().frameCount(), 11u);
}

// Each transcript line that quotes a text from outside masks it on its own: a
// hostile text holding a token reaches that one line, and the line keeps its
// own words while no secret shows.
TEST_F(ScriptRunnerTest, EachLineThatQuotesOutsideTextShowsNoSecretOfIt) {
    const struct {
        const char* output;
        std::function<void()> act;
        const char* shown;  // the line's own words
    } cases[] = {
        {"an analytics event's parameters",
         [this] {
             world.sdk().analytics().record("purchase", R"({"token":"S3CRET","sku":"gems"})");
             run("wait 1");
         },
         "] track  purchase {\"token\":\"***\",\"sku\":\"gems\"}"},
        {"the key of a config echo", [this] { run("config token:S3CRET 1"); },
         "] device config <withheld: "},
        {"the reason of a failed save",
         [this] {
             world.storageBackend().saveRefused("KMR_QZ3_01", "cannot write /d/token S3CRET/x");
         },
         "] save   KMR_QZ3_01 failed: <withheld: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const std::size_t before = transcript.lines().size();
        c.act();
        const std::vector<std::string> added(transcript.lines().begin() + before,
                                             transcript.lines().end());
        EXPECT_EQ(std::count_if(
                      added.begin(), added.end(),
                      [&](const std::string& l) { return l.find(c.shown) != std::string::npos; }),
                  1);
        for (const auto& l : added)
            EXPECT_EQ(l.find("S3CRET"), std::string::npos) << l;
    }
}

TEST_F(ScriptRunnerTest, TheBackKeysOutcomeIsInTheTranscript) {
    run("key back");
    EXPECT_TRUE(seen("key    back: left to the system"));
    world.runtime().application().addListener(engine::KeyboardEvent::KEY_DOWN,
                                              engine::ListenerKey::tagged(this, 5),
                                              [](engine::Event& e) { e.preventDefault(); });
    run("key back");
    EXPECT_TRUE(seen("key    back: taken by the game"));
}

TEST_F(ScriptRunnerTest, DumpOfAPathShowsTheSubtree) {
    auto text = std::make_shared<engine::TextField>();
    text->setName("score");
    text->setText("120");
    auto box = std::make_shared<engine::Sprite>();
    box->setName("panel");
    box->addChild(text);
    layer(3)->addChild(box);
    run("dump panel");
    EXPECT_TRUE(seen(
        R"(dump   {"path":"3:panel","name":"panel","children":[{"path":"3:panel.score","name":"score","text":"120"}]})"));
}

TEST(PhisicFieldsTest, ListEntriesAreReadByIndexWithinTheirList) {
    game::PhisicConstants::resetForTests();
    game::PhisicConstants::HI_SCORES[19] = 7000;
    EXPECT_EQ(engine::toNumber(*PhisicFields::read("HI_SCORES[19]")), 7000);
    EXPECT_FALSE(PhisicFields::read("HI_SCORES[20]"));
    EXPECT_FALSE(PhisicFields::read("LOOSE_LEVEL[19]"));
    EXPECT_FALSE(PhisicFields::read("HI_SCORES[x]"));
    EXPECT_FALSE(PhisicFields::read("NO_SUCH_FIELD"));
    EXPECT_EQ(engine::toNumber(*PhisicFields::read("LEVEL_ARRAY[1]")), 11);
    game::PhisicConstants::resetForTests();
}

}  // namespace
}  // namespace app

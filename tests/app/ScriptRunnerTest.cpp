#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/PhisicFields.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "engine/Sprite.h"
#include "game/PhisicConstants.h"

namespace app {
namespace {

// A world with a stand-in for the game: a root of three layers and one button
// clip on layer 2 that counts its presses.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() : transcript(world, nullptr) {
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

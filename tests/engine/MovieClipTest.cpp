/*
 * Pins how a MovieClip moves through its frames, by direct gotos and by ticks of the runtime's
 * loop, and when its frame scripts run on the way. The fixture shares one Runtime and one log;
 * clips built by logged write the frames they enter into that log, and tests compare it with the
 * expected order. Further tests cover clips that are created, dropped or held in a static while
 * scripts run or the program exits, and a script that throws.
 */
#include "engine/MovieClip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "tests/engine/TestRuntime.h"

namespace engine {
namespace {

class MovieClipTest : public ::testing::Test {
protected:
    Runtime rt{test_support::withoutClips(50)};
    std::vector<std::string> log;

    // A clip whose every frame script logs "<name><frame>".
    std::shared_ptr<MovieClip> logged(const std::string& name, int frames,
                                      const std::vector<int>& stops = {}) {
        // The timeline and scripts must be in place before enterFirstFrame, which runs frame 1's
        // script at once. The log therefore already holds an entry such as "c1" on return, and
        // tests that compare the whole log clear it first.
        auto clip = std::make_shared<MovieClip>();
        clip->setTimeline(frames, stops);
        for (int f = 1; f <= frames; ++f)
            clip->addFrameScript(f, [this, name, f] { log.push_back(name + std::to_string(f)); });
        clip->enterFirstFrame();
        return clip;
    }
};

// One goto scenario: act receives a clip showing frame 1, after the entry into that frame has been
// cleared from the log.
struct EntryCase {
    const char* description;
    int frames;
    std::vector<int> stops;
    std::function<void(MovieClip&)> act;
    std::vector<std::string> scripts;  // scripts run by act, in order
    int frame;                         // frame shown after act
    bool playing;
};

TEST_F(MovieClipTest, GotosFollowTheEntryRules) {
    const std::vector<EntryCase> cases = {
        {"a goto to another frame runs its script",
         5,
         {},
         [](MovieClip& c) { c.gotoAndStop(3); },
         {"c3"},
         3,
         false},
        {"a goto to the frame shown runs nothing",
         5,
         {},
         [](MovieClip& c) { c.gotoAndStop(1); },
         {},
         1,
         false},
        {"gotoAndPlay to the frame shown runs nothing and plays",
         5,
         {},
         [](MovieClip& c) {
             // Stopped first, so that the playing state expected afterwards can only come from
             // gotoAndPlay.
             c.stop();
             c.gotoAndPlay(1);
         },
         {},
         1,
         true},
        {"a frame below 1 is clamped to 1",
         5,
         {},
         [](MovieClip& c) {
             // Leaves frame 1 first, because a clamped goto from frame 1 would land on the frame
             // already shown and run nothing. Here 1 to 4 logs c4, then -7 becomes 1 and logs c1.
             c.gotoAndStop(4);
             c.gotoAndStop(-7);
         },
         {"c4", "c1"},
         1,
         false},
        {"a frame above the last is clamped to the last",
         5,
         {},
         [](MovieClip& c) { c.gotoAndStop(99); },
         {"c5"},
         5,
         false},
        {"gotoAndPlay onto a stop frame stops there",
         5,
         {3},
         [](MovieClip& c) { c.gotoAndPlay(3); },
         {"c3"},
         3,
         false},
        {"gotoAndPlay onto another frame plays on",
         5,
         {3},
         [](MovieClip& c) { c.gotoAndPlay(4); },
         {"c4"},
         4,
         true},
        {"two gotos to the same frame run its script once",
         5,
         {},
         [](MovieClip& c) {
             c.gotoAndStop(2);
             c.gotoAndStop(2);
         },
         {"c2"},
         2,
         false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.description);
        auto clip = logged("c", tc.frames, tc.stops);
        log.clear();
        tc.act(*clip);
        EXPECT_EQ(log, tc.scripts);
        EXPECT_EQ(clip->currentFrame(), tc.frame);
        EXPECT_EQ(clip->isPlaying(), tc.playing);
    }
}

TEST_F(MovieClipTest, TheScriptRunsInsideTheGotoAndMayGoOn) {
    auto clip = logged("c", 6);
    // Frame 2's script sends the clip to 5; that entry runs 5's script before the first goto
    // returns.
    clip->addFrameScript(2, [&] {
        log.push_back("c2");
        // Entries nest like ordinary calls: c5 is logged before this goto returns, and "after 5"
        // before the outer goto does. The outer goto must not put frame 2 back when it resumes, so
        // the clip ends on 5.
        clip->gotoAndStop(5);
        log.push_back("after 5");
    });
    log.clear();
    clip->gotoAndStop(2);
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"c2", "c5", "after 5", "returned"}));
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(MovieClipTest, ANewClipEntersFrameOneWhenMade) {
    // The constructor only registers the script; create runs it by entering frame 1 once the
    // object is built. The script already sees currentFrame() as 1, and its own goto to 3 survives
    // the end of that first entry.
    struct Stopper : MovieClip {
        explicit Stopper(std::vector<std::string>* log) : MovieClip(4) {
            addFrameScript(1, [this, log] {
                log->push_back("frame1 at " + std::to_string(currentFrame()));
                gotoAndStop(3);
            });
        }
    };
    auto clip = MovieClip::create<Stopper>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"frame1 at 1"}));
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    clip->enterFirstFrame();  // only the first call enters
    EXPECT_EQ(log.size(), 1u);
}

// One playback scenario; the length of framesAfterEachTick also sets how many ticks are run.
struct PlayCase {
    const char* description;
    int frames;
    std::vector<int> stops;
    int startFrame;  // gotoAndPlay before ticking
    std::vector<int> framesAfterEachTick;
};

TEST_F(MovieClipTest, PlayingClipsAdvanceOncePerTickWrapAndStop) {
    const std::vector<PlayCase> cases = {
        {"wraps from the last frame to 1", 3, {}, 2, {3, 1, 2, 3}},
        {"stops on an art stop", 5, {4}, 2, {3, 4, 4, 4}},
        {"a stop on the last frame prevents the wrap", 3, {3}, 1, {2, 3, 3}},
        {"a stop on frame 1 stops it after the wrap", 3, {1}, 2, {3, 1, 1}},
        {"a one-frame clip stays", 1, {}, 1, {1, 1}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.description);
        auto clip = logged("c", tc.frames, tc.stops);
        clip->gotoAndPlay(tc.startFrame);
        std::vector<int> seen;
        // One tick moves a playing clip by one frame. With 3 frames and a start at 2, four ticks
        // show 3, 1, 2, 3; with a stop on frame 4 of 5, the clip shows 3, then 4 from there on.
        for (std::size_t i = 0; i < tc.framesAfterEachTick.size(); ++i) {
            rt.loop().tick();
            seen.push_back(clip->currentFrame());
        }
        EXPECT_EQ(seen, tc.framesAfterEachTick);
    }
}

TEST_F(MovieClipTest, AdvancingRunsTheScriptsOfTheFramesEnteredBeforeTheBroadcast) {
    auto clip = logged("c", 3);
    clip->gotoAndPlay(1);
    struct Frame {
        std::vector<std::string>* log;
        void onFrame(Event&) { log->push_back("enterFrame"); }
    } listener{&log};
    // The listener sits on the stage, not on the clip, so its entries mark when the loop's
    // broadcast happens relative to the clip's step.
    rt.stage().addEventListener(Event::ENTER_FRAME, &listener, &Frame::onFrame);
    log.clear();
    rt.loop().tick();
    rt.loop().tick();
    EXPECT_EQ(log, (std::vector<std::string>{"c2", "enterFrame", "c3", "enterFrame"}));
}

TEST_F(MovieClipTest, AScriptMayPlayOnFromAStopFrame) {
    auto clip = logged("c", 4, {2});
    // Replaces the logging script. The stop on frame 2 has to take effect before the script runs;
    // applied afterwards, it would cancel this play() and the second tick would leave the clip on
    // 2.
    clip->addFrameScript(2, [&] { clip->play(); });
    clip->gotoAndPlay(1);
    rt.loop().tick();
    rt.loop().tick();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(MovieClipTest, NothingPlaysAtFrameRateZero) {
    auto clip = logged("c", 5);
    clip->gotoAndPlay(1);
    log.clear();
    // Rate 0 holds the clip without clearing its playing state: once the rate is back, a single
    // tick moves it from 1 to 2 with no new call to play and no catching up on the held ticks.
    rt.stage().setFrameRate(0);
    rt.loop().tick();
    rt.loop().tick();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(log.empty());
    rt.stage().setFrameRate(50);
    rt.loop().tick();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, AClipOffTheDisplayListStillPlays) {
    auto parent = std::make_shared<MovieClip>();
    rt.stage().addChild(parent);
    auto clip = logged("c", 5);
    parent->addChild(clip);
    // Advancing depends on the clip being alive, not on having a parent, so the tick below still
    // moves it to frame 2.
    parent->removeChild(clip);
    clip->gotoAndPlay(1);
    rt.loop().tick();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(MovieClipTest, AClipMadeDuringTheStepFirstAdvancesNextTick) {
    std::shared_ptr<MovieClip> made;
    auto maker = logged("m", 2);
    // This takes the place of the script that logged "m2", so the only entry expected is "n1",
    // written while the new clip is being made. The new clip plays without being told to, which is
    // why the next tick takes it to frame 2.
    maker->addFrameScript(2, [&] { made = logged("n", 3); });
    maker->gotoAndPlay(1);
    log.clear();
    rt.loop().tick();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->currentFrame(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"n1"}));
    rt.loop().tick();
    EXPECT_EQ(made->currentFrame(), 2);
}

TEST_F(MovieClipTest, AScriptMayDropTheLastReferenceToItsClip) {
    auto clip = logged("c", 3);
    auto other = logged("o", 3);
    clip->addFrameScript(2, [&] {
        clip.reset();   // the last owner; the clip must live to the end of its script
        other.reset();  // a clip later in the step: skipped, not touched
    });
    clip->gotoAndPlay(1);
    other->gotoAndPlay(1);
    // Counted while both clips are alive. The drop of exactly two shows that the clip kept for its
    // running script is also released by the time tick returns.
    const std::size_t before = MovieClip::liveClipCount();
    rt.loop().tick();
    EXPECT_EQ(clip, nullptr);
    EXPECT_EQ(MovieClip::liveClipCount(), before - 2);
}

// Made before the first clip, so destroyed after every static made since.
std::shared_ptr<MovieClip> g_heldToTheEnd;

// A clip held class-wide is destroyed at exit, after the statics made once the
// program ran (the address sanitizer reports a read of the clips' freed registry).
TEST_F(MovieClipTest, AClipHeldClassWideIsDestroyedCleanlyAtExit) {
    // The statement runs in a child process, so neither the exit nor the assignment to the static
    // touches this one. std::exit destroys statics without unwinding the stack, so the clip goes
    // while the fixture and its Runtime still exist.
    EXPECT_EXIT(
        {
            g_heldToTheEnd = logged("held", 2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(MovieClipTest, AThrowingScriptIsTracedAndOtherClipsStillAdvance) {
    std::vector<std::string> traces;
    // The text is copied into a string because a string_view does not own what it points to.
    rt.loop().setTraceSink([&](std::string_view s) { traces.emplace_back(s); });
    auto bad = logged("b", 3);
    bad->addFrameScript(2, [] { throw std::runtime_error("script failed"); });
    auto good = logged("g", 3);
    bad->gotoAndPlay(1);
    good->gotoAndPlay(1);
    rt.loop().tick();
    EXPECT_EQ(traces, (std::vector<std::string>{"Error: script failed"}));
    EXPECT_EQ(good->currentFrame(), 2);
    // The frame changes before its script runs, and the throw does not undo that, so the failing
    // clip is on 2 as well.
    EXPECT_EQ(bad->currentFrame(), 2);
}

TEST_F(MovieClipTest, ChildrenKeepTheirOwnFrameAndListenersOnEveryFrameOfTheParent) {
    auto parent = logged("p", 4);
    auto child = logged("k", 6);
    child->setName("k");
    parent->addChild(child);
    child->gotoAndStop(5);
    struct Hears {
        int n = 0;
        void on(Event&) { ++n; }
    } h;
    child->addEventListener("ping", &h, &Hears::on);
    // Ends by going back to frame 1, so that re-entering the parent's first frame is covered too.
    // The same child must be found by name at each stop, still on frame 5, and hear one ping
    // there, which makes 4 in total.
    for (int f : {2, 3, 4, 1}) {
        parent->gotoAndStop(f);
        auto found = parent->child<MovieClip>("k");
        EXPECT_EQ(found, child);
        EXPECT_EQ(found->currentFrame(), 5);
        found->dispatchEvent(Event("ping"));
    }
    EXPECT_EQ(h.n, 4);
}

}  // namespace
}  // namespace engine

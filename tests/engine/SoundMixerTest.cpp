/*
 * Drives a SoundMixer with a clock moved by hand, so that the end of a sound is tested to the
 * millisecond without waiting. The fixture gives the mixer a small library and that clock, and its
 * observer turns each start into a line of text that tests compare. The SoundLibrary tests need no
 * mixer: they parse tables from strings and from temporary files, and match the wording of the
 * errors.
 */
#include "engine/SoundMixer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EventLoop.h"

namespace engine {
namespace {

SoundLibrary testLibrary() {
    SoundLibrary lib;
    lib.define("click", 100);
    lib.define("track_menu", 1000);
    lib.define("silence", 0);
    return lib;
}

class SoundMixerTest : public ::testing::Test {
protected:
    SoundMixerTest() {
        auto c = std::make_unique<ManualAudioClock>();
        // The mixer takes ownership on the next line, so this plain pointer is kept for advancing
        // the clock. It is good only as long as the mixer holds on to that clock.
        clock = c.get();
        mixer.setClock(std::move(c));
        mixer.setStartObserver([this](const SoundChannel& c) {
            // to_string gives six decimals and substr keeps three characters, so 1.0 reads "1.0"
            // and 0.25 would read "0.2".
            started.push_back(c.symbol() + " x" + std::to_string(c.loops()) + " v" +
                              std::to_string(c.volume()).substr(0, 3) +
                              (c.playing() ? " playing" : " ended"));
        });
    }
    EventLoop loop;
    // Declared after loop, so it is destroyed before it.
    SoundMixer mixer{testLibrary()};
    ManualAudioClock* clock = nullptr;
    std::vector<std::string> started;
};

TEST_F(SoundMixerTest, AChannelEndsAfterItsLengthTimesItsLoops) {
    struct Case {
        int loops;
        double endsAfter;
    };
    // Loop counts of 0, 1 and -2 all mean one pass of 100 ms; 3 means 300 ms. Each case stops 1 ms
    // short, then steps onto the exact end, so the end itself counts as over.
    for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{3, 300}, Case{-2, 100}}) {
        SCOPED_TRACE(c.loops);
        auto ch = mixer.play("click", c.loops);
        clock->advance(c.endsAfter - 1);
        EXPECT_TRUE(ch->playing());
        clock->advance(1);
        EXPECT_FALSE(ch->playing());
        EXPECT_EQ(ch->loops(), c.loops);
    }
    // Channels that ran out leave the list without a call to stop.
    EXPECT_TRUE(mixer.channels().empty());
}

TEST_F(SoundMixerTest, TheDefaultClockCountsTheLoopsFrames) {
    // Replaces the fixture's manual clock, so the clock pointer must not be used in this test.
    mixer.setClock(std::make_unique<FrameAudioClock>());
    loop.setFrameRate(50);  // 20 ms a frame
    auto ch = mixer.play("click");
    // Four frames of 20 ms make 80 ms of the click's 100.
    for (int i = 0; i < 4; ++i)
        loop.tick();
    EXPECT_TRUE(ch->playing());
    // No time passes while the loop is frozen.
    loop.setFrameRate(0);
    // If these ticks still counted 20 ms each, the first would end the click.
    for (int i = 0; i < 10; ++i)
        loop.tick();
    EXPECT_TRUE(ch->playing());
    loop.setFrameRate(50);
    // The fifth counted frame reaches 100 ms.
    loop.tick();
    EXPECT_FALSE(ch->playing());
}

TEST_F(SoundMixerTest, StopEndsOneChannelAndStopAllEndsEveryOneIncludingOneShots) {
    auto music = mixer.play("track_menu", 1000);
    auto loopCh = mixer.play("click", 1000);
    auto shot1 = mixer.play("click");
    auto shot2 = mixer.play("click");
    loopCh->stop();
    loopCh->stop();  // stopping a stopped channel does nothing
    EXPECT_FALSE(loopCh->playing());
    // Compares the channels themselves, in the order they were started, with the stopped one gone.
    EXPECT_EQ(mixer.channels(), (std::vector<std::shared_ptr<SoundChannel>>{music, shot1, shot2}));
    mixer.stopAll();
    for (const auto& ch : {music, shot1, shot2})
        EXPECT_FALSE(ch->playing());
    EXPECT_TRUE(mixer.channels().empty());
    // stopAll ends what is running but does not keep later sounds from starting.
    EXPECT_TRUE(mixer.play("click")->playing());
}

TEST_F(SoundMixerTest, AnIdleChannelIsNotPlayingAndStopsQuietly) {
    // Made without a mixer, so its methods have to work with none behind them.
    SoundChannel idle;
    EXPECT_FALSE(idle.playing());
    idle.stop();
    EXPECT_EQ(idle.effectiveVolume(), 0);
}

TEST_F(SoundMixerTest, WhatWouldBeHeardIsTheChannelVolumeTimesTheMixerVolume) {
    auto ch = mixer.play("track_menu", 1000, 0.5);
    EXPECT_DOUBLE_EQ(ch->effectiveVolume(), 0.5);
    mixer.setVolume(0);
    EXPECT_DOUBLE_EQ(ch->effectiveVolume(), 0);
    EXPECT_TRUE(ch->playing());  // silenced, still running
    mixer.setVolume(1);
    ch->setVolume(0.25);
    EXPECT_DOUBLE_EQ(ch->effectiveVolume(), 0.25);
}

TEST_F(SoundMixerTest, TheObserverHearsEveryStartWithItsSymbolLoopsAndVolume) {
    mixer.play("track_menu", 1000, 0);
    mixer.play("click");
    // A length of 0 is over as it starts, yet the observer is still told, with the channel already
    // ended.
    mixer.play("silence");
    EXPECT_EQ(started,
              (std::vector<std::string>{"track_menu x1000 v0.0 playing", "click x0 v1.0 playing",
                                        "silence x0 v1.0 ended"}));
}

TEST_F(SoundMixerTest, AnUnknownSymbolGivesAChannelThatHasEnded) {
    auto ch = mixer.play("no_such_sound", 1000);
    // Callers may use the result without a null check, even for a symbol the library lacks.
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ch->known());
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(ch->symbol(), "no_such_sound");
    // The observer hears of the unknown symbol too.
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(SoundMixerTest, AChannelThatOutlivesItsMixerHasStopped) {
    std::shared_ptr<SoundChannel> ch;
    {
        SoundMixer inner{testLibrary()};
        EXPECT_EQ(SoundMixer::current(), &inner);
        ch = inner.play("track_menu", 1000);
        EXPECT_TRUE(ch->playing());
    }
    // With the inner mixer gone, the fixture's is current again.
    EXPECT_EQ(SoundMixer::current(), &mixer);
    EXPECT_FALSE(ch->playing());
    ch->stop();
}

TEST(SoundLibraryTest, ATableMapsSymbolsToLengths) {
    auto lib = SoundLibrary::parse(R"( {"click": 180, "track_menu": 64000.5, "x": 0} )");
    EXPECT_EQ(lib.size(), 3u);
    EXPECT_EQ(lib.lengthOf("track_menu"), 64000.5);
    EXPECT_EQ(lib.lengthOf("x"), 0);
    // A missing symbol gives nullopt, which keeps it apart from a known one of length 0.
    EXPECT_EQ(lib.lengthOf("missing"), std::nullopt);
}

TEST(SoundLibraryTest, AFaultyTableIsRefusedWithItsFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    for (const Case& c :
         {Case{"", "sound table"}, Case{"[1, 2]", "not a JSON object"},
          Case{R"({"a": 1} x)", "sound table"}, Case{R"({"a": "10"})", "sound \"a\""},
          Case{R"({"a": -1})", "sound \"a\""}, Case{R"({"a": 1e300})", "sound \"a\""},
          Case{R"({"a": 86400001})", "from 0 to 86400000"}}) {
        SCOPED_TRACE(c.text);
        // try and catch instead of EXPECT_THROW, because the message is checked as well as the
        // type.
        try {
            SoundLibrary::parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const SoundLibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(SoundLibraryTest, AFaultInAFileNamesTheFileAndTheSymbolQuotedSafely) {
    const std::string path = ::testing::TempDir() + "sounds_fault_test.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before loadFile opens it. The JSON escape decodes to a control byte inside the symbol.
    std::ofstream(path) << "{\"click\": 180, \"loud\\u0007" << std::string(5000, 'x')
                        << "\": 1e300}";
    try {
        SoundLibrary::loadFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const SoundLibraryError& e) {
        const std::string what = e.what();
        // rfind from position 0 can match only at the start, so this tests a prefix. The control
        // byte has to appear as the four characters \x07.
        EXPECT_EQ(what.rfind("sound table " + path + ": sound \"loud\\x07xxx", 0), 0u) << what;
        EXPECT_NE(what.find("length must be a number from 0 to 86400000"), std::string::npos)
            << what;
        // The symbol has over 5000 characters, so it must be shortened in the message.
        EXPECT_LT(what.size(), 400u + path.size());
    }
    std::remove(path.c_str());
    // define keeps the same upper bound as a parsed table.
    EXPECT_THROW(SoundLibrary().define("long", 86400001), SoundLibraryError);
}

TEST(SoundLibraryTest, TheShippedTableAndAFileOnDiskLoad) {
    EXPECT_NO_THROW(SoundLibrary::loadFile(SoundLibrary::defaultPath()));
    const std::string path = ::testing::TempDir() + "sounds_test.json";
    std::ofstream(path) << R"({"level_win": 2500})";
    EXPECT_EQ(SoundLibrary::loadFile(path).lengthOf("level_win"), 2500);
    std::remove(path.c_str());
    EXPECT_THROW(SoundLibrary::loadFile(path), SoundLibraryError);
}

}  // namespace
}  // namespace engine

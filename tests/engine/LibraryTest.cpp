#include "engine/Library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/EventLoop.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"

namespace engine {
namespace {

// Records the order in which clips of these classes enter frame 1.
std::vector<std::string>* g_entries = nullptr;

struct Logs : MovieClip {
    Logs() {
        addFrameScript(1, [this] {
            if (g_entries)
                g_entries->push_back(name() + "@" + std::to_string(numChildren()));
        });
    }
};

// A behaviour that, like a language clip, sends itself on from frame 1 and stops.
struct GoesToThree : MovieClip {
    GoesToThree() {
        addFrameScript(1, [this] { gotoAndStop(3); });
    }
};

class LibraryTest : public ::testing::Test {
protected:
    EventLoop loop;
    Library lib;
    std::vector<std::string> entries;

    void SetUp() override { g_entries = &entries; }
    void TearDown() override { g_entries = nullptr; }

    static std::filesystem::path tempFolder(const std::string& name) {
        auto dir = std::filesystem::temp_directory_path() /
                   ("g77-library-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }
};

TEST_F(LibraryTest, MakesASymbolWithItsNamedChildrenAndGeometry) {
    lib.loadManifestText(R"({"symbols": {
        "btn": {"frames": 3, "stops": [1, 3], "width": 40, "height": 20},
        "cover": {"width": 300, "height": 200, "mouse": false, "mouseChildren": false},
        "panel": {"frames": 2, "width": 300, "height": 200, "children": [
            {"name": "ok", "symbol": "btn", "x": 10, "y": 15},
            {"name": "wide", "symbol": "btn", "x": 60, "width": 80, "height": 30, "mouse": false},
            {"name": "caption", "text": "Hello", "x": 1, "y": 2, "width": 50, "height": 12},
            {"name": "slot", "container": true, "x": 5, "mouseChildren": false, "visible": false},
            {"name": "fade", "symbol": "cover"},
            {"name": "fadeTaking", "symbol": "cover", "mouse": true}
        ]}}})",
                         "inline");
    lib.validate();
    auto panel = lib.create("panel");
    EXPECT_EQ(panel->totalFrames(), 2);
    EXPECT_EQ(panel->width(), 300);
    EXPECT_EQ(panel->numChildren(), 6u);
    EXPECT_TRUE(panel->mouseEnabled());

    auto ok = panel->child<MovieClip>("ok");
    EXPECT_EQ(ok->totalFrames(), 3);
    EXPECT_TRUE(ok->isStopFrame(1));
    EXPECT_FALSE(ok->isPlaying());  // frame 1 is a stop
    EXPECT_EQ(ok->x(), 10);
    EXPECT_EQ(ok->y(), 15);
    EXPECT_EQ(ok->width(), 40);  // the symbol's own size
    EXPECT_TRUE(ok->mouseEnabled());

    auto wide = panel->child<MovieClip>("wide");
    EXPECT_EQ(wide->width(), 80);
    EXPECT_EQ(wide->height(), 30);
    EXPECT_FALSE(wide->mouseEnabled());

    auto caption = panel->child<TextField>("caption");
    EXPECT_EQ(caption->text(), "Hello");
    EXPECT_EQ(caption->width(), 50);

    auto slot = panel->child<Sprite>("slot");
    EXPECT_EQ(dynamic_cast<MovieClip*>(slot.get()), nullptr);
    EXPECT_FALSE(slot->mouseChildren());
    EXPECT_FALSE(slot->visible());
    EXPECT_EQ(slot->numChildren(), 0u);

    // A symbol's own mouse flags hold where it is made and where it is a child,
    // unless the child entry says otherwise.
    auto cover = lib.create("cover");
    EXPECT_FALSE(cover->mouseEnabled());
    EXPECT_FALSE(cover->mouseChildren());
    EXPECT_FALSE(panel->child("fade")->mouseEnabled());
    EXPECT_TRUE(panel->child("fadeTaking")->mouseEnabled());
    EXPECT_FALSE(panel->child<MovieClip>("fadeTaking")->mouseChildren());

    // Each create makes new objects.
    EXPECT_NE(lib.create("panel")->child("ok"), ok);
}

TEST_F(LibraryTest, ChildrenEnterFrameOneBeforeTheirParent) {
    lib.loadManifestText(R"({"symbols": {
        "leaf": {"behaviour": "logs"},
        "mid": {"behaviour": "logs", "children": [{"name": "leafA", "symbol": "leaf"}]},
        "top": {"behaviour": "logs", "children": [
            {"name": "midA", "symbol": "mid"}, {"name": "leafB", "symbol": "leaf"}]}}})",
                         "inline");
    lib.registerClass<Logs>("logs");
    auto top = lib.create("top");
    top->setName("top");
    // Names are set after a child is made, so a child's own entry shows its default
    // name; the count of children shows that each parent entered with all of its own.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].substr(entries[0].find('@')), "@0");  // leafA
    EXPECT_EQ(entries[1].substr(entries[1].find('@')), "@1");  // mid, holding leafA
    EXPECT_EQ(entries[2].substr(entries[2].find('@')), "@0");  // leafB
    EXPECT_EQ(entries[3].substr(entries[3].find('@')), "@2");  // top, holding both
}

TEST_F(LibraryTest, ClassesBindToSymbolsOrToBehaviours) {
    lib.loadManifestText(R"({"symbols": {
        "lang_a": {"frames": 17, "behaviour": "goes3"},
        "lang_b": {"frames": 17, "behaviour": "goes3"},
        "own": {"frames": 17, "behaviour": "goes3"},
        "plain": {"frames": 5},
        "orphan": {"frames": 2, "behaviour": "nobody"}}})",
                         "inline");
    lib.registerClass<GoesToThree>("goes3");
    lib.registerClass<Logs>("own");  // a class bound to the symbol beats its behaviour
    for (const char* s : {"lang_a", "lang_b"}) {
        SCOPED_TRACE(s);
        auto clip = lib.create(s);
        EXPECT_NE(dynamic_cast<GoesToThree*>(clip.get()), nullptr);
        EXPECT_EQ(clip->currentFrame(), 3);
        EXPECT_EQ(clip->totalFrames(), 17);
    }
    EXPECT_NE(dynamic_cast<Logs*>(lib.create("own").get()), nullptr);
    EXPECT_EQ(lib.create("plain")->currentFrame(), 1);
    EXPECT_TRUE(lib.create("plain")->isPlaying());
    EXPECT_NE(lib.createAs<GoesToThree>("lang_a"), nullptr);
    EXPECT_THROW(lib.createAs<GoesToThree>("plain"), LibraryError);
    EXPECT_THROW(lib.create("orphan"), LibraryError);
    EXPECT_THROW(lib.create("no_such_symbol"), LibraryError);
}

struct BadManifest {
    const char* description;
    const char* text;
    const char* messagePart;
};

TEST_F(LibraryTest, MalformedManifestsAreRefusedWithTheirFault) {
    const std::vector<BadManifest> cases = {
        {"not JSON", "{\"symbols\": {", "not valid JSON"},
        {"no symbols object", "{\"clips\": {}}", "unknown key 'clips'"},
        {"a misspelt key", R"({"symbols": {"a": {"frmaes": 2}}})", "unknown key 'frmaes'"},
        {"zero frames", R"({"symbols": {"a": {"frames": 0}}})", "'frames' must be 1 or more"},
        {"a fractional frame count", R"({"symbols": {"a": {"frames": 2.5}}})", "whole number"},
        {"a stop outside the frames", R"({"symbols": {"a": {"frames": 3, "stops": [4]}}})",
         "stop frame 4"},
        {"a child of two kinds",
         R"({"symbols": {"a": {"children": [{"name": "c", "text": "", "container": true}]}}})",
         "exactly one of"},
        {"a child of no kind", R"({"symbols": {"a": {"children": [{"name": "c"}]}}})",
         "exactly one of"},
        {"a child without a name", R"({"symbols": {"a": {"children": [{"container": true}]}}})",
         "needs a name"},
        {"two children of one name",
         R"({"symbols": {"a": {"children": [{"name": "c", "container": true},
                                             {"name": "c", "text": ""}]}}})",
         "two children are named 'c'"},
        {"a geometry that is not a number",
         R"({"symbols": {"a": {"children": [{"name": "c", "container": true, "x": "5"}]}}})",
         "'x' must be a number"},
        {"a symbol defined twice", R"({"symbols": {"known": {}}})", "already defined in first"},
    };
    lib.loadManifestText(R"({"symbols": {"known": {}}})", "first");
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.description);
        try {
            lib.loadManifestText(tc.text, "bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(tc.messagePart), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(lib.hasSymbol("a"));
    }
}

TEST_F(LibraryTest, AManifestRefusedForAFaultOfItsLaterSymbolLeavesTheLibraryAsItWas) {
    // The fault of "b_bad" is found only while the symbols are added; "a_fine"
    // comes before it.
    struct Case {
        const char* fault;
        const char* badSymbol;
    };
    const Case cases[] = {
        {"two children of one name",
         R"({"children": [{"name": "c", "container": true}, {"name": "c", "text": ""}]})"},
        {"a child with an empty name", R"({"children": [{"name": "", "container": true}]})"},
        {"a symbol child that names no symbol", R"({"children": [{"name": "c", "symbol": ""}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string manifest =
            std::string(R"({"symbols": {"a_fine": {"frames": 2}, "b_bad": )") + c.badSymbol + "}}";
        EXPECT_THROW(lib.loadManifestText(manifest, "late.json"), LibraryError);
        EXPECT_FALSE(lib.hasSymbol("a_fine"));
        EXPECT_FALSE(lib.hasSymbol("b_bad"));
    }
    // Mended, it loads whole: nothing of the refusals was left defined.
    lib.loadManifestText(R"({"symbols": {"a_fine": {"frames": 2}, "b_bad": {}}})", "late.json");
    EXPECT_EQ(lib.symbol("a_fine")->frames, 2);
    EXPECT_TRUE(lib.hasSymbol("b_bad"));
}

TEST_F(LibraryTest, NumbersOutOfRangeAreRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* symbol;  // the body of symbol "a"
        const char* field;
    };
    const Case cases[] = {
        // A count beyond an int was cast to one; a big one made that many stops.
        {R"({"frames": 1e20})", "'frames' must be at most 10000"},
        {R"({"frames": -1e20})", "'frames' must be 1 or more"},
        {R"({"frames": 10001, "stops": "all"})", "'frames' must be at most 10000"},
        // 2^32 + 1 became stop 1 when cast to an int.
        {R"({"frames": 3, "stops": [4294967297]})", "stop frame 4294967297 is outside 1..3"},
        {R"({"frames": 3, "stops": [-4294967295]})", "stop frame -4294967295 is outside 1..3"},
        {R"({"width": -1})", "'width' must be from 0 to 100000, not -1"},
        {R"({"height": 1e300})", "'height' must be from 0 to 100000"},
        {R"({"children": [{"name": "c", "container": true, "x": 1e300}]})",
         "child 'c': 'x' must be from -100000 to 100000"},
        {R"({"children": [{"name": "c", "container": true, "y": -100001}]})",
         "child 'c': 'y' must be from -100000 to 100000"},
        {R"({"children": [{"name": "c", "text": "", "width": 100001}]})",
         "child 'c': 'width' must be from 0 to 100000"},
        {R"({"children": [{"name": "c", "text": "", "height": -0.5}]})",
         "child 'c': 'height' must be from 0 to 100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        try {
            lib.loadManifestText(std::string(R"({"symbols": {"a": )") + c.symbol + "}}",
                                 "bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("bad.json: symbol 'a'", 0), 0u) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
        EXPECT_FALSE(lib.hasSymbol("a"));
    }
    // The bounds themselves are accepted.
    lib.loadManifestText(R"({"symbols": {"a": {"frames": 10000, "stops": [1, 10000],
        "width": 100000, "height": 0, "children": [
        {"name": "c", "container": true, "x": -100000, "y": 100000}]}}})",
                         "edge.json");
    EXPECT_EQ(lib.create("a")->totalFrames(), 10000);
    ClipSymbol tooLong;
    tooLong.name = "made_in_code";
    tooLong.frames = 10001;
    EXPECT_THROW(lib.addSymbol(tooLong), LibraryError);
}

TEST_F(LibraryTest, AFaultQuotesTheManifestBoundedWithOddBytesEscaped) {
    const std::string many(50000, 'z');
    const std::string cases[] = {
        R"({"symbols": {"a": {"children": [{"name": ")" + many,  // cut short in a text
        "{\"symbols\": {\"a\xff\x01" + many,                     // bytes that are not UTF-8
        R"({"symbols": {"a": {"[2J)" + many + R"(": 1}}})",     // an unknown key
        R"({"symbols": {")" + many + R"(": {"frames": 0}}})",   // a symbol's name
    };
    auto expectSafe = [](const std::function<void()>& load) {
        try {
            load();
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            const std::string what = e.what();
            SCOPED_TRACE(what);
            EXPECT_EQ(what.rfind("bad.json: ", 0), 0u);
            EXPECT_LT(what.size(), 500u);
            for (unsigned char c : what)
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(c);
        }
    };
    for (const auto& text : cases)
        expectSafe([&] { lib.loadManifestText(text, "bad.json"); });
    // A child symbol that is not there is found once every file is read.
    lib.loadManifestText(
        R"({"symbols": {"b": {"children": [{"name": "c", "symbol": "\u0001)" + many + R"("}]}}})",
        "bad.json");
    expectSafe([&] { lib.validate(); });
}

TEST_F(LibraryTest, ValidationFindsUnknownChildSymbolsAndCycles) {
    struct Case {
        const char* description;
        const char* text;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"an unknown child symbol",
         R"({"symbols": {"a": {"children": [{"name": "c", "symbol": "ghost"}]}}})",
         "unknown symbol 'ghost'"},
        {"a symbol that contains itself",
         R"({"symbols": {"a": {"children": [{"name": "c", "symbol": "b"}]},
                         "b": {"children": [{"name": "d", "symbol": "a"}]}}})",
         "contains itself"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.description);
        Library fresh;
        fresh.loadManifestText(tc.text, "cyc.json");
        try {
            fresh.validate();
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(tc.messagePart), std::string::npos) << e.what();
        }
        EXPECT_THROW(fresh.create("a"), LibraryError);
    }
}

TEST_F(LibraryTest, AFolderLoadsEveryManifestInIt) {
    auto dir = tempFolder("folder");
    write(dir / "b-second.json", R"({"symbols": {"uses_first": {"children": [
        {"name": "inner", "symbol": "from_first"}]}}})");
    write(dir / "a-first.json", R"({"symbols": {"from_first": {"frames": 4}}})");
    write(dir / "notes.txt", "not a manifest");
    {
        Library folder(dir);
        EXPECT_EQ(Library::current(), &folder);
        EXPECT_TRUE(folder.hasSymbol("from_first"));
        EXPECT_EQ(folder.create("uses_first")->child<MovieClip>("inner")->totalFrames(), 4);
        EXPECT_EQ(folder.symbol("from_first")->source, "a-first.json");
    }
    EXPECT_EQ(Library::current(), &lib);
    write(dir / "c-broken.json",
          R"({"symbols": {"x": {"children": [{"name": "q", "symbol": "none"}]}}})");
    EXPECT_THROW(Library{dir}, LibraryError);
    EXPECT_EQ(Library::current(), &lib);
    EXPECT_THROW(Library{dir / "missing"}, LibraryError);
    std::filesystem::remove_all(dir);
}

TEST_F(LibraryTest, TheShippedManifestsLoadIntoTheRuntime) {
    Runtime rt;  // assets/clips
    EXPECT_TRUE(rt.library().hasSymbol("engine_test_panel"));
    auto panel = rt.library().create("engine_test_panel");
    EXPECT_EQ(panel->child<TextField>("ok.label")->text(), "OK");
    EXPECT_EQ(panel->child<MovieClip>("cancel")->width(), 50);
}

TEST_F(LibraryTest, SymbolsCanBeAddedInCode) {
    ClipSymbol s;
    s.name = "made_in_code";
    s.frames = 6;
    s.stops = {6};
    ClipSymbol::Child t;
    t.name = "t";
    t.kind = ClipSymbol::Child::Kind::Text;
    t.text = "x";
    s.children.push_back(t);
    lib.addSymbol(s);
    auto clip = Library::require().create("made_in_code");
    EXPECT_EQ(clip->totalFrames(), 6);
    EXPECT_EQ(clip->child<TextField>("t")->text(), "x");
    EXPECT_THROW(lib.addSymbol(s), LibraryError);
}

}  // namespace
}  // namespace engine

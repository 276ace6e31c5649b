/*
 * Checks ImageLoader against small files that the fixture writes into a directory of its own. A
 * load reports nothing inside the call; its notices come from later ticks of the event loop, with
 * progress once the bytes are read and then complete, or an ioError. Tests start a load, turn the
 * loop a few times and compare the lines the listeners logged. They also cover address forms, size
 * limits, loaders nobody keeps, a reload and a named pipe.
 */
#include "engine/ImageLoader.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/IOErrorEvent.h"
#include "engine/ProgressEvent.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes a PNG of the given size whose pixel (x, y) is R=x, G=y, B=7, A=200.
void writePng(const std::string& path, std::uint32_t w, std::uint32_t h) {
    // Filled row by row from the top, four bytes a pixel with no padding, which is what the row
    // stride of 0 passed below means to libpng. Coordinates are cut to eight bits, so the values
    // would repeat past 255.
    std::vector<std::uint8_t> px;
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x)
            px.insert(px.end(), {std::uint8_t(x), std::uint8_t(y), 7, 200});
    // libpng's simplified API wants the structure zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = PNG_FORMAT_RGBA;
    // On failure ASSERT leaves just this function; the fixture's constructor would carry on.
    ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, px.data(), 0, nullptr), 0);
}

class ImageLoaderTest : public ::testing::Test {
protected:
    ImageLoaderTest() {
        // The process id keeps test processes that run side by side from sharing, and deleting,
        // one another's files.
        dir = fs::path(::testing::TempDir()) / ("image_loader_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writePng(path("pic.png"), 3, 2);
        writePng(path("wide.png"), 20, 1);
        std::ofstream(path("text.png")) << "this is not a picture";
        // Needs pic.png on disk already. Forty bytes take in the 8-byte signature and the 25-byte
        // header chunk, then stop 7 bytes into the next chunk, so the picture starts well and ends
        // early.
        std::ofstream(path("cut.png")) << std::string(fileBytes("pic.png").substr(0, 40));
    }
    ~ImageLoaderTest() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string fileBytes(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A loader whose notices are written to `log` as "<address> <kind>".
    std::shared_ptr<ImageLoader> start(const std::string& address,
                                       ImageLoader::Limits limits = {}) {
        auto loader = ImageLoader::create(limits);
        // The listeners hold a plain pointer, because a shared one stored in the loader's own
        // listeners would keep the loader alive for good. They run while the loader is sending a
        // notice, so it exists at that moment.
        ImageLoader* raw = loader.get();
        const auto key = ListenerKey::tagged(this, 1);
        loader->addListener(ProgressEvent::PROGRESS, key, [this, raw](Event& e) {
            auto& p = static_cast<ProgressEvent&>(e);
            log.push_back(raw->address() + " progress " + std::to_string(p.bytesLoaded()) + "/" +
                          std::to_string(p.bytesTotal()));
        });
        loader->addListener(IOErrorEvent::IO_ERROR, key, [this, raw](Event& e) {
            log.push_back(raw->address() + " ioError");
            errors.push_back(static_cast<IOErrorEvent&>(e).text());
        });
        loader->addListener(Event::COMPLETE, key,
                            [this, raw](Event&) { log.push_back(raw->address() + " complete"); });
        // Comes after the listeners are in place, so that no notice can be missed.
        loader->load(address);
        return loader;
    }

    // A successful load needs two ticks; the spare ones would bring out a notice too many.
    void run(int ticks = 4) {
        for (int i = 0; i < ticks; ++i)
            loop.tick();
    }

    EventLoop loop;
    fs::path dir;
    std::vector<std::string> log;
    std::vector<std::string> errors;
};

TEST_F(ImageLoaderTest, APictureLoadsLaterWithProgressThenCompletion) {
    const std::string file = path("pic.png");
    const auto size = fileBytes("pic.png").size();
    auto loader = start(file);
    EXPECT_TRUE(log.empty());  // nothing inside the call
    loop.tick();
    EXPECT_EQ(log, std::vector<std::string>{file + " progress " + std::to_string(size) + "/" +
                                            std::to_string(size)});
    // The bytes have been read, but the picture is not available before the completion notice.
    EXPECT_EQ(loader->content(), nullptr);
    loop.tick();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], file + " complete");
    auto bmp = loader->content();
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->width(), 3u);
    EXPECT_EQ(bmp->height(), 2u);
    EXPECT_EQ(bmp->pixels().size(), 3u * 2u * 4u);
    // Packed as ARGB: alpha 200 is C8, red is x = 2, green is y = 1 and blue is 7.
    EXPECT_EQ(bmp->getPixel32(2, 1), 0xC8020107u);
    run();
    EXPECT_EQ(log.size(), 2u);  // nothing after the completion
}

TEST_F(ImageLoaderTest, FileAddressesNameTheSameFile) {
    const std::string abs = path("pic.png");
    // The forms differ in the host part, the letter case of the scheme and the use of escapes: %69
    // is the letter i, so p%69c.png names pic.png. path("") gives the directory with its closing
    // slash.
    for (const std::string& address : {"file://" + abs, "file://localhost" + abs, "FILE:" + abs,
                                       "file://" + path("") + "p%69c.png"}) {
        SCOPED_TRACE(address);
        log.clear();
        auto loader = start(address);
        run();
        ASSERT_EQ(log.size(), 2u);
        // Notices carry the address as it was given, not the decoded path.
        EXPECT_EQ(log.back(), address + " complete");
        EXPECT_NE(loader->content(), nullptr);
    }
}

TEST_F(ImageLoaderTest, LoadsThatCannotSucceedEndInOneIoError) {
    struct Case {
        std::string address;
        ImageLoader::Limits limits;
        bool readsFirst;  // a progress notice comes before the error
        const char* reason;
    };
    const ImageLoader::Limits defaults;
    ImageLoader::Limits small = defaults;
    // pic.png is longer than this: its signature and header chunk alone take 33 bytes.
    small.maxFileBytes = 10;
    ImageLoader::Limits narrow = defaults;
    narrow.maxWidth = 10;
    // Refusals that need no file content, such as a bad address or a file over the byte limit,
    // come without progress. A file refused for what it contains has been read first, so it leaves
    // two lines. The escape %6 is bad because it has a single hex digit.
    const std::vector<Case> cases = {
        {path("missing.png"), defaults, false, "cannot open"},
        {path(""), defaults, false, "not a file"},
        {"https://example.org/pic.png", defaults, false, "unsupported address"},
        {"http://example.org/pic.png", defaults, false, "unsupported address"},
        {"", defaults, false, "no file"},
        {"file://" + path("p%6"), defaults, false, "bad escape"},
        {"file://" + path("pic.png%00.txt"), defaults, false, "no file"},
        {path("pic.png"), small, false, "file too large"},
        {path("text.png"), defaults, true, "not a PNG picture"},
        {path("cut.png"), defaults, true, "PNG"},
        {path("wide.png"), narrow, true, "picture too large: 20x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        log.clear();
        errors.clear();
        auto loader = start(c.address, c.limits);
        run();
        // ASSERT rather than EXPECT, because log.back() below needs an entry to exist.
        ASSERT_EQ(log.size(), c.readsFirst ? 2u : 1u);
        EXPECT_EQ(log.back(), c.address + " ioError");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_EQ(loader->content(), nullptr);
    }
}

TEST_F(ImageLoaderTest, ManyLoadsRunAtOnceWithoutOwners) {
    const std::string a = path("pic.png"), b = path("missing.png"), c = path("wide.png");
    // The returned pointers are dropped at once, so a load in progress must keep its own loader
    // alive; the plain pointers in the listeners depend on that too.
    start(a);
    start(b);
    start(c);
    run();
    // Progress and completion for a and c, and a lone ioError for b: 2 + 1 + 2 = 5.
    EXPECT_EQ(log.size(), 5u);
    auto ends = [&](const std::string& address, const std::string& kind) {
        return std::count(log.begin(), log.end(), address + " " + kind);
    };
    EXPECT_EQ(ends(a, "complete"), 1);
    EXPECT_EQ(ends(b, "ioError"), 1);
    EXPECT_EQ(ends(c, "complete"), 1);
}

TEST_F(ImageLoaderTest, ANewLoadDropsWhatTheEarlierOneHadNotReported) {
    auto loader = start(path("missing.png"));
    // No tick has run since the first load, so its failure is still unreported and must not come
    // out later.
    loader->load(path("pic.png"));
    run();
    EXPECT_EQ(log.back(), path("pic.png") + " complete");
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("ioError") != l.npos; }),
              0);
}

TEST_F(ImageLoaderTest, ANamedPipeDoesNotStallTheLoop) {
    const std::string fifo = path("pipe.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until someone opens it for writing, which nobody
    // does here. A loader that waited would hang this test instead of failing it.
    start(fifo);
    run();
    EXPECT_EQ(log, std::vector<std::string>{fifo + " ioError"});
}

TEST(LoaderEventTextTest, ProgressAndErrorEventsHaveThePlatformsTextForm) {
    // The phase is 0 because the event was never dispatched.
    EXPECT_EQ(ProgressEvent(ProgressEvent::PROGRESS, 5, 10).toString(),
              "[ProgressEvent type=\"progress\" bubbles=false cancelable=false eventPhase=0 "
              "bytesLoaded=5 bytesTotal=10]");
    IOErrorEvent error(IOErrorEvent::IO_ERROR, "gone");
    // The text has to survive cloning along with the type.
    auto copy = error.clone();
    EXPECT_EQ(copy->toString(),
              "[IOErrorEvent type=\"ioError\" bubbles=false cancelable=false eventPhase=0 "
              "text=\"gone\"]");
}

}  // namespace
}  // namespace engine

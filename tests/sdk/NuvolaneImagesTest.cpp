#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadEvent.h"
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadSuccessEvent.h"
#include "sdk/nativeextensions/sdk/events/imageloading/VRTEvents.h"
#include "tests/sdk/NuvolaneCallsFixture.h"

namespace nativeextensions::sdk::testing {
namespace {

namespace fs = std::filesystem;
using events::imageloading::ImageLoadEvent;
using events::imageloading::VRTEvents;

// Picture loads through the façade: a temporary folder with a 2x1 PNG and a text
// file, and a record of every VRTEvents notice the façade dispatches.
class NuvolaneImagesTest : public NuvolaneCallsFixture {
protected:
    void SetUp() override {
        NuvolaneCallsFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "g77-images-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        writePng(dir_ / "pic.png");
        std::ofstream(dir_ / "text.png") << "this is no picture";
    }
    void TearDown() override {
        NuvolaneCallsFixture::TearDown();
        fs::remove_all(dir_);
    }

    static void writePng(const fs::path& path) {
        const std::vector<png_byte> px = {255, 0, 0, 255, 0, 0, 255, 128};
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = PNG_FORMAT_RGBA;
        ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, px.data(), 0, nullptr), 0);
    }

    Nuvolane& listening(const std::string& maker) {
        Nuvolane& n = facade(maker);
        for (const char* type :
             {VRTEvents::VRT_IMAGE_LOAD_PROGRESS, VRTEvents::VRT_IMAGE_LOAD_FAILED,
              VRTEvents::VRT_IMAGE_LOAD_SUCCESS}) {
            n.addListener(type, engine::ListenerKey::tagged(this, 1), [this](engine::Event& e) {
                auto* image = dynamic_cast<ImageLoadEvent*>(&e);
                ASSERT_NE(image, nullptr) << e.type();
                heard_.push_back(*image);
            });
        }
        return n;
    }
    std::vector<std::string> heardTypes() const {
        std::vector<std::string> out;
        for (const auto& e : heard_) {
            out.push_back(e.type());
        }
        return out;
    }
    // The one final notice; the progress notices before it are allowed.
    const ImageLoadEvent& finalNotice() {
        EXPECT_FALSE(heard_.empty());
        for (std::size_t i = 0; i + 1 < heard_.size(); ++i) {
            EXPECT_EQ(heard_[i].type(), VRTEvents::VRT_IMAGE_LOAD_PROGRESS);
        }
        return heard_.back();
    }

    fs::path dir_;
    std::vector<ImageLoadEvent> heard_;
};

TEST_F(NuvolaneImagesTest, OnIOSBarePathsBecomeFileAddressesAndAddressesStayAsTheyAre) {
    const struct {
        const char* maker;
        const char* given;
        const char* loaded;
    } cases[] = {
        {"iOS", "/var/a.png", "file:///var/a.png"},
        {"iOS", "a.png", "file://a.png"},
        {"iOS", "file:///var/a.png", "file:///var/a.png"},
        {"iOS", "cache/file://a.png", "cache/file://a.png"},
        {"iOS", "http://host/a.png", "http://host/a.png"},
        {"iOS", "https://host/a.png", "https://host/a.png"},
        {"iOS", "x-http://host/a.png", "x-http://host/a.png"},
        {"iOS", "ftp://host/a.png", "file://ftp://host/a.png"},
        {"Android", "/data/a.png", "/data/a.png"},
        {"Android", "a.png", "a.png"},
    };
    for (const auto& c : cases) {
        Nuvolane::resetForTests();
        heard_.clear();
        Nuvolane& n = listening(c.maker);
        n.LoadImage(c.given);
        settle();
        ASSERT_EQ(heardTypes(), std::vector<std::string>{VRTEvents::VRT_IMAGE_LOAD_FAILED})
            << c.given;
        EXPECT_EQ(heard_[0].localPath, c.loaded) << c.maker << " " << c.given;
    }
}

TEST_F(NuvolaneImagesTest, ASuccessfulLoadEndsWithOneSuccessCarryingTheBitmap) {
    for (const char* maker : {"Android", "iOS"}) {
        Nuvolane::resetForTests();
        heard_.clear();
        Nuvolane& n = listening(maker);
        const std::string path = (dir_ / "pic.png").string();
        n.LoadImage(path);
        EXPECT_TRUE(heard_.empty()) << "nothing is reported inside the call";
        settle();
        const auto& last = finalNotice();
        EXPECT_EQ(last.type(), VRTEvents::VRT_IMAGE_LOAD_SUCCESS)
            << maker << (last.errorEvent ? last.errorEvent->toString() : "");
        ASSERT_NE(last.bitMap, nullptr);
        EXPECT_EQ(last.bitMap->width(), 2u);
        EXPECT_EQ(last.bitMap->getPixel32(1, 0), 0x800000FFu);
        EXPECT_EQ(last.progressEvent, nullptr);
        EXPECT_EQ(last.errorEvent, nullptr);
        EXPECT_EQ(last.localPath, std::string(maker) == "iOS" ? "file://" + path : path);
        for (const auto& e : heard_) {
            if (e.type() == VRTEvents::VRT_IMAGE_LOAD_PROGRESS) {
                EXPECT_NE(e.progressEvent, nullptr);
                EXPECT_EQ(e.bitMap, nullptr);
            }
        }
        const auto lines = logLines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.front(), "LoadImage");
        EXPECT_EQ(lines.back(), "imageLoadSuccess");
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            EXPECT_EQ(lines[i], "imageLoadProgress");
        }
    }
}

TEST_F(NuvolaneImagesTest, FailuresEndWithOneFailedNoticeAndNothingAfter) {
    const struct {
        const char* name;
        std::optional<std::string> path;
    } cases[] = {
        {"missing file", (dir_ / "none.png").string()},
        {"content that is no picture", (dir_ / "text.png").string()},
        {"no path at all", std::nullopt},
    };
    for (const auto& c : cases) {
        Nuvolane::resetForTests();
        heard_.clear();
        Nuvolane& n = listening("Android");
        n.LoadImage(c.path);
        EXPECT_TRUE(heard_.empty()) << c.name << ": nothing inside the call";
        settle();
        for (int i = 0; i < 5; ++i) {
            loop_.tick();
        }
        const auto& last = finalNotice();
        EXPECT_EQ(last.type(), VRTEvents::VRT_IMAGE_LOAD_FAILED) << c.name;
        EXPECT_NE(last.errorEvent, nullptr) << c.name;
        EXPECT_EQ(last.bitMap, nullptr) << c.name;
        EXPECT_EQ(last.localPath, c.path) << c.name;
        EXPECT_EQ(logLines().back(), "imageLoadFail") << c.name;
    }
}

TEST_F(NuvolaneImagesTest, SeveralLoadsRunAtOnceAndAreToldApartByTheirPath) {
    Nuvolane& n = listening("Android");
    const std::string good = (dir_ / "pic.png").string();
    const std::string bad = (dir_ / "none.png").string();
    n.LoadImage(good);
    n.LoadImage(bad);
    settle();
    int successes = 0;
    int failures = 0;
    for (const auto& e : heard_) {
        if (e.type() == VRTEvents::VRT_IMAGE_LOAD_SUCCESS) {
            ++successes;
            EXPECT_EQ(e.localPath, good);
        } else if (e.type() == VRTEvents::VRT_IMAGE_LOAD_FAILED) {
            ++failures;
            EXPECT_EQ(e.localPath, bad);
        }
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

TEST_F(NuvolaneImagesTest, OnAnUnsupportedDeviceLoadImageDoesNothingAtAll) {
    Nuvolane& n = listening("Windows");
    n.LoadImage((dir_ / "pic.png").string());
    n.LoadImage(std::nullopt);
    settle();
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(trace_.empty());
    EXPECT_EQ(n.GetImagePath("https://cdn.example/icons/pic.png"), std::nullopt);
}

TEST_F(NuvolaneImagesTest, ALoadStartedBeforeTheFacadeWasResetReportsNothing) {
    Nuvolane& n = listening("Android");
    n.LoadImage((dir_ / "pic.png").string());
    n.LoadImage(std::nullopt);
    Nuvolane::resetForTests();
    settle();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(NuvolaneImagesTest, ADownloadedPictureGoesFromTheCacheIntoABitmap) {
    fs::create_directories(dir_ / "served" / "cdn.example" / "icons");
    fs::copy_file(dir_ / "pic.png", dir_ / "served" / "cdn.example" / "icons" / "a.png");
    native_->pictures().setServedFolder(dir_ / "served");
    Nuvolane& n = listening("iOS");
    const std::string url = "https://cdn.example/icons/a.png";
    std::optional<std::string> cached;
    n.addListener(constants::SDKEvents::IMAGE_LOAD_SUCCESS, engine::ListenerKey::tagged(this, 2),
                  [&](engine::Event& e) {
                      auto* ok = dynamic_cast<events::imageloading::ImageLoadSuccessEvent*>(&e);
                      ASSERT_NE(ok, nullptr);
                      EXPECT_EQ(ok->imageContext.id, 2);
                      EXPECT_EQ(ok->imageContext.imageType, "Custom");
                      EXPECT_EQ(ok->imageContext.imageUrl, url);
                      cached = ok->localPath;
                      n.LoadImage(ok->localPath);
                  });
    EXPECT_EQ(n.GetImagePath(url), std::nullopt);
    n.RequestImage(url, 2, "Custom");
    settle();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->find("a.png"), std::string::npos);
    EXPECT_EQ(n.GetImagePath(url), cached);
    ASSERT_FALSE(heard_.empty());
    EXPECT_EQ(heard_.back().type(), VRTEvents::VRT_IMAGE_LOAD_SUCCESS);
    EXPECT_EQ(heard_.back().localPath, "file://" + *cached);
    n.ClearDiskCache();
    EXPECT_EQ(n.GetImagePath(url), std::nullopt);
}

TEST_F(NuvolaneImagesTest, TheShippedMoreGamesIconsDownloadAndLoadAsBitmaps) {
    Nuvolane& n = listening("Android");
    const auto list = engine::json::parse(n.GetConfigValue("MoreAppsData").value_or("null"));
    ASSERT_TRUE(list.isArray());
    ASSERT_FALSE(list.asArray()->empty());
    int downloaded = 0;
    n.addListener(
        constants::SDKEvents::IMAGE_LOAD_SUCCESS, engine::ListenerKey::tagged(this, 2),
        [&](engine::Event& e) {
            ++downloaded;
            n.LoadImage(dynamic_cast<events::imageloading::ImageLoadSuccessEvent&>(e).localPath);
        });
    std::int32_t slot = 1;
    for (const auto& entry : *list.asArray()) {
        n.RequestImage(entry.get("IconUrl")->asString(), slot++, "Custom");
    }
    settle();
    EXPECT_EQ(downloaded, slot - 1);
    int loaded = 0;
    for (const auto& e : heard_) {
        if (e.type() == VRTEvents::VRT_IMAGE_LOAD_SUCCESS) {
            ++loaded;
            EXPECT_EQ(e.bitMap->width(), 64u);
        }
    }
    EXPECT_EQ(loaded, slot - 1);
}

TEST(ImageLoadEventTest, CloneKeepsAllFourFieldsAndTheTextFormListsThem) {
    auto progress = std::make_shared<engine::ProgressEvent>(engine::ProgressEvent::PROGRESS, 5, 10);
    auto error = std::make_shared<engine::IOErrorEvent>(engine::IOErrorEvent::IO_ERROR, "gone");
    auto bitmap = std::make_shared<engine::BitmapData>(1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
    ImageLoadEvent e(VRTEvents::VRT_IMAGE_LOAD_PROGRESS, progress, error, bitmap, "/p.png");
    auto copy = e.clone();
    auto* typed = dynamic_cast<ImageLoadEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), VRTEvents::VRT_IMAGE_LOAD_PROGRESS);
    EXPECT_EQ(typed->progressEvent, progress);
    EXPECT_EQ(typed->errorEvent, error);
    EXPECT_EQ(typed->bitMap, bitmap);
    EXPECT_EQ(typed->localPath, "/p.png");
    EXPECT_FALSE(typed->bubbles());
    EXPECT_FALSE(typed->cancelable());
    EXPECT_EQ(
        ImageLoadEvent(VRTEvents::VRT_IMAGE_LOAD_SUCCESS, nullptr, nullptr, bitmap, std::nullopt)
            .toString(),
        "[sdk.nativeextensions.sdk.events.imageloading::ImageLoadEvent "
        "type=\"VRT_IMAGE_LOAD_SUCCESS\" progressEvent=null errorEvent=null "
        "bitMap=[object Bitmap] localPath=null]");
    EXPECT_EQ(e.toString(),
              "[sdk.nativeextensions.sdk.events.imageloading::ImageLoadEvent "
              "type=\"VRT_IMAGE_LOAD_PROGRESS\" progressEvent=" +
                  progress->toString() + " errorEvent=" + error->toString() +
                  " bitMap=[object Bitmap] localPath=\"/p.png\"]");
}

}  // namespace
}  // namespace nativeextensions::sdk::testing

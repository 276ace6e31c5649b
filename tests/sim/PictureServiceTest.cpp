#include "sim/PictureService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/Json.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

class PictureServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "g77-served-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        served_ = pattern;
        fs::create_directories(served_ / "cdn.example" / "icons");
        write(served_ / "cdn.example" / "icons" / "a.png", "picture-a");
        write(served_ / "secret.txt", "outside the host folder");
        pictures_.setServedFolder(served_);
    }
    void TearDown() override { fs::remove_all(served_); }

    static void write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path served_;
    PictureService pictures_;
};

TEST_F(PictureServiceTest, ADownloadLandsInTheCacheUnderAHashOfTheAddress) {
    const std::string url = "https://cdn.example/icons/a.png?v=2";
    const auto answer = pictures_.request(url, 3, "Custom");
    ASSERT_EQ(answer.code, "IMAGE_LOAD_SUCCESS");
    const auto payload = engine::json::parse(answer.payload);
    const std::string localPath = payload.get("localPath")->asString();
    EXPECT_EQ(fs::path(localPath).parent_path(), pictures_.cacheFolder());
    EXPECT_EQ(fs::path(localPath).filename(), PictureService::cacheFileName(url));
    EXPECT_EQ(localPath.find("a.png"), std::string::npos);
    EXPECT_EQ(read(localPath), "picture-a");
    const auto* ctx = payload.get("imageContext");
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(ctx->get("id")->asNumber(), 3);
    EXPECT_EQ(ctx->get("imageType")->asString(), "Custom");
    EXPECT_EQ(ctx->get("imageUrl")->asString(), url);

    EXPECT_EQ(pictures_.cachedPath(url), localPath);
    pictures_.clearCache();
    EXPECT_EQ(pictures_.cachedPath(url), std::nullopt);
}

TEST_F(PictureServiceTest, CacheNamesAreFixedLengthHexAndDifferByAddress) {
    const auto a = PictureService::cacheFileName("https://cdn.example/icons/a.png");
    const auto b = PictureService::cacheFileName("https://cdn.example/icons/b.png");
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
    EXPECT_EQ(PictureService::cacheFileName("../../etc/passwd").find('/'), std::string::npos);
}

TEST_F(PictureServiceTest, AddressesThatCouldLeaveTheServedFolderOrAreNotWebAddressesFail) {
    const char* bad[] = {
        "https://cdn.example/../secret.txt",
        "https://cdn.example/icons/..",
        "https://../secret.txt",
        "https://cdn.example/icons/%2e%2e/a.png",
        "https://cdn.example//icons/a.png",
        "https://cdn.example/icons\\..\\..\\secret.txt",
        "file:///etc/passwd",
        "ftp://cdn.example/icons/a.png",
        "cdn.example/icons/a.png",
        "https://cdn.example",
        "",
    };
    for (const char* url : bad) {
        const auto answer = pictures_.request(std::string(url), 1, "item");
        EXPECT_EQ(answer.code, "IMAGE_LOAD_FAILED") << url;
        const auto payload = engine::json::parse(answer.payload);
        EXPECT_EQ(payload.get("imageContext")->get("imageUrl")->asString(), url);
        EXPECT_TRUE(payload.get("error")->get("message")->isString()) << url;
    }
    EXPECT_EQ(pictures_.request(std::nullopt, 1, "item").code, "IMAGE_LOAD_FAILED");
}

TEST_F(PictureServiceTest, AMissingPictureFailsWithNotFoundAndCachesNothing) {
    const std::string url = "http://cdn.example/icons/none.png";
    const auto answer = pictures_.request(url, 2, std::nullopt);
    EXPECT_EQ(answer.code, "IMAGE_LOAD_FAILED");
    const auto payload = engine::json::parse(answer.payload);
    EXPECT_EQ(payload.get("error")->get("id")->asNumber(), 404);
    EXPECT_TRUE(payload.get("imageContext")->get("imageType")->isNull());
    EXPECT_EQ(pictures_.cachedPath(url), std::nullopt);
}

TEST_F(PictureServiceTest, HostIsMatchedWithoutLetterCase) {
    EXPECT_EQ(pictures_.request(std::string("HTTPS://CDN.Example/icons/a.png"), 1, "x").code,
              "IMAGE_LOAD_SUCCESS");
}

}  // namespace
}  // namespace sim

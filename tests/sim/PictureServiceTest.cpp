/*
 * Checks a picture download service that reads web addresses from a local folder, one subfolder
 * per host, and copies the results into a cache folder of its own. The fixture builds the served
 * folder and a service on it, and most tests send a request and read the code and JSON payload of
 * the answer. The tests of cache cleaning fork real child processes, because the behaviour depends
 * on process ids and on how a process ends.
 */
#include "sim/PictureService.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/Json.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

class PictureServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string,
        // which afterwards holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "g77-served-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        served_ = pattern;
        fs::create_directories(served_ / "cdn.example" / "icons");
        write(served_ / "cdn.example" / "icons" / "a.png", "picture-a");
        // Sits one level above the host folder, where a "/../secret.txt" address would arrive if
        // dot segments were followed.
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

    // A child process that starts as a runner does (the terminating signals at
    // their default), downloads a picture and waits; answers its pid and cache.
    pid_t startRunner(fs::path& cache) {
        // The pipe carries the cache path to the parent. Since the child writes it only after its
        // download, a full line also tells the parent that the child's service is up.
        int fds[2];
        if (::pipe(fds) != 0)
            return -1;
        // The child never returns from this function: it pauses until a signal ends it, or leaves
        // by _exit. Returning would run the rest of the test and the fixture's clean-up a second
        // time, on folders that belong to the parent.
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            // Signal handlers survive a fork, so those of the parent are dropped first. Doing this
            // after the service is built would also drop any handler the service had set.
            for (int sig : {SIGINT, SIGTERM, SIGHUP})
                ::signal(sig, SIG_DFL);
            // A service of the child's own, so that the folder name carries the child's pid; the
            // inherited pictures_ still names the parent's folder.
            PictureService pictures;
            pictures.setServedFolder(served_);
            pictures.request(std::string("https://cdn.example/icons/a.png"), 1, "x");
            const std::string line = pictures.cacheFolder().string() + "\n";
            if (::write(fds[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                ::_exit(5);
            // pause() returns whenever a handler has run, hence the loop.
            for (;;)
                ::pause();
        }
        ::close(fds[1]);
        std::string line;
        char c;
        // The parent has closed its write end, so if the child dies early the read meets end of
        // file instead of blocking, and the cache path comes back empty.
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(fds[0]);
        cache = line;
        return child;
    }
    static int endBy(pid_t child, int sig) {
        ::kill(child, sig);
        // Waiting also reaps the child. Until then its pid would still count as an existing
        // process, and a later check for dead owners would not see it as gone.
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    }

    fs::path served_;
    PictureService pictures_;
};

TEST_F(PictureServiceTest, ARunnerEndedByATerminatingSignalLeavesNoCacheBehind) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        fs::path cache;
        const pid_t child = startRunner(cache);
        ASSERT_GT(child, 0);
        ASSERT_FALSE(cache.empty());
        // rfind from position 0 tests only the start of the name. The dash after the pid keeps 12
        // from matching a folder of process 123.
        EXPECT_EQ(cache.filename().string().rfind("g77-pictures-" + std::to_string(child) + "-", 0),
                  0u)
            << cache;
        // Ended by the signal itself, as without the cleaning, and nothing is left.
        EXPECT_EQ(endBy(child, sig), sig);
        EXPECT_FALSE(fs::exists(cache)) << cache;
    }
    EXPECT_TRUE(fs::is_directory(pictures_.cacheFolder()));  // the parent's own is kept
}

TEST_F(PictureServiceTest, AStartRemovesTheCachesOfRunnersThatAreGone) {
    // A temporary folder of this test's own, which other tests starting at the same
    // time do not clean.
    const fs::path temp = served_ / "tmp";
    // The folder has to exist before TMPDIR names it, since temp_directory_path() fails on a path
    // that is no directory.
    fs::create_directories(temp);
    struct TmpDir {
        explicit TmpDir(const fs::path& p) {
            if (const char* v = std::getenv("TMPDIR"))
                saved = v;
            ::setenv("TMPDIR", p.c_str(), 1);
        }
        // Distinguishes a variable that was unset from one that was set, and puts back whichever
        // it was. Locals declared later, such as the service below, are destroyed before this
        // runs.
        ~TmpDir() { saved ? ::setenv("TMPDIR", saved->c_str(), 1) : ::unsetenv("TMPDIR"); }
        std::optional<std::string> saved;
    } tmpDir(temp);
    ASSERT_EQ(fs::temp_directory_path(), temp);
    PictureService mine;
    ASSERT_EQ(mine.cacheFolder().parent_path(), temp);

    fs::path killed;
    // The child inherits the changed TMPDIR, so its cache lands in this test's folder.
    const pid_t child = startRunner(killed);
    ASSERT_GT(child, 0);
    EXPECT_EQ(endBy(child, SIGKILL), SIGKILL);
    ASSERT_TRUE(fs::is_directory(killed));  // nothing can clean on SIGKILL

    // Folders of live processes, and names that are not ours, are left alone.
    const fs::path live = temp / "g77-pictures-1-Keep01";
    // Pid 1 exists on a running system even where this user may not signal it. The "x" spoils the
    // second name although the pid behind it is dead, so a loose search for digits would wrongly
    // remove it.
    const fs::path unnamed = temp / ("g77-pictures-x" + std::to_string(child) + "-Keep02");
    fs::create_directories(live);
    fs::create_directories(unnamed);
    {
        // Cleaning happens on construction. The folder of "mine" has to survive it, because its
        // owner is this same living process.
        PictureService next;
        EXPECT_FALSE(fs::exists(killed)) << killed;
        EXPECT_TRUE(fs::is_directory(live));
        EXPECT_TRUE(fs::is_directory(unnamed));
        EXPECT_TRUE(fs::is_directory(mine.cacheFolder()));
        EXPECT_TRUE(fs::is_directory(next.cacheFolder()));
    }
}

TEST_F(PictureServiceTest, ADownloadLandsInTheCacheUnderAHashOfTheAddress) {
    // The query takes part in the cache name and is echoed in the answer, but the file served is
    // plain icons/a.png.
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

TEST_F(PictureServiceTest, AServiceDestroyedRemovesItsOwnCacheFolderAndNoOther) {
    for (const bool redirected : {false, true}) {
        SCOPED_TRACE(redirected ? "its cache named another folder" : "its own cache");
        fs::path own;
        const fs::path other = served_ / "elsewhere";
        {
            PictureService pictures;
            pictures.setServedFolder(served_);
            // Read before the redirection, because afterwards cacheFolder() no longer needs to
            // name the folder that was made at construction.
            own = pictures.cacheFolder();
            ASSERT_TRUE(fs::is_directory(own));
            if (redirected) {
                fs::create_directories(other);
                pictures.setCacheFolder(other);
            }
            // Puts a file into whichever cache is in use, so the redirected case can show that its
            // contents survive as well.
            ASSERT_EQ(pictures.request(std::string("https://cdn.example/icons/a.png"), 1, "x").code,
                      "IMAGE_LOAD_SUCCESS");
        }
        EXPECT_FALSE(fs::exists(own)) << own;
        if (redirected) {
            EXPECT_TRUE(fs::is_directory(other));  // not the service's to remove
            EXPECT_FALSE(fs::is_empty(other));
        }
    }
    EXPECT_TRUE(fs::is_directory(pictures_.cacheFolder()));
}

TEST_F(PictureServiceTest, CacheNamesAreFixedLengthHexAndDifferByAddress) {
    const auto a = PictureService::cacheFileName("https://cdn.example/icons/a.png");
    const auto b = PictureService::cacheFileName("https://cdn.example/icons/b.png");
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
    // Without a slash in the name, no address can make the cached file land outside the cache
    // folder.
    EXPECT_EQ(PictureService::cacheFileName("../../etc/passwd").find('/'), std::string::npos);
}

TEST_F(PictureServiceTest, AddressesThatCouldLeaveTheServedFolderOrAreNotWebAddressesFail) {
    // Covers plain and percent-encoded dot segments, also in place of the host, an empty segment,
    // backslashes, other schemes, a missing scheme and a missing path.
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
        // Even a refused address is echoed unchanged, so the caller can tell which request failed.
        EXPECT_EQ(payload.get("imageContext")->get("imageUrl")->asString(), url);
        EXPECT_TRUE(payload.get("error")->get("message")->isString()) << url;
    }
    EXPECT_EQ(pictures_.request(std::nullopt, 1, "item").code, "IMAGE_LOAD_FAILED");
}

TEST_F(PictureServiceTest, AMissingPictureFailsWithNotFoundAndCachesNothing) {
    // The host folder exists and plain http is accepted, so only the absent file can cause this
    // failure.
    const std::string url = "http://cdn.example/icons/none.png";
    const auto answer = pictures_.request(url, 2, std::nullopt);
    EXPECT_EQ(answer.code, "IMAGE_LOAD_FAILED");
    const auto payload = engine::json::parse(answer.payload);
    EXPECT_EQ(payload.get("error")->get("id")->asNumber(), 404);
    EXPECT_TRUE(payload.get("imageContext")->get("imageType")->isNull());
    EXPECT_EQ(pictures_.cachedPath(url), std::nullopt);
}

TEST_F(PictureServiceTest, HostIsMatchedWithoutLetterCase) {
    // Scheme and host differ in case from the folder on disk, while the path is spelled exactly as
    // it is stored.
    EXPECT_EQ(pictures_.request(std::string("HTTPS://CDN.Example/icons/a.png"), 1, "x").code,
              "IMAGE_LOAD_SUCCESS");
}

}  // namespace
}  // namespace sim

#include "engine/RegularFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/engine/RecordingCalls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::RecordingCalls;
using F = RegularFile::Failure;

constexpr std::uint64_t kCap = 20000;

class RegularFileTest : public ::testing::Test {
protected:
    RegularFileTest() {
        std::string pattern = (fs::path(::testing::TempDir()) / "g77-regular-XXXXXX").string();
        root = fs::path(::mkdtemp(pattern.data()));
        path = root / "f";
    }
    ~RegularFileTest() override { fs::remove_all(root); }

    void put(std::size_t size) const { std::ofstream(path, std::ios::binary) << content(size); }
    static std::string content(std::size_t size) {
        std::string s(size, ' ');
        for (std::size_t i = 0; i < size; ++i)
            s[i] = static_cast<char>('a' + i % 26);
        return s;
    }
    RegularFile::Result read() { return RegularFile::read(path.string(), kCap, calls); }

    fs::path root, path;
    RecordingCalls calls;
};

TEST_F(RegularFileTest, ReadsTheWholeFileThroughShortAndInterruptedReads) {
    const struct {
        const char* what;
        std::size_t size;
        std::size_t chunk;
        bool interrupting;
    } cases[] = {
        {"at once", 9000, SIZE_MAX, false},
        {"short reads", 9000, 7, false},
        {"interrupted reads", 9000, SIZE_MAX, true},
        {"exactly the cap, a byte at a time, interrupted", kCap, 1, true},
        {"empty", 0, SIZE_MAX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.size);
        calls = RecordingCalls();
        calls.chunk = c.chunk;
        calls.interrupting = c.interrupting;
        const auto r = read();
        EXPECT_EQ(r.failure, F::None) << r.error;
        EXPECT_EQ(r.bytes, content(c.size));
        EXPECT_TRUE(calls.openDescriptors.empty());
    }
}

// Opening a FIFO or a device may block or act: what the name holds is looked at first.
TEST_F(RegularFileTest, WhatIsNotARegularFileIsRefusedWithoutBeingOpened) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        c.make(path);
        calls = RecordingCalls();
        EXPECT_EQ(read().failure, F::NotRegular);
        EXPECT_EQ(calls.count("open"), 0u);
    }
}

// The name may be given another file between the look and the open: what is read
// is judged by the descriptor, not by the look.
TEST_F(RegularFileTest, WhatTheNameHoldsWhenOpenedIsCheckedAgain) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> swap;
        F failure;
        std::size_t size;  // of what is read
    } cases[] = {
        {"a pipe swapped in",
         [](const fs::path& p) {
             fs::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         },
         F::NotRegular, 0},
        {"grown past the cap", [](const fs::path& p) { fs::resize_file(p, kCap + 1); }, F::TooLarge,
         0},
        {"grown far past the cap", [](const fs::path& p) { fs::resize_file(p, 50 * kCap); },
         F::TooLarge, 0},
        {"grown to the cap", [](const fs::path& p) { fs::resize_file(p, kCap); }, F::None, kCap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        put(100);
        calls = RecordingCalls();
        calls.before = [&](const std::string& call) {
            if (call == "open f")
                c.swap(path);
        };
        const auto r = read();
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.bytes.size(), c.size);
        if (c.failure == F::NotRegular) {
            EXPECT_EQ(calls.count("read"), 0u);
        }
        EXPECT_TRUE(calls.openDescriptors.empty());
    }
}

TEST_F(RegularFileTest, AFailingCallIsToldWithItsErrorAndClosesWhatItOpened) {
    const struct {
        const char* call;  // none: the file is not there
        int error;
        F failure;
    } cases[] = {
        {nullptr, ENOENT, F::Open}, {"stat", EACCES, F::Open}, {"open", EMFILE, F::Open},
        {"fstat", EIO, F::Read},    {"read", EIO, F::Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call ? c.call : "none");
        fs::remove_all(path);
        if (c.call != nullptr)
            put(100);
        calls = RecordingCalls();
        if (c.call != nullptr)
            calls.failing[c.call] = c.error;
        const auto r = read();
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.bytes, "");
        EXPECT_TRUE(calls.openDescriptors.empty());
    }
}

}  // namespace
}  // namespace engine

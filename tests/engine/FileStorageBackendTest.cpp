#include "engine/FileStorageBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/EventLoop.h"
#include "engine/StorageSlot.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Step = FileStorageBackend::Step;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class FileStorageBackendTest : public ::testing::Test {
protected:
    FileStorageBackendTest() {
        std::string pattern = (fs::path(::testing::TempDir()) / "g77-storage-XXXXXX").string();
        root = fs::path(::mkdtemp(pattern.data()));
        folder = root / "data" / "game77";  // not there yet: the first flush creates it
        loop.setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    ~FileStorageBackendTest() override { fs::remove_all(root); }

    std::shared_ptr<FileStorageBackend> backend() {
        return std::make_shared<FileStorageBackend>(folder);
    }
    // Writes a slot holding a = value through a fresh backend.
    void save(int value) {
        StorageSlot slot("KMR_QZ3_01", backend());
        slot.set("a", value);
        ASSERT_TRUE(slot.flush());
    }
    StorageValue readBack() {
        StorageSlot slot("KMR_QZ3_01", backend());
        return slot.has("a") ? *slot.get("a") : StorageValue("absent");
    }

    EventLoop loop;
    std::vector<std::string> traces;
    fs::path root, folder;
};

TEST_F(FileStorageBackendTest, ASlotSurvivesIntoANewBackendAsAFileOfItsName) {
    save(41);
    EXPECT_TRUE(fs::is_regular_file(folder / "KMR_QZ3_01.slot"));
    EXPECT_FALSE(fs::exists(folder / "KMR_QZ3_01.slot.tmp"));
    EXPECT_EQ(readBack(), StorageValue(41));
    EXPECT_EQ(fs::status(folder / "KMR_QZ3_01.slot").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileStorageBackendTest, ACrashAtAnyStepOfAFlushLeavesTheOldSlotOrTheNewOneWhole) {
    struct Case {
        Step step;
        int expected;  // what the next run reads
    };
    const Case cases[] = {
        {Step::CreateFolder, 1},  {Step::OpenTemporary, 1}, {Step::WriteTemporary, 1},
        {Step::SyncTemporary, 1}, {Step::Rename, 1},        {Step::SyncFolder, 2},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder);
        save(1);
        auto crashing = backend();
        crashing->setFaultHook([&](Step s) { return s != c.step; });
        StorageSlot slot("KMR_QZ3_01", crashing);
        slot.set("a", 2);
        std::string error;
        EXPECT_FALSE(slot.flush(&error)) << static_cast<int>(c.step);
        EXPECT_NE(error.find("interrupted"), std::string::npos) << error;
        EXPECT_EQ(readBack(), StorageValue(c.expected)) << static_cast<int>(c.step);
        // The next run's flush goes through despite what the crash left behind.
        save(3);
        EXPECT_EQ(readBack(), StorageValue(3));
        EXPECT_FALSE(fs::exists(folder / "KMR_QZ3_01.slot.tmp"));
    }
    EXPECT_TRUE(traces.empty());
}

TEST_F(FileStorageBackendTest, AHalfWrittenNewFileIsNotMistakenForTheSlot) {
    save(1);
    {
        std::ofstream tmp(folder / "KMR_QZ3_01.slot.tmp", std::ios::binary);
        tmp << R"({"format":"game77-slot","version":1,"values":{"a":{"in)";
    }
    EXPECT_EQ(readBack(), StorageValue(1));
}

TEST_F(FileStorageBackendTest, ACorruptFileReadsEmptyAndIsRenamedAside) {
    const std::string corrupt("\x00\x01 not a slot", 14);
    fs::create_directories(folder);
    { std::ofstream(folder / "KMR_QZ3_01.slot", std::ios::binary) << corrupt; }
    { std::ofstream(folder / "KMR_QZ3_01.slot.corrupt-1") << "older"; }
    EXPECT_EQ(readBack(), StorageValue("absent"));
    EXPECT_FALSE(fs::exists(folder / "KMR_QZ3_01.slot"));
    EXPECT_EQ(readFile(folder / "KMR_QZ3_01.slot.corrupt-1"), "older");
    EXPECT_EQ(readFile(folder / "KMR_QZ3_01.slot.corrupt-2"), corrupt);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("corrupt-2"), std::string::npos) << traces[0];
    save(5);
    EXPECT_EQ(readBack(), StorageValue(5));
}

TEST_F(FileStorageBackendTest, AFolderThatCannotBeMadeFailsTheFlushWithAReason) {
    fs::create_directories(root / "data");
    { std::ofstream(root / "data" / "game77") << "a file where the folder should be"; }
    StorageSlot slot("KMR_QZ3_01", backend());
    slot.set("a", 1);
    std::string error;
    EXPECT_FALSE(slot.flush(&error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(FileStorageDefaultFolder, IsTheUsersDataFolder) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

    ::setenv("XDG_DATA_HOME", "/x/share", 1);
    EXPECT_EQ(FileStorageBackend::defaultFolder(), fs::path("/x/share/game77"));
    ::setenv("XDG_DATA_HOME", "relative/share", 1);  // not absolute: ignored
    ::setenv("HOME", "/home/p", 1);
    EXPECT_EQ(FileStorageBackend::defaultFolder(), fs::path("/home/p/.local/share/game77"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileStorageBackend::defaultFolder(), fs::path("/home/p/.local/share/game77"));

    savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace engine

/*
 * Runs the file storage of slots against a real temporary folder and checks that a save replaces
 * the slot whole or leaves the old one. A save writes a new file beside the slot, locks and syncs
 * it, renames it over the slot and then syncs the folder. RecordingCalls notes these system calls
 * and can make them fail, cut them short or run a hook before them. Results are mostly read back
 * through a fresh backend, so a value has to have gone through the disk. Forked children play runs
 * that are killed or that save at the same time. What cannot be taken as a slot is moved to a
 * .corrupt-N name and told in a trace line.
 */
#include "engine/FileStorageBackend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/EventLoop.h"
#include "engine/SlotCodec.h"
#include "engine/StorageSlot.h"
#include "tests/engine/RecordingCalls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a comparison
// with expected text fails instead of throwing.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using test_support::RecordingCalls;

class FileStorageBackendTest : public ::testing::Test {
protected:
    FileStorageBackendTest() {
        // mkdtemp writes the name it chose over the X's, so the pattern has to be a string that
        // can be changed.
        std::string pattern = (fs::path(::testing::TempDir()) / "g77-storage-XXXXXX").string();
        root = fs::path(::mkdtemp(pattern.data()));
        folder = root / "data" / "game77";  // not there yet: the first flush creates it
        // The sink collects the engine's trace lines for the tests to count and search. The view
        // is copied, as it need not outlast the call.
        loop.setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    ~FileStorageBackendTest() override { fs::remove_all(root); }

    // Making a backend is an action in itself: its start removes leftovers of earlier saves from
    // the folder. A test that wants to see leftovers must look before it calls this, save or
    // readBack. Without calls the backend is given a null pointer and works on the real system.
    std::shared_ptr<FileStorageBackend> backend(std::shared_ptr<SystemCalls> calls = nullptr) {
        return std::make_shared<FileStorageBackend>(folder, std::move(calls));
    }
    // Writes a slot holding a = value through a fresh backend.
    void save(int value) {
        StorageSlot slot("KMR_QZ3_01", backend());
        slot.set("a", value);
        // A failed ASSERT here ends save alone; the calling test runs on and is marked as failed.
        ASSERT_TRUE(slot.flush());
    }
    // Uses a new backend and a new slot, so the answer comes from the file. The text "absent"
    // stands for a missing value and cannot be confused with the numbers the tests store.
    StorageValue readBack() {
        StorageSlot slot("KMR_QZ3_01", backend());
        return slot.has("a") ? *slot.get("a") : StorageValue("absent");
    }
    // What the folder holds besides the slot file.
    std::vector<std::string> others() const {
        // The folder must exist, since the iterator throws for one that does not. An empty result
        // means that no new file, old leftover or set-aside file remains.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename() != "KMR_QZ3_01.slot")
                names.push_back(e.path().filename().string());
        return names;
    }
    // Counts lines, not occurrences: a line holding the part twice still adds 1.
    std::size_t tracesWith(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& t : traces)
            n += t.find(part) != std::string::npos;
        return n;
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
    // Exactly read and write for the owner: nothing for the group or others.
    EXPECT_EQ(fs::status(folder / "KMR_QZ3_01.slot").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A run killed (in a child process) before each system call of a save in turn.
TEST_F(FileStorageBackendTest, ACrashAtAnyStepOfAFlushLeavesTheOldSlotOrTheNewOneWhole) {
    const std::string newBytes = SlotCodec::encode({{"a", StorageValue(2)}});
    save(1);
    // A first save that runs to its end gives the list of steps. The loop below then dies once
    // before each of them, so a step added to the save is covered without a change here.
    auto whole = std::make_shared<RecordingCalls>();
    auto saving = backend(whole);
    whole->calls.clear();  // the start's
    saving->write("KMR_QZ3_01", newBytes);
    const std::vector<std::string> steps = whole->calls;
    const auto rename = std::find(steps.begin(), steps.end(), "rename tmp KMR_QZ3_01.slot");
    // The rename decides between old and new, so the expectation below needs its position.
    ASSERT_NE(rename, steps.end());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("killed before " + steps[k]);
        fs::remove_all(folder);
        save(1);
        // The child must not return into gtest: it dies by the signal in the hook or leaves
        // through _exit.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto calls = std::make_shared<RecordingCalls>();
            auto dying = backend(calls);
            calls->calls.clear();  // the start's
            calls->before = [&](const std::string&) {
                // The hook sees the call already recorded, so a count of k + 1 means that step k
                // is about to run. With k = 0 the process dies before the first call.
                if (calls->calls.size() == k + 1)
                    ::raise(SIGKILL);
            };
            dying->write("KMR_QZ3_01", newBytes);
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // If the hook had not fired, the child would have left with code 3 and the round would
        // have proved nothing.
        ASSERT_TRUE(WIFSIGNALED(status));
        // True once the rename had run. If it is step 7, a kill before step 7 leaves the value 1,
        // and a kill before step 8 finds 2.
        const auto renamed = static_cast<std::size_t>(rename - steps.begin()) < k;
        EXPECT_EQ(readBack(), StorageValue(renamed ? 2 : 1));
        // The next run's flush goes through despite what the crash left behind,
        // and the next start removes what it left.
        save(3);
        EXPECT_EQ(readBack(), StorageValue(3));
        EXPECT_EQ(others(), std::vector<std::string>{});
    }
    // traces is not cleared between the rounds, so this covers the reads of all of them.
    EXPECT_EQ(tracesWith("unreadable"), 0u);
}

TEST_F(FileStorageBackendTest, EveryFailedSaveIsTracedWithTheOsErrorAndKeepsTheOldSlot) {
    // One system call made to fail during a save, with the outcome expected.
    struct Case {
        const char* call;
        int error;
        bool saved;    // the flush's answer
        int expected;  // what the next run reads
    };
    // A key may name the call alone or with what it works on: "fsync tmp" fails the sync of the
    // new file, "fsync ." that of the folder. The rows follow the order of the save; up to the
    // rename a failure keeps the value 1, after it the value is 2.
    const Case cases[] = {
        {"mkdir", EACCES, false, 1},
        {"create", EROFS, false, 1},
        {"flock", ENOLCK, false, 1},
        {"fstat tmp", EIO, false, 1},
        {"write", ENOSPC, false, 1},
        {"fsync tmp", EIO, false, 1},
        {"rename", EXDEV, false, 1},
        // The new bytes are in place: the save happened, and the doubt is told.
        {"open .", EMFILE, true, 2},
        {"fsync .", EIO, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        fs::remove_all(folder);
        // Saved through the real calls, so there is an old slot that the failing save could
        // damage.
        save(1);
        // Only the failing save may add lines, which lets the test ask for exactly one below.
        traces.clear();
        auto calls = std::make_shared<RecordingCalls>();
        calls->failing[c.call] = c.error;
        StorageSlot slot("KMR_QZ3_01", backend(calls));
        slot.set("a", 2);
        std::string error;
        // The flush answers true when just the sync of the folder failed, since the new slot is
        // already in place.
        EXPECT_EQ(slot.flush(&error), c.saved) << error;
        // Right after the failure, before a next start would clear leftovers.
        EXPECT_EQ(others(), std::vector<std::string>{});
        const std::string reason = std::strerror(c.error);
        ASSERT_EQ(traces.size(), 1u);
        EXPECT_NE(traces[0].find(reason), std::string::npos) << traces[0];
        if (!c.saved) {
            EXPECT_NE(error.find(reason), std::string::npos) << error;
            EXPECT_NE(traces[0].find("KMR_QZ3_01 could not be saved"), std::string::npos)
                << traces[0];
        } else {
            EXPECT_NE(traces[0].find("could not be synced"), std::string::npos) << traces[0];
        }
        EXPECT_EQ(readBack(), StorageValue(c.expected));
        EXPECT_EQ(others(), std::vector<std::string>{});
        // A save that fails half way must still close what it opened.
        EXPECT_EQ(calls->openDescriptors, std::set<int>{});
    }
}

// The folder comes from the command line and may name a token: whichever call
// fails, neither the save's error nor its trace line shows what follows it,
// while the system's own words and the OS error stay readable.
TEST_F(FileStorageBackendTest, AFailedSaveNeverShowsAFolderThatNamesAToken) {
    // backend() reads this member when it is called, so it must be changed before the first
    // backend is made.
    folder = root / "token S3CRET" / "game77";
    for (const char* call :
         {"mkdir", "create", "flock", "fstat tmp", "write", "fsync tmp", "rename", "fsync ."}) {
        SCOPED_TRACE(call);
        // No folder is left from the round before, so each save has to make it again, with the
        // token in its path.
        fs::remove_all(root / "token S3CRET");
        traces.clear();
        auto calls = std::make_shared<RecordingCalls>();
        calls->failing[call] = EIO;
        StorageSlot slot("KMR_QZ3_01", backend(calls));
        slot.set("a", 2);
        std::string error;
        const bool saved = slot.flush(&error);  // a folder that cannot be synced saves
        ASSERT_EQ(traces.size(), 1u);
        // A failed save shows its text in two places, and both are searched. When the save went
        // through there is no error to look at, so the trace line stands in for it.
        for (const std::string& shown : {saved ? traces[0] : error, traces[0]}) {
            EXPECT_EQ(shown.find("S3CRET"), std::string::npos) << shown;
            EXPECT_NE(shown.find(std::strerror(EIO)), std::string::npos) << shown;
        }
        // Hiding the path must not take away the start of the line.
        EXPECT_NE(traces[0].find("Storage: "), std::string::npos) << traces[0];
    }
}

// A nearly full disk takes fewer bytes than asked; a signal cuts a write (or the
// wait for the lock) before it takes any. Neither may fail the save or leave a
// cut file in the slot's place.
TEST_F(FileStorageBackendTest, ASaveThroughShortAndInterruptedCallsLeavesTheWholeSlot) {
    // chunk is the most one write takes, and SIZE_MAX sets no limit. With 4000, the 9000
    // characters of pad need at least three writes; with 1, every byte needs its own.
    const struct {
        const char* what;
        std::size_t chunk;
        bool interrupting;
    } cases[] = {
        {"short", 4000, false},
        {"interrupted", SIZE_MAX, true},
        {"both", 1, true},
    };
    const std::string pad(9000, 'p');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        save(1);
        auto calls = std::make_shared<RecordingCalls>();
        calls->chunk = c.chunk;
        calls->interrupting = c.interrupting;
        StorageSlot slot("KMR_QZ3_01", backend(calls));
        slot.set("a", 2);
        slot.set("pad", pad);
        std::string error;
        ASSERT_TRUE(slot.flush(&error)) << error;
        // Proves that the write was really cut: a single write would mean that the case had tested
        // nothing.
        EXPECT_GE(calls->count("write"), 2u);
        StorageSlot next("KMR_QZ3_01", backend());
        // get is dereferenced below, so both names must be there first.
        ASSERT_TRUE(next.has("a") && next.has("pad"));
        EXPECT_EQ(*next.get("a"), StorageValue(2));
        EXPECT_EQ(*next.get("pad"), StorageValue(pad));
    }
}

// A write that takes no byte and reports no error (a device that makes no
// progress) fails the save with the slot as it was, instead of retrying forever.
TEST_F(FileStorageBackendTest, AWriteThatTakesNothingFailsTheSaveAndKeepsTheSlot) {
    struct NoProgress : RecordingCalls {
        // Hands a length of 0 to the base class, so the call is still recorded but takes no byte
        // and reports no error.
        ssize_t write(int fd, const void* buf, std::size_t) override {
            return RecordingCalls::write(fd, buf, 0);
        }
    };
    save(1);
    auto calls = std::make_shared<NoProgress>();
    StorageSlot slot("KMR_QZ3_01", backend(calls));
    slot.set("a", 2);
    std::string error;
    EXPECT_FALSE(slot.flush(&error));
    // The system gave no error of its own, so the save reports the lack of progress as ENOSPC.
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    EXPECT_EQ(readBack(), StorageValue(1));
    EXPECT_EQ(others(), std::vector<std::string>{});
    EXPECT_EQ(calls->openDescriptors, std::set<int>{});
}

TEST_F(FileStorageBackendTest, WhatIsNotAFileInTheSlotsPlaceIsSetAsideAndTheGameStartsClean) {
    // Something other than a file that make puts at the slot's path; kind is the type it must
    // still have after it was set aside.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type kind;
    };
    // Reading through the link to /dev/zero would not end either, as the device gives bytes
    // without limit.
    const Case cases[] = {
        {"a folder",
         [](const fs::path& p) {
             fs::create_directories(p);
             std::ofstream(p / "inside") << "kept";
         },
         fs::file_type::directory},
        // Opening a pipe for reading would wait for a writer forever.
        {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, fs::file_type::fifo},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         fs::file_type::symlink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        // make puts its object into the folder, so the folder has to exist before any backend has
        // saved.
        fs::create_directories(folder);
        traces.clear();
        c.make(folder / "KMR_QZ3_01.slot");
        EXPECT_EQ(readBack(), StorageValue("absent"));
        ASSERT_EQ(traces.size(), 1u);
        EXPECT_NE(traces[0].find("not a regular file"), std::string::npos) << traces[0];
        EXPECT_NE(traces[0].find("kept as KMR_QZ3_01.slot.corrupt-1"), std::string::npos)
            << traces[0];
        // symlink_status does not follow a link, so the moved link is seen as a link and not as
        // the device behind it.
        EXPECT_EQ(fs::symlink_status(folder / "KMR_QZ3_01.slot.corrupt-1").type(), c.kind);
        if (c.kind == fs::file_type::directory) {
            EXPECT_EQ(readFile(folder / "KMR_QZ3_01.slot.corrupt-1" / "inside"), "kept");
        }
        // With the object moved away the name is free again, and the next save works as usual.
        save(5);
        EXPECT_EQ(readBack(), StorageValue(5));
    }
}

TEST_F(FileStorageBackendTest, ASlotLargerThanTheCapIsSetAsideUnread) {
    // A slot of exactly the cap still reads; one byte more is refused whole.
    const std::string head = R"({"format":"game77-slot","version":1,"values":{"a":{"int":7},)"
                             R"("pad":{"text":")";
    const std::string tail = "\"}}}";
    const std::size_t cap = StorageBackend::maxSlotBytes;
    // The filler takes up what head and tail leave, so the file has exactly cap bytes.
    const std::string atCap = head + std::string(cap - head.size() - tail.size(), 'x') + tail;
    // The text is a valid slot, so when it is refused later the size must be the reason and not
    // the format.
    ASSERT_TRUE(SlotCodec::decode(atCap));
    fs::create_directories(folder);
    { std::ofstream(folder / "KMR_QZ3_01.slot", std::ios::binary) << atCap; }
    EXPECT_EQ(readBack(), StorageValue(7));

    { std::ofstream(folder / "KMR_QZ3_01.slot", std::ios::binary) << atCap << ' '; }
    // The added byte is a space after the closing brace. The whole file is set aside, not cut to
    // the cap, as its size of cap + 1 shows.
    EXPECT_EQ(readBack(), StorageValue("absent"));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("larger than 1048576 bytes"), std::string::npos) << traces[0];
    EXPECT_EQ(fs::file_size(folder / "KMR_QZ3_01.slot.corrupt-1"), cap + 1);

    // A huge (sparse) file is refused as fast.
    { std::ofstream(folder / "KMR_QZ3_01.slot", std::ios::binary) << atCap; }
    // Grows the file to 200 << 20 = 209715200 bytes without writing them; the added part reads as
    // zeros.
    fs::resize_file(folder / "KMR_QZ3_01.slot", std::uintmax_t{200} << 20);
    EXPECT_EQ(readBack(), StorageValue("absent"));
    // The name with 1 is still taken by the file before, so this one gets the next number.
    EXPECT_TRUE(fs::exists(folder / "KMR_QZ3_01.slot.corrupt-2"));
}

TEST_F(FileStorageBackendTest, ASaveNeverWritesThroughALinkPlantedInTheFolder) {
    save(1);
    // Lies outside the storage folder, so its text can change only if a save writes through one of
    // the links.
    const fs::path victim = root / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    // Where earlier versions wrote the new bytes, and links with the new name form.
    fs::create_symlink(victim, folder / "KMR_QZ3_01.slot.tmp");
    for (const char* name : {"KMR_QZ3_01.slot.tmp-aaaaaa", "KMR_QZ3_01.slot.tmp-XXXXXX"})
        fs::create_symlink(victim, folder / name);
    // Four saves, the last with 5. Each starts a new backend and makes a new file, and so gets its
    // own chance to run into a planted name.
    for (int i = 2; i < 6; ++i)
        save(i);
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_EQ(readBack(), StorageValue(5));
    EXPECT_TRUE(fs::is_symlink(folder / "KMR_QZ3_01.slot.tmp-aaaaaa"));  // not ours: left alone
}

// A run killed in the middle of a save, in a child process.
TEST_F(FileStorageBackendTest, LeftoversOfAKilledRunAreRemovedAtStartButNotAWriteInProgress) {
    save(1);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto calls = std::make_shared<RecordingCalls>();
        // Dies just before the rename, when the new file is complete but does not yet have the
        // slot's name. The lock goes with the process, which lets a later start see that nobody is
        // writing the file.
        calls->before = [](const std::string& call) {
            if (call.starts_with("rename"))
                ::raise(SIGKILL);
        };
        backend(calls)->write("KMR_QZ3_01", "{}");
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Taken before any other backend is made, since the start of one would remove the file.
    const auto left = others();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind("KMR_QZ3_01.slot.tmp-", 0), 0u) << left[0];

    // Another run's write in progress holds its file locked; other names are not ours.
    const fs::path inProgress = folder / "KMR_QZ3_01.slot.tmp-Zz09Ab";
    { std::ofstream(inProgress) << "half"; }
    // A lock from flock belongs to the open file and not to the process, so it also holds against
    // a backend in this same process that opens the file anew. Opening for reading is enough to
    // take it.
    const int held = ::open(inProgress.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Three names a start must leave alone: another stem, an ending that is not six characters
    // long, and a slot set aside earlier.
    for (const char* name : {"notes.tmp-Zz09Ab", "KMR_QZ3_01.slot.tmp-toolong",
                             "KMR_QZ3_01.slot"
                             ".corrupt-1"})
        std::ofstream(folder / name) << "other";
    std::ofstream(folder / "KMR_QZ3_01.slot.tmp") << "an earlier version's";

    // The start does the removing, so the object can be dropped at once.
    backend();
    EXPECT_FALSE(fs::exists(folder / left[0]));
    EXPECT_FALSE(fs::exists(folder / "KMR_QZ3_01.slot.tmp"));
    EXPECT_TRUE(fs::exists(inProgress));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp-Zz09Ab"));
    EXPECT_TRUE(fs::exists(folder / "KMR_QZ3_01.slot.tmp-toolong"));
    EXPECT_TRUE(fs::exists(folder / "KMR_QZ3_01.slot.corrupt-1"));
    EXPECT_EQ(readBack(), StorageValue(1));
    ::close(held);
}

// A backend starting in another process takes the new file, in the moment
// before the save locks it, for a leftover and removes it: the save makes
// another rather than writing into the removed one, and gives up after three.
TEST_F(FileStorageBackendTest, ANewFileRemovedBeforeItIsLockedIsMadeAgain) {
    const struct {
        // The number of new files that another start removes before the save can lock them.
        int removed;  // of the new files made
        bool saved;
    } cases[] = {{1, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        fs::remove_all(folder);
        save(1);
        auto calls = std::make_shared<RecordingCalls>();
        int starts = 0;
        // Runs between the creation of the new file and its lock, the moment in which the file
        // looks like a leftover.
        calls->before = [&](const std::string& call) {
            if (call == "flock tmp" && starts < c.removed) {
                ++starts;
                // Uses the real calls, so nothing it does is counted in calls or comes back into
                // this hook.
                backend();  // the other start, which removes what it takes for leftovers
            }
        };
        StorageSlot slot("KMR_QZ3_01", backend(calls));
        slot.set("a", 2);
        std::string error;
        EXPECT_EQ(slot.flush(&error), c.saved) << error;
        // One removal needs 2 files and two need 3. With three removals min(4, 3) stops at 3, and
        // the save fails with the old value in place.
        EXPECT_EQ(calls->count("create"), static_cast<std::size_t>(std::min(c.removed + 1, 3)));
        EXPECT_EQ(readBack(), StorageValue(c.saved ? 2 : 1));
        EXPECT_EQ(others(), std::vector<std::string>{});
        EXPECT_EQ(calls->openDescriptors, std::set<int>{});
    }
}

TEST_F(FileStorageBackendTest, TwoRunnersSavingToOneFolderNeverLeaveAnUnreadableSlot) {
    // The runners treat a missing slot as an error, so one must be there before they start.
    save(0);
    // Each runner starts again and again (removing leftovers as a start does),
    // reads the slot and saves it; any unreadable slot or failed save fails it.
    auto runner = [this](int id) -> int {
        for (int i = 0; i < 100; ++i) {
            auto b = backend();
            const auto bytes = b->read("KMR_QZ3_01");
            if (!bytes || !SlotCodec::decode(*bytes))
                return 1;
            try {
                b->write("KMR_QZ3_01", SlotCodec::encode({{"a", StorageValue(id * 1000 + i)},
                                                          {"pad", std::string(i * 7, 'p')}}));
            } catch (const StorageError&) {
                return 2;
            }
        }
        return 0;
    };
    pid_t children[2];
    for (int id = 0; id < 2; ++id) {
        // Both children are started before either is waited for, so that their saves can overlap.
        children[id] = ::fork();
        ASSERT_GE(children[id], 0);
        if (children[id] == 0)
            ::_exit(runner(id + 1));
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    const auto last = readBack();
    ASSERT_TRUE(last.isInt());
    // The rename that came last wins, and the last value of each runner ends in 99.
    EXPECT_TRUE(last.asInt() == 1099 || last.asInt() == 2099) << last.asInt();
    EXPECT_EQ(others(), std::vector<std::string>{});
}

TEST_F(FileStorageBackendTest, AHalfWrittenNewFileIsNotMistakenForTheSlot) {
    save(1);
    {
        std::ofstream tmp(folder / "KMR_QZ3_01.slot.tmp", std::ios::binary);
        // The text stops in the middle of a key. If a start took this file for the slot, the value
        // 1 would be lost.
        tmp << R"({"format":"game77-slot","version":1,"values":{"a":{"in)";
    }
    EXPECT_EQ(readBack(), StorageValue(1));
}

TEST_F(FileStorageBackendTest, ACorruptFileReadsEmptyAndIsSetAsideUnderAFreeName) {
    // The length is given because the text begins with a zero byte, where a plain C string would
    // end.
    const std::string corrupt("\x00\x01 not a slot", 14);
    const fs::path taken = folder / "KMR_QZ3_01.slot.corrupt-1";
    // One kind of thing that already holds the name .corrupt-1, which the backend must neither
    // replace nor follow.
    struct Case {
        const char* what;
        fs::path target;    // of the link planted as .corrupt-1; none: a file
        int lookError = 0;  // of the look at .corrupt-1: taken all the same
    };
    // A check that follows links would call the name of the dangling link free, and the move would
    // then replace the link. So the name itself has to be looked at.
    const Case cases[] = {
        {"a file", {}},
        {"a file that cannot be looked at", {}, EACCES},
        {"a dangling link", root / "gone"},
        {"a link to a file", root / "victim.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        traces.clear();
        { std::ofstream(root / "victim.txt") << "older"; }
        { std::ofstream(folder / "KMR_QZ3_01.slot", std::ios::binary) << corrupt; }
        if (c.target.empty())
            std::ofstream(taken) << "older";
        else
            fs::create_symlink(c.target, taken);

        auto calls = std::make_shared<RecordingCalls>();
        // If the look fails, it is not known what is there. The name counts as taken, and the next
        // number is used.
        if (c.lookError != 0)
            calls->failing["lstat KMR_QZ3_01.slot.corrupt-1"] = c.lookError;
        // The slot is a temporary: asking it for a value makes it read the file, and the reading
        // sets the corrupt one aside.
        EXPECT_FALSE(StorageSlot("KMR_QZ3_01", backend(calls)).has("a"));
        EXPECT_FALSE(fs::exists(folder / "KMR_QZ3_01.slot"));
        // The bytes are kept unchanged under the next free number.
        EXPECT_EQ(readFile(folder / "KMR_QZ3_01.slot.corrupt-2"), corrupt);
        if (c.target.empty()) {
            EXPECT_EQ(readFile(taken), "older");
        } else {
            ASSERT_TRUE(fs::is_symlink(taken));
            EXPECT_EQ(fs::read_symlink(taken), c.target);
        }
        // For the link to this file, this shows that the corrupt bytes were not written through
        // it.
        EXPECT_EQ(readFile(root / "victim.txt"), "older");
        ASSERT_EQ(traces.size(), 1u);
        EXPECT_NE(traces[0].find("corrupt-2"), std::string::npos) << traces[0];
        save(5);
        EXPECT_EQ(readBack(), StorageValue(5));
    }
}

TEST_F(FileStorageBackendTest, ASaveSyncsTheNewFileThenRenamesItThenSyncsTheFolder) {
    save(1);
    auto calls = std::make_shared<RecordingCalls>();
    StorageSlot slot("KMR_QZ3_01", std::make_shared<FileStorageBackend>(folder, calls));
    slot.set("a", 2);
    calls->calls.clear();  // the start's
    ASSERT_TRUE(slot.flush());
    // The file is synced before the rename, so that after a power loss the slot's name cannot
    // stand for data that never reached the disk; the folder is synced afterwards to make the
    // rename itself last. The lock is taken before the first write and given up by the close after
    // the rename, so it covers the time in which the file could pass for a leftover.
    EXPECT_EQ(calls->calls,
              (std::vector<std::string>{"mkdir .", "stat .", "create tmp", "flock tmp", "fstat tmp",
                                        "write tmp", "fsync tmp", "rename tmp KMR_QZ3_01.slot",
                                        "close tmp", "open .", "fsync .", "close ."}));
    EXPECT_EQ(readBack(), StorageValue(2));
}

TEST_F(FileStorageBackendTest, ASlotThereButUnreadableIsTriedAgainAndNeverWrittenOver) {
    // A read error on a slot that is there, unlike a corrupt one, says nothing about its content,
    // so the file must stay where it is.
    struct Case {
        const char* call;
        int error;
        int times;  // of the calls failing
        bool read;  // the second try read it
    };
    // More failures than the test can make calls.
    const int always = 1 << 30;
    // One failure is made good by the second try. Two use up both tries, and the slot counts as
    // unreadable although a third call would succeed.
    const Case cases[] = {
        {"open", EIO, 1, true},          {"read", EIO, 1, true},       {"open", EIO, 2, false},
        {"open", EACCES, always, false}, {"read", EIO, always, false},
    };
    const fs::path path = folder / "KMR_QZ3_01.slot";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.times));
        fs::remove_all(folder);
        save(19);
        const std::string stored = readFile(path);
        traces.clear();
        auto calls = std::make_shared<RecordingCalls>();
        calls->failing[c.call] = c.error;
        calls->times = c.times;
        StorageSlot slot("KMR_QZ3_01", std::make_shared<FileStorageBackend>(folder, calls));
        EXPECT_EQ(slot.has("a"), c.read);
        slot.set("a", 1);
        std::string error;
        // The failed read is remembered: with two failures the calls work again by now, yet the
        // flush still refuses, as it would replace a value nobody has seen.
        EXPECT_EQ(slot.flush(&error), c.read) << error;
        if (!c.read) {
            EXPECT_EQ(error, "the stored slot could not be read, so it is not written over");
            EXPECT_EQ(readFile(path), stored);
            // The save is refused before it makes a new file, so there is nothing to clean up.
            EXPECT_EQ(calls->count("create"), 0u);
            ASSERT_FALSE(traces.empty());
            EXPECT_NE(traces[0].find(std::strerror(c.error)), std::string::npos) << traces[0];
        }
        EXPECT_EQ(others(), std::vector<std::string>{});
        EXPECT_EQ(calls->openDescriptors, std::set<int>{});
        // A refused save leaves the 19 from the start of the round; one that was let through
        // leaves 1.
        EXPECT_EQ(readBack(), StorageValue(c.read ? 1 : 19));  // the next start reads it
    }
}

TEST_F(FileStorageBackendTest, AFolderThatCannotBeMadeFailsTheFlushWithAReason) {
    // Makes the parent alone; the last part of the path is then taken by a plain file, so the
    // folder cannot be made.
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
    // The values are copied because setenv may make the pointers from getenv invalid. An unset
    // variable becomes an empty string here.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

    ::setenv("XDG_DATA_HOME", "/x/share", 1);
    EXPECT_EQ(FileStorageBackend::defaultFolder(), fs::path("/x/share/game77"));
    ::setenv("XDG_DATA_HOME", "relative/share", 1);  // not absolute: ignored
    ::setenv("HOME", "/home/p", 1);
    // With the relative path ignored, the folder is built from HOME, just as when the variable is
    // not set at all below.
    EXPECT_EQ(FileStorageBackend::defaultFolder(), fs::path("/home/p/.local/share/game77"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileStorageBackend::defaultFolder(), fs::path("/home/p/.local/share/game77"));

    // Here the old pointers are only compared with null. That tells an unset variable from an
    // empty one, so each is put back as it was for the tests that follow.
    savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace engine

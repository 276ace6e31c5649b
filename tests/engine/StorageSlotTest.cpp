/*
 * Tests named slots of values kept through a storage backend, with most care for what happens when
 * reading, setting aside or writing fails. A slot loads when it is constructed, changes in memory,
 * and reaches the backend on flush. Building a second slot or LocalStorage on the same backend
 * stands for a new run of the game, since the two share only the stored bytes. The rule behind the
 * failure tests is that stored bytes which could not be understood or read are not lost to a later
 * save. Traces arrive through the event loop's sink, and backends that fail on demand cause the
 * errors.
 */
#include "engine/StorageSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/LocalStorage.h"
#include "engine/MemoryStorageBackend.h"
#include "engine/SlotCodec.h"

namespace engine {
namespace {

using L = StorageValue::List;

class StorageSlotTest : public ::testing::Test {
protected:
    StorageSlotTest() {
        // The slots below are never handed the loop, yet their trace lines arrive through its
        // sink, so a loop has to exist before a slot is built.
        loop.setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    EventLoop loop;
    std::vector<std::string> traces;
    // Shared, so the stored bytes outlive each slot and can be read by the next one.
    std::shared_ptr<MemoryStorageBackend> backend = std::make_shared<MemoryStorageBackend>();
};

TEST_F(StorageSlotTest, GameSlotComesBackWithItsTypesInANewRun) {
    {
        // Scoped so that this storage and its slot are gone before the second one opens the same
        // name.
        LocalStorage storage(backend);
        auto slot = LocalStorage::require().open("KMR_QZ3_01");
        slot->set("info", L{1, 3, false, 0, false, true, 0, true});
        // Parentheses make a list of 20 zeros; braces would make a list of the two values 20 and
        // 0.
        slot->set("scores", L(20, StorageValue(0)));
        slot->set("loose", L(19, StorageValue(1)));
        slot->set("gates_int", L{true, 2});
        ASSERT_TRUE(slot->flush());
    }
    LocalStorage storage(backend);
    auto slot = storage.open("KMR_QZ3_01");
    ASSERT_TRUE(slot->has("info"));
    const L& info = slot->get("info")->asList();
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(info[0], StorageValue(1));
    EXPECT_TRUE(info[0].isInt());
    EXPECT_TRUE(info[2].isBool());
    EXPECT_EQ(info[5], StorageValue(true));
    EXPECT_EQ(slot->get("scores")->asList().size(), 20u);
    EXPECT_EQ(slot->get("loose")->asList(), L(19, StorageValue(1)));
    // A bool next to an int must stay a bool, not turn into 1.
    EXPECT_EQ(*slot->get("gates_int"), StorageValue(L{true, 2}));
}

TEST_F(StorageSlotTest, TellsAnAbsentKeyFromAStoredNull) {
    {
        StorageSlot slot("s", backend);
        slot.set("n", StorageValue());
        ASSERT_TRUE(slot.flush());
    }
    StorageSlot slot("s", backend);
    // get returns a pointer: null for a missing key, or the address of a value that may itself be
    // null.
    ASSERT_NE(slot.get("n"), nullptr);
    EXPECT_TRUE(slot.get("n")->isNull());
    EXPECT_EQ(slot.get("missing"), nullptr);
    // erase returns true here because the key was there.
    EXPECT_TRUE(slot.erase("n"));
    EXPECT_FALSE(slot.has("n"));
}

TEST_F(StorageSlotTest, FlushWritesTheWholeSlotAsItIsNow) {
    StorageSlot slot("s", backend);
    slot.set("a", 1);
    slot.set("b", 2);
    ASSERT_TRUE(slot.flush());
    // If flush merged into the stored slot instead of replacing it, "a" would still be there when
    // the slot is read back.
    slot.erase("a");
    slot.set("b", "two");
    ASSERT_TRUE(slot.flush());
    StorageSlot again("s", backend);
    EXPECT_EQ(again.values(), (SlotValues{{"b", StorageValue("two")}}));
}

TEST_F(StorageSlotTest, AFailedFlushIsReportedAndKeepsTheLastGoodSlot) {
    StorageSlot slot("s", backend);
    slot.set("a", 1);
    ASSERT_TRUE(slot.flush());
    backend->setFailWrites(true);
    slot.set("a", 2);
    std::string error;
    EXPECT_FALSE(slot.flush(&error));
    EXPECT_NE(error.find("no space"), std::string::npos) << error;
    // A new slot on the backend shows what is stored. The slot above already holds 2 in memory,
    // but the stored value is still 1.
    EXPECT_EQ(*StorageSlot("s", backend).get("a"), StorageValue(1));

    backend->setFailWrites(false);
    // The failed flush left the change in memory, so no new set is needed before trying again.
    EXPECT_TRUE(slot.flush());  // the next save point writes it all again
    EXPECT_EQ(*StorageSlot("s", backend).get("a"), StorageValue(2));
}

TEST_F(StorageSlotTest, EveryFailedSaveIsTracedWithItsReason) {
    StorageSlot slot("KMR_QZ3_01", backend);
    backend->setFailWrites(true);
    EXPECT_FALSE(slot.flush());
    // Repeated on purpose: the same failure is traced each time, not just the first.
    EXPECT_FALSE(slot.flush());
    ASSERT_EQ(traces.size(), 2u);
    for (const auto& t : traces)
        EXPECT_EQ(t,
                  "Storage: slot KMR_QZ3_01 could not be saved (no space left on device); the "
                  "stored slot is the last one saved");
    backend->setFailWrites(false);
    EXPECT_TRUE(slot.flush());
    EXPECT_EQ(traces.size(), 2u);
}

TEST_F(StorageSlotTest, ASlotLargerThanTheCapIsSetAsideLikeACorruptOne) {
    // Well-formed, but a real slot is under 1 KB: this one would cost its size in
    // memory and time at every start, and be written again at every save.
    const std::string big = R"({"format":"game77-slot","version":1,"values":{"a":{"int":1},)"
                            R"("junk":{"text":")" +
                            std::string(StorageBackend::maxSlotBytes, 'j') + "\"}}}";
    // The filler alone is as long as the cap, so the JSON around it takes the slot past it.
    backend->files()["KMR_QZ3_01"] = big;
    StorageSlot slot("KMR_QZ3_01", backend);
    EXPECT_TRUE(slot.values().empty());
    // The whole of the oversized text is kept, not a shortened copy.
    EXPECT_EQ(backend->files()["KMR_QZ3_01.corrupt-1"], big);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("larger than 1048576 bytes"), std::string::npos) << traces[0];
}

TEST_F(StorageSlotTest, ATraceQuotesSlotTextBoundedWithOddBytesEscaped) {
    const std::string many(50000, 'z');
    const std::string head = R"({"format":"game77-slot","version":1,"values":)";
    const std::string cases[] = {
        head + R"({"a":{"real":"\u0001\u001b[2J)" + many + R"("}}})",  // a real that is no number
        head + R"({"a":{"\u0007)" + many + R"(":1}}})",                // an unknown tag
        head + R"({"a":{"text":")" + many,                             // cut short inside a text
        head + "{\"a\":{\"text\":\"a\xff\xfe" + many + "\"}}}",        // not UTF-8
        head + R"({"a":{"int":1)" + std::string(50000, '0') + "}}}",   // a number out of range
        "\x01\x1b[2J" + many,                                          // not JSON at all
    };
    for (const auto& bytes : cases) {
        traces.clear();
        // Without this the copy set aside by the case before would remain, and this one would be
        // kept as s.corrupt-2.
        backend->files().clear();
        backend->files()["s"] = bytes;
        StorageSlot slot("s", backend);
        ASSERT_EQ(traces.size(), 1u);
        const std::string& t = traces[0];
        SCOPED_TRACE(t);
        EXPECT_LT(t.size(), 500u);
        EXPECT_NE(t.find("kept as s.corrupt-1"), std::string::npos);
        // Only printable ASCII may pass, 0x20 to 0x7E. The char is unsigned so that a stray byte
        // such as 0xFF is reported as 255, not as a negative number.
        for (unsigned char c : t)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(c);
    }
}

TEST_F(StorageSlotTest, AValueTooDeepToStoreFailsTheFlushInsteadOfThrowing) {
    // Each pass wraps the value in one more list, which gives 601 nested lists after 600 passes.
    StorageValue deep = L{};
    for (int i = 0; i < 600; ++i)
        deep = L{deep};
    StorageSlot slot("s", backend);
    slot.set("deep", deep);
    std::string error;
    // An exception from the encoding would escape here and fail the test; the caller gets false
    // and a reason.
    EXPECT_FALSE(slot.flush(&error));
    EXPECT_FALSE(error.empty());
}

TEST_F(StorageSlotTest, ACorruptSlotReadsEmptyAndIsKeptAsideNotOverwritten) {
    backend->files()["KMR_QZ3_01"] = "{\"format\":\"game77-slot\",\"vers";
    // The first number is taken, so the new copy has to move on to corrupt-2 and leave this one
    // alone.
    backend->files()["KMR_QZ3_01.corrupt-1"] = "an older casualty";
    StorageSlot slot("KMR_QZ3_01", backend);
    EXPECT_TRUE(slot.values().empty());
    EXPECT_EQ(backend->files()["KMR_QZ3_01.corrupt-1"], "an older casualty");
    EXPECT_EQ(backend->files()["KMR_QZ3_01.corrupt-2"], "{\"format\":\"game77-slot\",\"vers");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("KMR_QZ3_01.corrupt-2"), std::string::npos) << traces[0];

    // The slot is usable again under its own name, and saving it does not touch the copy.
    slot.set("info", L{1});
    ASSERT_TRUE(slot.flush());
    EXPECT_EQ(backend->files()["KMR_QZ3_01.corrupt-2"], "{\"format\":\"game77-slot\",\"vers");
}

// A backend whose set-aside fails, as when the folder turned read-only.
class StuckBackend : public MemoryStorageBackend {
public:
    // Tests clear this midway to let the set-aside work from then on.
    bool stuck = true;
    std::string setAside(const std::string& slot) override {
        if (stuck)
            throw StorageError("read-only");
        return MemoryStorageBackend::setAside(slot);
    }
};

TEST_F(StorageSlotTest, CorruptBytesThatCannotBeSetAsideAreNeverWrittenOver) {
    auto stuck = std::make_shared<StuckBackend>();
    stuck->files()["s"] = "garbage";
    StorageSlot slot("s", stuck);
    // The slot still accepts values in memory although its stored bytes are stuck.
    slot.set("a", 1);
    // Writing now would destroy the only copy of the old bytes, so flush refuses.
    EXPECT_FALSE(slot.flush());
    EXPECT_EQ(stuck->files()["s"], "garbage");

    stuck->stuck = false;
    // flush tries the set-aside again before it writes, so the same slot recovers without being
    // reopened.
    EXPECT_TRUE(slot.flush());
    EXPECT_EQ(stuck->files()["s.corrupt-1"], "garbage");
    EXPECT_EQ(*StorageSlot("s", stuck).get("a"), StorageValue(1));
}

// A backend whose reads fail a number of times first, as a failing device would,
// and that counts the saves refused before they reached its write.
class FlakyBackend : public StuckBackend {
public:
    // Counted down by each read that fails; at 0, reads go through to the stored files.
    int failedReads = 0;
    std::vector<std::string> refusals;
    std::optional<std::string> read(const std::string& slot) override {
        if (failedReads > 0) {
            --failedReads;
            throw StorageError("cannot read " + slot + ": Input/output error");
        }
        return MemoryStorageBackend::read(slot);
    }
    // Kept as "slot: reason", so a test can check both the wording and how often it was told.
    void saveRefused(const std::string& slot, const std::string& reason) override {
        refusals.push_back(slot + ": " + reason);
    }
};

TEST_F(StorageSlotTest, ASlotThatCannotBeReadIsTriedAgainAndNeverWrittenOverInThatRun) {
    const std::string stored = SlotCodec::encode({{"a", StorageValue(19)}});
    const std::string refused = "s: the stored slot could not be read, so it is not written over";
    struct Case {
        int failedReads;
        bool read;  // the slot's values came back
    };
    // One failed read is covered by a second try. Two use up both tries, and although a third read
    // would work, the slot stays unsaved for the run. With 1000 the device does not recover while
    // the slot is open.
    for (const Case c : {Case{1, true}, Case{2, false}, Case{1000, false}}) {
        SCOPED_TRACE(c.failedReads);
        traces.clear();
        auto flaky = std::make_shared<FlakyBackend>();
        // The set-aside works here, so a refused save can come only from the failed read.
        flaky->stuck = false;
        // Put straight into the map, not through write, so writeCount stays at 0 unless a flush
        // writes.
        flaky->files()["s"] = stored;
        flaky->failedReads = c.failedReads;
        StorageSlot slot("s", flaky);
        slot.set("b", 1);
        if (c.read) {
            ASSERT_TRUE(slot.has("a"));
            EXPECT_EQ(*slot.get("a"), StorageValue(19));
            EXPECT_TRUE(slot.flush());
            EXPECT_TRUE(flaky->refusals.empty());
            continue;
        }
        // Plays on in memory; every save is refused and told, none is written.
        EXPECT_FALSE(slot.has("a"));
        for (int save = 1; save <= 2; ++save) {
            std::string error;
            EXPECT_FALSE(slot.flush(&error));
            // The error lacks the slot's name, which is added here to compare it with the recorded
            // refusal.
            EXPECT_EQ("s: " + error, refused);
        }
        EXPECT_EQ(flaky->refusals, std::vector<std::string>(2, refused));
        EXPECT_EQ(flaky->writeCount(), 0u);
        // A slot that could not be read is not treated as corrupt: its bytes stay under their own
        // name and no copy appears.
        EXPECT_EQ(flaky->files(), (std::map<std::string, std::string>{{"s", stored}}));
        // One trace from opening the slot and one from each of the two refused saves.
        ASSERT_EQ(traces.size(), 3u);
        EXPECT_EQ(traces[0],
                  "Storage: slot s could not be read (cannot read s: Input/output error); it "
                  "starts empty and is not saved in this run");
        // The next start reads it again.
        flaky->failedReads = 0;
        StorageSlot next("s", flaky);
        ASSERT_TRUE(next.has("a"));
        EXPECT_EQ(*next.get("a"), StorageValue(19));
        EXPECT_TRUE(next.flush());
    }
}

TEST_F(StorageSlotTest, EveryFlushRefusedBeforeTheWriteIsToldToTheBackendOnce) {
    StorageValue deep = L{};
    for (int i = 0; i < 600; ++i)
        deep = L{deep};
    // A new FlakyBackend starts with stuck set, so the garbage below cannot be set aside yet.
    auto flaky = std::make_shared<FlakyBackend>();
    flaky->files()["s"] = "garbage";
    StorageSlot slot("s", flaky);  // its bytes cannot be set aside
    EXPECT_FALSE(slot.flush());
    // Opening the slot also met the failed set-aside, but only the flush counts as a refused save.
    ASSERT_EQ(flaky->refusals.size(), 1u);
    EXPECT_EQ(flaky->refusals[0], "s: read-only");

    flaky->stuck = false;
    slot.set("deep", deep);
    // The count goes to 2 because the encoding fails before the backend's write is reached.
    EXPECT_FALSE(slot.flush());  // set aside now, but the value cannot be stored
    EXPECT_EQ(flaky->refusals.size(), 2u);

    // A write that fails tells its own failure, and is not told again.
    slot.erase("deep");
    // With the deep value gone, flush gets as far as the write, which then fails by itself.
    flaky->setFailWrites(true);
    EXPECT_FALSE(slot.flush());
    EXPECT_EQ(flaky->refusals.size(), 2u);
    flaky->setFailWrites(false);
    EXPECT_TRUE(slot.flush());
    EXPECT_EQ(flaky->refusals.size(), 2u);
}

TEST_F(StorageSlotTest, SlotNamesThatCouldEscapeTheFolderAreRefused) {
    // The NUL case gives its length, since a plain literal would end at the NUL and leave "a", a
    // valid name. 65 characters are one too many; 64 are accepted below.
    const std::string refused[] = {"",         ".",
                                   "..",       "../x",
                                   "a/b",      "/etc/passwd",
                                   ".hidden",  "a\\b",
                                   "a b",      std::string("a\0b", 3),
                                   "\xC3\xA9", std::string(65, 'a')};
    for (const std::string& name : refused) {
        EXPECT_FALSE(StorageSlot::isValidName(name)) << name;
        // The constructor checks the name itself, so a caller that skips isValidName is still
        // stopped.
        EXPECT_THROW(StorageSlot(name, backend), std::invalid_argument) << name;
    }
    const std::string accepted[] = {"KMR_QZ3_01", "a", "a.b-c_9", std::string(64, 'z')};
    for (const std::string& name : accepted)
        EXPECT_TRUE(StorageSlot::isValidName(name)) << name;
    // No refused name left anything behind in the backend.
    EXPECT_TRUE(backend->files().empty());
}

TEST_F(StorageSlotTest, OpeningANameTwiceGivesTheSameSlot) {
    LocalStorage storage(backend);
    auto a = storage.open("s");
    a->set("k", 5);
    // Both openers hold one object, so neither can flush an outdated copy over the other's
    // changes.
    EXPECT_EQ(storage.open("s"), a);
    EXPECT_NE(storage.open("t"), a);
    EXPECT_THROW(storage.open("../s"), std::invalid_argument);
}

TEST_F(StorageSlotTest, TheNewestStorageIsCurrentUntilItIsDestroyed) {
    // Holds only if no earlier test in the process left a storage alive.
    EXPECT_EQ(LocalStorage::current(), nullptr);
    EXPECT_THROW(LocalStorage::require(), std::logic_error);
    LocalStorage outer(backend);
    {
        LocalStorage inner(std::make_shared<MemoryStorageBackend>());
        // Compares addresses, so it proves which object is current, not just that there is one.
        EXPECT_EQ(&LocalStorage::require(), &inner);
    }
    // Destroying the inner storage brings back the outer one instead of leaving none current.
    EXPECT_EQ(&LocalStorage::require(), &outer);
}

}  // namespace
}  // namespace engine

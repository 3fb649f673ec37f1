#include "engine/services/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/services/wal_checkpointer.h"
#include "faulty_sqlite_vfs.h"
#include "temp_dir.h"

namespace engine {
namespace {

using engine::testing::TempDir;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
    }
    void TearDown() override { Log::setEcho(true); }
    std::unique_ptr<KeyValueStore> reopen() { return KeyValueStore::open(dir.path()); }
    TempDir dir;
};

TEST_F(KeyValueStoreTest, MissingKeysGiveTheirDefaults) {
    auto store = reopen();
    EXPECT_TRUE(store->getBool("b", true));
    EXPECT_FALSE(store->getBool("b", false));
    EXPECT_EQ(store->getInt("i", 5), 5);
    EXPECT_EQ(store->getInt64("l", -7), -7);
    EXPECT_DOUBLE_EQ(store->getDouble("d", 1800.0), 1800.0);
    EXPECT_EQ(store->getString("s", "none"), "none");
    EXPECT_FALSE(store->contains("i"));
}

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningWithTheirTypes) {
    const std::string oddKey = "it's \"quoted\"; DROP TABLE kv; --";
    {
        auto store = reopen();
        store->setBool("flag", false);
        store->setInt("count", -3);
        store->setInt64("millis", 1798761600123);
        store->setDouble("seconds", 1798761600.125);
        store->setDouble("whole", 2.0);
        store->setString("text", "ünïcode\nline");
        store->setString(oddKey, "kept");
        store->setString("empty", "");
    }
    auto store = reopen();
    EXPECT_FALSE(store->getBool("flag", true));
    EXPECT_EQ(store->getInt("count", 0), -3);
    EXPECT_EQ(store->getInt64("millis", 0), 1798761600123);
    EXPECT_EQ(store->getDouble("seconds", 0), 1798761600.125);
    EXPECT_EQ(store->getDouble("whole", 0), 2.0);
    EXPECT_EQ(store->getString("text"), "ünïcode\nline");
    EXPECT_EQ(store->getString(oddKey), "kept");
    EXPECT_TRUE(store->contains("empty"));
    EXPECT_EQ(store->getString("empty", "default"), "");
    EXPECT_TRUE(store->checkIntegrity());
}

TEST_F(KeyValueStoreTest, ReadsConvertBetweenTypes) {
    auto store = reopen();
    store->setString("number", "12abc");
    store->setInt("one", 1);
    store->setDouble("half", 2.5);
    EXPECT_EQ(store->getInt("number", -1), 12);
    EXPECT_TRUE(store->getBool("one", false));
    EXPECT_EQ(store->getString("one"), "1");
    EXPECT_EQ(store->getInt("half", 0), 2);
    // A later write of another type replaces the value and its type.
    store->setString("one", "false");
    EXPECT_FALSE(store->getBool("one", true));
}

TEST_F(KeyValueStoreTest, OverwriteAndRemoveArePersisted) {
    {
        auto store = reopen();
        store->setInt("a", 1);
        store->setInt("a", 2);
        store->setInt("a", 2);
        store->setInt("b", 3);
        store->remove("b");
        store->remove("never-set");
    }
    auto store = reopen();
    EXPECT_EQ(store->getInt("a", 0), 2);
    EXPECT_FALSE(store->contains("b"));
}

TEST_F(KeyValueStoreTest, CurrentStoreIsReplaceable) {
    auto store = reopen();
    KeyValueStore::setCurrent(store.get());
    KeyValueStore::current().setInt("through-current", 9);
    EXPECT_EQ(store->getInt("through-current", 0), 9);
    store.reset();  // a destroyed store stops being current
    EXPECT_EQ(KeyValueStore::current().getInt("through-current", -1), -1);
    KeyValueStore::setCurrent(nullptr);
}

struct DamageCase {
    const char* label;
    std::string bytes;  // what the database file holds before opening
    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.label; }
};

class KeyValueStoreDamage : public KeyValueStoreTest,
                            public ::testing::WithParamInterface<DamageCase> {};

TEST_P(KeyValueStoreDamage, UnreadableFileIsMovedAsideAndDefaultsApply) {
    {
        auto store = reopen();
        store->setInt("hearts", 2);
    }
    const std::string path = dir.file(KeyValueStore::kDefaultFileName);
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    if (GetParam().bytes.empty()) {
        // Damage the pages after the header: the file still opens but its tree is broken.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(100);
        std::string garbage(8000, '\xA5');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    } else {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << GetParam().bytes;
    }
    auto damagedSize = std::filesystem::file_size(path);

    auto store = reopen();
    EXPECT_EQ(store->getInt("hearts", 5), 5);
    EXPECT_TRUE(Log::contains("moved aside")) << GetParam().label;
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos &&
            entry.path().extension() != ".sqlite-wal") {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside[0]), damagedSize);  // kept as it was

    // The fresh store works and persists.
    store->setInt("hearts", 4);
    store.reset();
    EXPECT_EQ(reopen()->getInt("hearts", 0), 4);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyValueStoreDamage,
                         ::testing::Values(DamageCase{"NotADatabase", "this is not a database"},
                                           DamageCase{"DamagedPages", ""}),
                         [](const auto& param_info) {
                             return std::string(param_info.param.label);
                         });

TEST_F(KeyValueStoreTest, DirectoryIsCreatedWhenMissing) {
    auto store = KeyValueStore::open(dir.file("nested/deeper"));
    store->setString("k", "v");
    store.reset();
    EXPECT_EQ(KeyValueStore::open(dir.file("nested/deeper"))->getString("k"), "v");
}

TEST_F(KeyValueStoreTest, UnusableDirectoryFallsBackToMemory) {
    // A regular file where the directory should be: nothing can be created beneath it.
    std::ofstream(dir.file("blocker")) << "x";
    auto store = KeyValueStore::open(dir.file("blocker"));
    EXPECT_TRUE(store->path().empty());
    EXPECT_TRUE(Log::contains("kept in memory only"));
    store->setInt("k", 3);
    EXPECT_EQ(store->getInt("k", 0), 3);
}

// A disk that fills up or a folder that turns read-only stops the store writing, not reading: the
// player's save is neither moved aside nor lost, its values are read, and changes made while it
// cannot be written stay readable for the run.
struct WriteFaultCase {
    const char* name;
    engine::testing::FaultySqliteVfs::Fault fault;
    friend void PrintTo(const WriteFaultCase& c, std::ostream* out) { *out << c.name; }
};

class KeyValueStoreWriteFault : public KeyValueStoreTest,
                                public ::testing::WithParamInterface<WriteFaultCase> {};

TEST_P(KeyValueStoreWriteFault, SaveIsKeptAndReadWhenItCannotBeWritten) {
    {
        auto store = reopen();
        store->setInt("diamonds", 240);
        store->setString("name", "kept");
    }
    const std::string path = dir.file(KeyValueStore::kDefaultFileName);
    const auto savedSize = std::filesystem::file_size(path);
    {
        engine::testing::FaultySqliteVfs faulty(GetParam().fault);
        auto store = reopen();
        EXPECT_EQ(store->getInt("diamonds", 10), 240);
        EXPECT_EQ(store->getString("name"), "kept");
        store->setInt("diamonds", 300);
        EXPECT_EQ(store->getInt("diamonds", 10), 300) << "a change stays readable for the run";
        EXPECT_GT(faulty.refusals(), 0) << "the fault was never hit";
        EXPECT_TRUE(Log::contains("cannot open " + path + " for writing")) << "says why";
    }
    EXPECT_FALSE(Log::contains("moved aside"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
            << entry.path();
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), savedSize);

    // Once the disk has room again the save is there as it was.
    auto store = reopen();
    EXPECT_EQ(store->getInt("diamonds", 10), 240);
    EXPECT_TRUE(store->checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyValueStoreWriteFault,
    ::testing::Values(WriteFaultCase{"FullDisk", engine::testing::FaultySqliteVfs::Fault::fullDisk},
                      WriteFaultCase{"ReadOnlyFolder",
                                     engine::testing::FaultySqliteVfs::Fault::readOnlyFolder}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A child process writes in a loop and reports each write after it returned; the parent kills
// it with SIGKILL mid-stream. Every acknowledged write must be found afterwards.
TEST_F(KeyValueStoreTest, KilledWriterLosesNoAcknowledgedWrite) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        auto store = KeyValueStore::open(dir.path());
        for (std::int64_t i = 0;; ++i) {
            store->setInt64("counter", i);
            store->setDouble("write" + std::to_string(i), static_cast<double>(i) + 0.5);
            if (write(pipeEnds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
        }
    }
    close(pipeEnds[1]);
    std::int64_t acknowledged = -1;
    std::int64_t value;
    // Enough writes (two commits each) for the journal to be folded in at least once before the
    // kill, by the worker or by the writer.
    constexpr std::int64_t kWritesBeforeKill = 1500;
    while (acknowledged < kWritesBeforeKill &&
           read(pipeEnds[0], &value, sizeof value) == sizeof value) {
        acknowledged = value;
    }
    kill(child, SIGKILL);
    // Acknowledgements already in the pipe count too.
    while (read(pipeEnds[0], &value, sizeof value) == sizeof value) acknowledged = value;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(acknowledged, kWritesBeforeKill);

    auto store = reopen();
    EXPECT_TRUE(store->checkIntegrity());
    EXPECT_FALSE(Log::contains("moved aside"));
    EXPECT_GE(store->getInt64("counter", -1), acknowledged);
    for (std::int64_t i = 0; i <= acknowledged; ++i) {
        ASSERT_EQ(store->getDouble("write" + std::to_string(i), -1.0), static_cast<double>(i) + 0.5)
            << "write " << i << " of " << acknowledged;
    }
}

// The journal is folded in behind the writer's back; writes with no pause between them must still
// not let it grow without end, and every value stays readable after reopening.
TEST_F(KeyValueStoreTest, ALongRunOfWritesKeepsTheJournalBounded) {
    // Past the point where the writer folds the journal itself, twice.
    constexpr int kWrites = 2 * WalCheckpointer::kPagesBeforeWriterFolds + 1000;
    {
        auto store = reopen();
        for (int i = 0; i < kWrites; ++i) store->setInt("counter", i);
        const auto journal = std::filesystem::file_size(store->path() + "-wal");
        constexpr std::uintmax_t kFrameBytes = 4096 + 24;  // a page and its frame header
        constexpr std::uintmax_t kMostPages = WalCheckpointer::kPagesBeforeWriterFolds + 100;
        EXPECT_LE(journal, kMostPages * kFrameBytes) << "the journal was never folded in";
    }
    EXPECT_EQ(reopen()->getInt("counter", -1), kWrites - 1);
}

}  // namespace
}  // namespace engine

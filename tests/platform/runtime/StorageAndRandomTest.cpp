/*
 * Exercises the file store in a temporary directory and the process-wide random source. Storage
 * tests write through writeAtomic and then look at both the stored bytes and the directory,
 * because a write must replace the whole file or leave the old one, with no temporary file
 * remaining. Reading is checked through load, which gives a status, and read, which gives only
 * bytes or nothing. The random test feeds chosen values through Random to fix its range.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

TEST(StorageTest, WritesWholeFilesAtomically) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    EXPECT_FALSE(storage.read("savegame.bin").has_value());
    std::vector<std::uint8_t> first{1, 2, 3};
    std::vector<std::uint8_t> second{9};
    ASSERT_TRUE(storage.writeAtomic("savegame.bin", first));
    // The second content is shorter than the first, so bytes left over from the old file would
    // show in the comparison below.
    ASSERT_TRUE(storage.writeAtomic("savegame.bin", second));
    EXPECT_EQ(storage.read("savegame.bin"), second);
    // No temporary file is left behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.dir())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(StorageTest, AFailedWriteKeepsTheOldFile) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    std::vector<std::uint8_t> old{7, 7};
    ASSERT_TRUE(storage.writeAtomic("savedgame2.bin", old));
    testsupport::ConsoleCapture console;
    {
        // Writes fail only while this object lives. The inner scope ends it before the old content
        // is read back.
        testsupport::FailingWrites blocker;
        std::vector<std::uint8_t> next{1};
        EXPECT_FALSE(storage.writeAtomic("savedgame2.bin", next));
    }
    EXPECT_EQ(storage.read("savedgame2.bin"), old);
    // The failed write's temporary file is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.dir()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(StorageTest, AWriteThatFindsTheDiskFullIsNeverRenamedOverTheGoodFile) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    std::vector<std::uint8_t> old{7, 7};
    ASSERT_TRUE(storage.writeAtomic("player.bin", old));
    testsupport::ConsoleCapture console;
    {
        // Every byte written to the temporary file fails, as on a full disk.
        testsupport::FailingWrites full;
        // The new content differs from the old in size and in bytes, so even a partly replaced
        // file would fail the comparison with the two old bytes.
        std::vector<std::uint8_t> next(4096, 1);
        EXPECT_FALSE(storage.writeAtomic("player.bin", next));
    }
    EXPECT_EQ(storage.read("player.bin"), old);
    // The failed temporary file is not left behind either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.dir()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(StorageTest, ALongerStaleTemporaryFileLeavesNoTailInTheNextWrite) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    {
        // Plants a leftover temporary file of 100 bytes. If the next write reused it without
        // cutting it to length, the 3 new bytes would be followed by 97 old ones. The inner scope
        // closes the stream, so the bytes are on file before writeAtomic runs.
        std::ofstream stale(temp.dir() / "player.bin.tmp", std::ios::binary);
        stale << std::string(100, 'x');
    }
    std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(storage.writeAtomic("player.bin", bytes));
    EXPECT_EQ(storage.read("player.bin"), bytes);
}

TEST(StorageTest, MovesAsideAndRefusesUnsafeNames) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    std::vector<std::uint8_t> bytes{1};
    ASSERT_TRUE(storage.writeAtomic("savegame.bin", bytes));
    EXPECT_EQ(storage.moveAside("savegame.bin"), "savegame.bin.bad");
    ASSERT_TRUE(storage.writeAtomic("savegame.bin", bytes));
    // The name ending in .bad is taken by the first file, so the second gets a number and both are
    // kept.
    EXPECT_EQ(storage.moveAside("savegame.bin"), "savegame.bin.bad1");
    EXPECT_FALSE(storage.exists("savegame.bin"));
    EXPECT_TRUE(storage.exists("savegame.bin.bad"));
    // Covers parent steps, separators, the empty name, an absolute path and a space. Such a name
    // throws from read, which keeps it apart from a missing file, where read returns an empty
    // optional.
    for (const char* bad : {"../x", "x/y", "", ".", "..", "/abs", "a b"}) {
        EXPECT_FALSE(runtime::Storage::isSafeName(bad)) << bad;
        EXPECT_THROW(storage.read(bad), runtime::StorageNameError) << bad;
    }
}

TEST(StorageTest, TellsAMissingFileFromOneThatCannotBeReadOrIsTooLarge) {
    testsupport::TempStorage temp;
    testsupport::ConsoleCapture console;
    auto& storage = runtime::Storage::instance();
    namespace fs = std::filesystem;
    using runtime::ReadStatus;
    std::vector<std::uint8_t> bytes{4, 5, 6};
    ASSERT_TRUE(storage.writeAtomic("savegame.bin", bytes));
    ASSERT_TRUE(storage.writeAtomic("empty.bin", {}));
    fs::create_directory(temp.dir() / "savedgame2.bin");
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a load that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((temp.dir() / "pipe.bin").c_str(), 0600), 0);  // must not block
    ASSERT_TRUE(storage.writeAtomic("huge.bin", bytes));
    // One byte over the limit is refused, while limit.bin below, at exactly kMaxFileBytes, is
    // still read. The limit is inclusive.
    fs::resize_file(temp.dir() / "huge.bin", runtime::Storage::kMaxFileBytes + 1);  // sparse
    ASSERT_TRUE(storage.writeAtomic("limit.bin", bytes));
    fs::resize_file(temp.dir() / "limit.bin", runtime::Storage::kMaxFileBytes);

    struct Case {
        const char* name;
        ReadStatus status;
        std::size_t size;
    };
    const Case cases[] = {
        {"savegame.bin", ReadStatus::Ok, 3},
        {"empty.bin", ReadStatus::Ok, 0},
        {"adconf.bin", ReadStatus::Missing, 0},
        {"savedgame2.bin", ReadStatus::Unreadable, 0},
        {"pipe.bin", ReadStatus::Unreadable, 0},
        {"huge.bin", ReadStatus::TooLarge, 0},
        {"limit.bin", ReadStatus::Ok, runtime::Storage::kMaxFileBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::ReadResult read = storage.load(c.name);
        EXPECT_EQ(read.status, c.status);
        // A failed load hands out no bytes, not even for huge.bin, whose size is known.
        EXPECT_EQ(read.bytes.size(), c.size);
        // The error text is filled exactly when the status is not Ok, so callers may test either.
        EXPECT_EQ(read.error.empty(), c.status == ReadStatus::Ok);
        // read drops the reason: missing, unreadable and too large all become an empty optional.
        // An empty file is still a value, with zero bytes.
        EXPECT_EQ(storage.read(c.name).has_value(), c.status == ReadStatus::Ok);
    }
    EXPECT_EQ(storage.load("savegame.bin").bytes, bytes);
    // The second argument replaces the default limit, and 3 bytes do not fit into 2.
    EXPECT_EQ(storage.load("savegame.bin", 2).status, ReadStatus::TooLarge);
    EXPECT_TRUE(console.contains("a directory is in its place"));
    // Outside the storage directory too, and a directory never throws.
    EXPECT_EQ(runtime::Storage::loadPath(temp.dir()).status, ReadStatus::Unreadable);
    // A missing parent directory counts as a missing file, not as a read error.
    EXPECT_EQ(runtime::Storage::loadPath(temp.dir() / "none" / "x").status, ReadStatus::Missing);
}

TEST(StorageTest, AFileWithoutReadPermissionIsUnreadable) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    std::vector<std::uint8_t> bytes{1};
    ASSERT_TRUE(storage.writeAtomic("savegame.bin", bytes));
    const auto path = temp.dir() / "savegame.bin";
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Root may read a file whatever its permission bits say, so the test asks the system instead
    // of assuming that the change took effect.
    const bool readable = ::access(path.c_str(), R_OK) == 0;
    if (readable) {
        // GTEST_SKIP leaves the test at once, so the permissions are put back before it.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user reads files without read permission (root)";
    }
    testsupport::ConsoleCapture console;
    EXPECT_EQ(storage.load("savegame.bin").status, runtime::ReadStatus::Unreadable);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(StorageTest, TwoWritersOfOneFileNeverShareATemporaryFile) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    // A second instance of the game writing the same store at the same time: every write of
    // both must land whole.
    const std::vector<std::uint8_t> mine(64, 'a');
    // The two contents have the same length and share no byte, so a mix of both writers equals
    // neither vector.
    const std::vector<std::uint8_t> theirs(64, 'b');
    constexpr int kWrites = 100;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child process does nothing but write and report through its exit code. It leaves by
    // _exit, so it runs no destructors or exit handlers; otherwise it would clean up objects it
    // shares with the parent, such as the temporary directory.
    if (child == 0) {
        int failed = 0;
        for (int i = 0; i < kWrites; ++i) failed += !storage.writeAtomic("savegame.bin", theirs);
        ::_exit(failed == 0 ? 0 : 1);
    }
    int failed = 0;
    for (int i = 0; i < kWrites; ++i) failed += !storage.writeAtomic("savegame.bin", mine);
    int status = 0;
    // Waits for the child before looking at the directory, since a writer still at work may have a
    // temporary file there.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
    auto last = storage.read("savegame.bin");
    ASSERT_TRUE(last.has_value());
    // Either process may have written last, so both contents are right, but only as a whole.
    EXPECT_TRUE(*last == mine || *last == theirs);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.dir())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no temporary file is left";
}

TEST(RandomTest, NeverReturnsOneWhateverTheSource) {
    // The source hands out these values in turn. 1.0 and 1.5 must come out below 1, and -0.1 and
    // NaN must come out as 0.
    testsupport::PlatformState::setRandomSource(std::make_shared<runtime::SequenceRandomSource>(
        std::vector<double>{0.0, 0.5, 1.0, 1.5, -0.1, std::nan("")}));
    EXPECT_EQ(runtime::Random::next(), 0.0);
    EXPECT_EQ(runtime::Random::next(), 0.5);
    EXPECT_LT(runtime::Random::next(), 1.0);
    EXPECT_LT(runtime::Random::next(), 1.0);
    EXPECT_EQ(runtime::Random::next(), 0.0);
    EXPECT_EQ(runtime::Random::next(), 0.0);
    testsupport::PlatformState::setRandomSource(
        std::make_shared<runtime::SequenceRandomSource>(std::vector<double>{0.999999999999}));
    // 0.999999999999 * 144 is just under 144 and is cut to 143, the last valid index. A draw of
    // exactly 1 would give 144, one past the end. A size of 0 gives 0, so callers with an empty
    // list must check for that themselves.
    EXPECT_EQ(runtime::Random::index(144), 143u);
    EXPECT_EQ(runtime::Random::index(0), 0u);

    // The fixed seed makes the 100000 draws the same on each run, so a failure can be repeated.
    testsupport::PlatformState::setRandomSource(std::make_shared<runtime::MersenneRandomSource>(7));
    for (int i = 0; i < 100000; ++i) {
        double v = runtime::Random::next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    // The source is shared by the process, so the seeded one must not stay for later tests.
    testsupport::PlatformState::setRandomSource(nullptr);
}

}  // namespace

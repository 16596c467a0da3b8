#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "support/TestSupport.h"

namespace {

TEST(StorageTest, WritesWholeFilesAtomically) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    EXPECT_FALSE(storage.read("savegame.bin").has_value());
    std::vector<std::uint8_t> first{1, 2, 3};
    std::vector<std::uint8_t> second{9};
    ASSERT_TRUE(storage.writeAtomic("savegame.bin", first));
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
    // A directory where the temporary file must go makes the write fail.
    std::filesystem::create_directory(temp.dir() / "savedgame2.bin.tmp");
    testsupport::ConsoleCapture console;
    std::vector<std::uint8_t> next{1};
    EXPECT_FALSE(storage.writeAtomic("savedgame2.bin", next));
    EXPECT_EQ(storage.read("savedgame2.bin"), old);
}

TEST(StorageTest, AWriteThatFindsTheDiskFullIsNeverRenamedOverTheGoodFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    std::vector<std::uint8_t> old{7, 7};
    ASSERT_TRUE(storage.writeAtomic("player.bin", old));
    // The temporary file lands on a full disk: every write to it fails.
    std::filesystem::create_symlink("/dev/full", temp.dir() / "player.bin.tmp");
    testsupport::ConsoleCapture console;
    std::vector<std::uint8_t> next(4096, 1);
    EXPECT_FALSE(storage.writeAtomic("player.bin", next));
    ASSERT_FALSE(std::filesystem::is_symlink(temp.dir() / "player.bin"));
    EXPECT_EQ(storage.read("player.bin"), old);
}

TEST(StorageTest, ALongerStaleTemporaryFileLeavesNoTailInTheNextWrite) {
    testsupport::TempStorage temp;
    auto& storage = runtime::Storage::instance();
    {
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
    EXPECT_EQ(storage.moveAside("savegame.bin"), "savegame.bin.bad1");
    EXPECT_FALSE(storage.exists("savegame.bin"));
    EXPECT_TRUE(storage.exists("savegame.bin.bad"));
    for (const char* bad : {"../x", "x/y", "", ".", "..", "/abs", "a b"}) {
        EXPECT_FALSE(runtime::Storage::isSafeName(bad)) << bad;
        EXPECT_THROW(storage.read(bad), runtime::StorageNameError) << bad;
    }
}

TEST(RandomTest, NeverReturnsOneWhateverTheSource) {
    runtime::Random::setSource(std::make_shared<runtime::SequenceRandomSource>(
        std::vector<double>{0.0, 0.5, 1.0, 1.5, -0.1, std::nan("")}));
    EXPECT_EQ(runtime::Random::next(), 0.0);
    EXPECT_EQ(runtime::Random::next(), 0.5);
    EXPECT_LT(runtime::Random::next(), 1.0);
    EXPECT_LT(runtime::Random::next(), 1.0);
    EXPECT_EQ(runtime::Random::next(), 0.0);
    EXPECT_EQ(runtime::Random::next(), 0.0);
    runtime::Random::setSource(std::make_shared<runtime::SequenceRandomSource>(
        std::vector<double>{0.999999999999}));
    EXPECT_EQ(runtime::Random::index(144), 143u);
    EXPECT_EQ(runtime::Random::index(0), 0u);

    runtime::Random::setSource(std::make_shared<runtime::MersenneRandomSource>(7));
    for (int i = 0; i < 100000; ++i) {
        double v = runtime::Random::next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    runtime::Random::setSource(nullptr);
}

}  // namespace

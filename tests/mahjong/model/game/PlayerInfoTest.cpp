/*
 * Checks the player's progress record: what a first run creates, how values are limited when read,
 * which events go out, and what happens when the file is damaged, unreadable or cannot be written.
 * Each test starts a store on a temporary directory, calls its setters and getters, and then reads
 * the file directly to compare it with what the store reports. The store reads its file again
 * while running, so a test may replace the file under a live store to feed it new values. Event
 * order, the identity of the file and the captured console text serve as evidence where values
 * alone would not tell the cases apart.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/Deflate.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Timeline.h"
#include "support/AmfFixtures.h"
#include "support/AppState.h"
#include "support/CountedLevelProvider.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

constexpr const char* kFile = LocalFilePlayerInfo::FILE_NAME;

using FakeLevelProvider = testsupport::CountedLevelProvider;

// Both ends are included; a from above to gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// Builds the same format the store reads: the record as typed AMF, then raw deflate. The class is
// registered here, so the bytes can be made before a store has been started.
std::vector<std::uint8_t> recordBytes(const PlayerInfoStoredData& record) {
    amf::ClassRegistry::instance().registerClass<PlayerInfoStoredData>();
    return codec::deflateRaw(amf::toBytes(record));
}

class PlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tile load finishes on the shared timeline, so work left over from another test must
        // be cleared before this one starts, and again afterwards.
        testsupport::PlatformState::resetTimeline();
        for (const char* type :
             {GameEvent::TILES_LOADED, GameEvent::THEME_CHANGED, PlayerInfoEvent::LEVEL_INFO_UPDATE,
              PlayerInfoEvent::TILE_TYPE_CHANGED, SoundEvent::MUSIC_SWITCHED_ON,
              SoundEvent::MUSIC_SWITCHED_OFF}) {
            bus->addEventListener(type,
                                  [this](events::Event& e) {
                                      events.push_back(e.type());
                                      // The read gives nothing for events of another kind, so
                                      // tileChanges receives only the data of tile changes while
                                      // events receives the type of each one.
                                      if (auto d = PlayerInfoEvent::TileTypeChanged::read(e))
                                          tileChanges.push_back(*d);
                                  })
                .release();
        }
    }
    void TearDown() override { testsupport::PlatformState::resetTimeline(); }

    // The dispatcher and the level provider have to be set before postConstruct, which already
    // sends events and sets locks. Calling this again in the same test acts as a restart of the
    // game on the same file.
    std::shared_ptr<LocalFilePlayerInfo> start() {
        auto store = testsupport::FreshStores::playerInfo();
        store->dispatcher = bus;
        store->levelProvider = provider;
        store->postConstruct();
        return store;
    }

    // Writes around the store and in place, so the store gets no notice of it.
    void writeFile(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(runtime::Storage::instance().directory() / kFile,
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void writeRecord(const PlayerInfoStoredData& record) { writeFile(recordBytes(record)); }

    // Decodes what is on disk, not what the store holds in memory. If there is no file, value()
    // throws and the test ends there.
    PlayerInfoStoredData stored() {
        auto bytes = runtime::Storage::instance().read(kFile);
        EXPECT_TRUE(bytes.has_value());
        return amf::fromBytes<PlayerInfoStoredData>(codec::inflateRaw(bytes.value()));
    }
    // Decodes without the record class, which shows the kinds the file really uses instead of what
    // a typed read would turn them into.
    amf::Value storedValue() {
        return amf::decode(codec::inflateRaw(runtime::Storage::instance().read(kFile).value()));
    }
    /// Changes with every whole-file write, since each one renames a new file into place.
    ino_t fileIdentity() {
        struct stat st {};
        EXPECT_EQ(::stat(runtime::Storage::instance().pathOf(kFile).c_str(), &st), 0);
        return st.st_ino;
    }
    int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }

    // Declared first, so the temporary directory exists before the other members and is removed
    // after them.
    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    std::shared_ptr<FakeLevelProvider> provider = std::make_shared<FakeLevelProvider>();
    std::vector<std::string> events;
    std::vector<TileTypeChangedData> tileChanges;
};

// Levels 1 and 2 of each difficulty start open. The first run also announces a tile change from 0
// to 0, so listeners hear of the tile set although its id stays the same.
TEST_F(PlayerInfoTest, FirstRunOpensTwoLevelsOfEachDifficultyAndCreatesTheFile) {
    auto store = start();

    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(store->getLastUnlockedLevel(d), 2) << d;
        EXPECT_EQ(provider->openLevels(d), (std::vector<int>{1, 2})) << d;
    }
    EXPECT_FALSE(store->getNewFirstSeasonLevels(1));
    EXPECT_TRUE(store->getNewFirstSeasonLevels(2));
    EXPECT_TRUE(store->getNewFirstSeasonLevels(3));
    EXPECT_EQ(store->tileId(), 0);
    EXPECT_TRUE(store->firstTime());
    EXPECT_TRUE(store->musicOn());
    EXPECT_EQ(store->selectedDifficulty(), 1);

    EXPECT_EQ(events, (std::vector<std::string>{"tile_type_changed", "level_info_update"}));
    ASSERT_EQ(tileChanges.size(), 1u);
    EXPECT_EQ(tileChanges[0].oldTileId, 0);
    EXPECT_EQ(tileChanges[0].newTileId, 0);
    EXPECT_TRUE(console.contains("PlayerInfo initialized"));

    PlayerInfoStoredData onDisk = stored();
    EXPECT_EQ(onDisk.unlockedLevels, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(onDisk.newFirstSeasonLevels, (std::map<int, bool>{{1, false}, {2, true}, {3, true}}));
}

// The first store ends with the inner block, so what the second one reports can come from the file
// alone.
TEST_F(PlayerInfoTest, AFreshInstanceReadsBackEverythingStored) {
    {
        auto store = start();
        store->setLevelUnlocked(2, 9);
        store->setLevelScore(2, 7, 350);
        store->setLevelStars(2, 7, 3);
        store->setSoundOn(false);
        store->setMusicOn(false);
        store->setAutoThemeOn(false);
        store->setSkinIdDispatchingEvent(4);
        store->setTileId(2);
        store->setSelectedDifficulty(3);
        store->setFirstTime(false);
        store->setNewFirstSeasonLevels(2, false);
    }
    events.clear();
    // A new provider, so its open levels can only have been set by the reopened store.
    provider = std::make_shared<FakeLevelProvider>();

    auto reopened = start();
    EXPECT_EQ(reopened->getLastUnlockedLevel(2), 9);
    EXPECT_EQ(reopened->getLevelScore(2, 7), 350);
    EXPECT_EQ(reopened->getLevelStars(2, 7), 3);
    EXPECT_FALSE(reopened->soundOn());
    EXPECT_FALSE(reopened->musicOn());
    EXPECT_FALSE(reopened->autoThemeOn());
    EXPECT_EQ(reopened->skinIdDispatchingEvent(), 4);
    EXPECT_EQ(reopened->tileId(), 2);
    EXPECT_EQ(reopened->selectedDifficulty(), 3);
    EXPECT_FALSE(reopened->firstTime());
    EXPECT_FALSE(reopened->getNewFirstSeasonLevels(2));
    EXPECT_TRUE(reopened->getNewFirstSeasonLevels(3));
    EXPECT_EQ(provider->openLevels(2), range(1, 9));
    // Not a first run: the tile set is not reset.
    EXPECT_EQ(events, (std::vector<std::string>{"level_info_update"}));
}

TEST_F(PlayerInfoTest, TheFileHoldsOneTypedRecordWithTheExpectedKinds) {
    auto store = start();
    store->setLevelScore(1, 2, 120);
    store->setLevelStars(1, 2, 2);

    amf::Value root = storedValue();
    ASSERT_EQ(root.type(), amf::Value::Type::Object);
    const amf::Object& object = *root.asObject();
    EXPECT_EQ(object.className, "com.nuvaro.mahjong.model.game.impl::PlayerInfoStoredData");
    std::vector<std::string> names;
    for (const auto& [name, value] : object.sealed) names.push_back(name);
    // The order of the members is part of the check, so adding, renaming or moving one shows up
    // here.
    EXPECT_EQ(names, (std::vector<std::string>{"musicOn", "soundOn", "autoThemeOn", "skinId",
                                               "tileId", "selectedDifficulty", "firstTime",
                                               "newFirstSeasonLevels", "totalMatchesWon",
                                               "unlockedLevels", "levelScore", "levelStars"}));
    EXPECT_TRUE(object.get("musicOn")->isBool());
    EXPECT_TRUE(object.get("tileId")->isInteger());

    // Returns the value of the first entry and checks on the way that the member is a dictionary
    // with integer keys.
    auto entryOf = [&](const char* member) {
        const amf::Value* v = object.get(member);
        EXPECT_EQ(v->type(), amf::Value::Type::Dictionary) << member;
        const auto& entries = v->asDictionary()->entries;
        EXPECT_FALSE(entries.empty()) << member;
        EXPECT_TRUE(entries.front().first.isInteger()) << member;
        return entries.front().second;
    };
    EXPECT_TRUE(entryOf("newFirstSeasonLevels").isBool());
    EXPECT_TRUE(entryOf("unlockedLevels").isInteger());
    amf::Value scores = entryOf("levelScore");
    ASSERT_EQ(scores.type(), amf::Value::Type::DoubleVector);
    // Level n is kept at index n - 1, so a score for level 2 pads the list with a 0 for level 1.
    // Scores are stored as doubles and stars as integers.
    EXPECT_EQ(scores.asDoubleVector()->items, (std::vector<double>{0, 120}));
    amf::Value stars = entryOf("levelStars");
    ASSERT_EQ(stars.type(), amf::Value::Type::IntVector);
    EXPECT_EQ(stars.asIntVector()->items, (std::vector<std::int32_t>{0, 2}));
}

// The bytes come from a plain function pointer, to which lambdas without captures convert. An
// empty file holds nothing worth keeping, so it is the one case that is not moved aside.
struct BadFileCase {
    const char* name;
    std::vector<std::uint8_t> (*bytes)();
    bool movedAside;
};

// A record with real progress, large enough that half of its bytes cannot be a whole one.
std::vector<std::uint8_t> validRecordBytes() {
    PlayerInfoStoredData record;
    record.unlockedLevels = {{1, 40}, {2, 30}};
    record.levelScore[1] = std::vector<double>(40, 900);
    return recordBytes(record);
}

// The cases fail at successive steps of reading: inflating, decoding, matching the class, and
// converting the members. Each has to end in the same fresh start.
const BadFileCase kBadFiles[] = {
    {"garbage bytes", [] { return std::vector<std::uint8_t>{0xFF, 0xFE, 0x13, 0x00, 0x42, 0x99}; },
     true},
    {"truncated deflate",
     [] {
         auto bytes = validRecordBytes();
         bytes.resize(bytes.size() / 2);
         return bytes;
     },
     true},
    {"deflate of bytes that are not AMF3",
     [] {
         std::string text = "hello, this is not a record";
         return codec::deflateRaw(std::vector<std::uint8_t>(text.begin(), text.end()));
     },
     true},
    {"AMF3 string instead of the record",
     [] { return codec::deflateRaw(amf::encode(amf::Value("savegame"))); }, true},
    {"AMF3 object of another class",
     [] {
         return codec::deflateRaw(amf::encode(amf::Value(amf::Object::typed(
             "com.nuvaro.mahjong.model.game::GameState", {{"points", amf::Value(3)}}))));
     },
     true},
    {"record with a member of the wrong kind",
     [] {
         return codec::deflateRaw(amf::encode(amf::Value(amf::Object::typed(
             PlayerInfoStoredData::kAmfAlias,
             {{"musicOn", amf::Value(true)}, {"unlockedLevels", amf::Value("all of them")}}))));
     },
     true},
    {"AMF3 objects referring back to a trait of many long names",
     [] { return codec::deflateRaw(testsupport::traitReferenceBomb(1000, 100, 1000)); }, true},
    {"empty file", [] { return std::vector<std::uint8_t>{}; }, false},
};

TEST_F(PlayerInfoTest, AnUnreadableFileIsKeptAsideAndTheGameStartsAfresh) {
    for (const auto& c : kBadFiles) {
        SCOPED_TRACE(c.name);
        // A directory of its own for each case, so that a ".bad" copy from an earlier one cannot
        // be taken for the result of this one.
        testsupport::TempStorage fresh;
        console.lines.clear();
        events.clear();
        provider = std::make_shared<FakeLevelProvider>();
        const auto bytes = c.bytes();
        writeFile(bytes);

        auto store = start();

        for (int d = 1; d <= 3; ++d) EXPECT_EQ(store->getLastUnlockedLevel(d), 2);
        EXPECT_EQ(provider->openLevels(1), (std::vector<int>{1, 2}));
        EXPECT_EQ(count("tile_type_changed"), 1);
        // The fresh record is written at once, in place of the file that could not be used.
        EXPECT_EQ(stored().unlockedLevels, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}}));
        EXPECT_TRUE(console.contains(c.movedAside ? "cannot be decoded" : "is empty"));
        EXPECT_TRUE(console.contains("PlayerInfo initialized"));

        auto aside = runtime::Storage::instance().read(std::string(kFile) + ".bad");
        if (c.movedAside) {
            ASSERT_TRUE(aside.has_value());
            // The copy must match byte for byte, so nothing of the damaged file is lost.
            EXPECT_EQ(*aside, bytes);
        } else {
            EXPECT_FALSE(aside.has_value());
        }
    }
}

/// Checks that a store started on a file it cannot read runs on a new record in memory and
/// leaves the file alone, whatever the player does.
void expectUnreadableFileLeftAlone(LocalFilePlayerInfo& store,
                                   const testsupport::ConsoleCapture& console) {
    EXPECT_TRUE(console.contains("savegame.bin exists but cannot be read"));
    EXPECT_TRUE(console.contains("PlayerInfo initialized"));
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(store.getLastUnlockedLevel(d), 2);
    // These setters would normally write the file. Here they must change the record in memory and
    // leave the disk untouched.
    store.setLevelUnlocked(1, 9);
    store.setLevelScore(1, 8, 700);
    store.setSoundOn(false);
    EXPECT_EQ(store.getLastUnlockedLevel(1), 9) << "the run keeps its progress in memory";
    EXPECT_EQ(store.getLevelScore(1, 8), 700);
    EXPECT_FALSE(runtime::Storage::instance().exists(std::string(kFile) + ".bad"));
}

TEST_F(PlayerInfoTest, AFileInTheWayThatCannotBeReadIsNeverOverwrittenOrMoved) {
    const auto path = runtime::Storage::instance().pathOf(kFile);
    {
        SCOPED_TRACE("a directory");
        std::filesystem::create_directory(path);
        std::ofstream(path / "keep") << "x";
        auto store = start();
        expectUnreadableFileLeftAlone(*store, console);
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_TRUE(std::filesystem::exists(path / "keep"));
        std::filesystem::remove_all(path);
    }
    {
        // Unlike a directory, a rename would replace it: only the store's restraint keeps it.
        SCOPED_TRACE("a named pipe");
        // A blocking open of a pipe for reading waits until somebody writes, so the test also
        // shows that the store finds out about the file without hanging on it.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // The directory case printed the same messages, so they are cleared to make sure that the
        // pipe brings out its own.
        console.lines.clear();
        auto store = start();
        expectUnreadableFileLeftAlone(*store, console);
        EXPECT_TRUE(std::filesystem::is_fifo(path));
    }
}

TEST_F(PlayerInfoTest, AProgressFileWithoutReadPermissionIsNeverOverwritten) {
    const auto original = validRecordBytes();
    writeFile(original);
    const auto path = runtime::Storage::instance().pathOf(kFile);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // A user such as root can open the file in spite of its permissions, so the situation cannot
    // be set up. The permissions are restored before skipping as well.
    if (std::ifstream(path).is_open()) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user reads files without read permission (root)";
    }
    auto store = start();
    expectUnreadableFileLeftAlone(*store, console);
    // Needed before the test itself can read the file back.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    auto bytes = runtime::Storage::instance().read(kFile);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, original) << "the progress on file is intact";
}

TEST_F(PlayerInfoTest, AFileFarLargerThanAnyRecordIsMovedAsideUnread) {
    // One byte is enough to create the file; it is then stretched to one byte over the limit.
    writeFile({0x01});
    const auto path = runtime::Storage::instance().pathOf(kFile);
    // Sparse: costs no disk, but no real record reaches this size.
    std::filesystem::resize_file(path, runtime::Storage::kMaxFileBytes + 1);
    auto store = start();
    EXPECT_TRUE(console.contains("too large"));
    EXPECT_EQ(store->getLastUnlockedLevel(1), 2);
    // The copy still has the full size, so the file was moved as it was and not cut down.
    EXPECT_EQ(std::filesystem::file_size(path.string() + ".bad"),
              runtime::Storage::kMaxFileBytes + 1);
    EXPECT_EQ(stored().unlockedLevels, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}}));
}

// Getters read the file again, so the first one meets the damage, moves the file aside and answers
// from memory. The second finds no file and changes nothing. The next setter writes the whole
// record, which brings the 7 back to disk together with the new score.
TEST_F(PlayerInfoTest, AFileDamagedWhileRunningLeavesTheRecordInMemory) {
    auto store = start();
    store->setLevelUnlocked(1, 7);
    writeFile({0x01, 0x02, 0x03});

    EXPECT_EQ(store->getLastUnlockedLevel(1), 7);
    EXPECT_TRUE(runtime::Storage::instance().exists(std::string(kFile) + ".bad"));
    EXPECT_EQ(store->getLastUnlockedLevel(1), 7);  // missing now: memory stays as it was

    store->setLevelScore(1, 1, 10);
    PlayerInfoStoredData onDisk = stored();
    EXPECT_EQ(onDisk.unlockedLevels[1], 7);
    EXPECT_EQ(onDisk.levelScore[1], (std::vector<double>{10}));
}

// The fields before the first want are what the file holds; the others are what the getters must
// answer. The expected score is worked out in the test.
struct ClampCase {
    const char* name;
    int skinId, tileId, difficulty, stars, open;
    double score;
    int wantSkin, wantTile, wantDifficulty, wantStars, wantOpen;
};

// The limits are 0 to 5 for the skin, 0 to 2 for the tile set, 1 to 3 for the difficulty and 0 to
// 3 for stars, and a count of open levels is not below 0. A score that is not finite reads as 0.
TEST_F(PlayerInfoTest, OutOfRangeStoredValuesAreClampedOnRead) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ClampCase cases[] = {
        {"below", -1, -4, 0, -2, -5, nan, 0, 0, 1, 0, 0},
        {"above", 9, 7, 4, 5, 3, inf, 5, 2, 3, 3, 3},
        {"in range", 5, 2, 3, 3, 0, 40, 5, 2, 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoStoredData record;
        record.skinId = c.skinId;
        record.tileId = c.tileId;
        record.selectedDifficulty = c.difficulty;
        record.levelStars[1] = {c.stars};
        record.levelScore[1] = {c.score};
        record.unlockedLevels[1] = c.open;
        writeRecord(record);

        auto store = start();
        EXPECT_EQ(store->skinIdDispatchingEvent(), c.wantSkin);
        EXPECT_EQ(store->tileId(), c.wantTile);
        EXPECT_EQ(store->selectedDifficulty(), c.wantDifficulty);
        EXPECT_EQ(store->getLevelStars(1, 1), c.wantStars);
        EXPECT_EQ(store->getLastUnlockedLevel(1), c.wantOpen);
        const int score = std::isfinite(c.score) ? static_cast<int>(c.score) : 0;
        EXPECT_EQ(store->getLevelScore(1, 1), score);
        // A damaged best score must not block a real one.
        store->setLevelScore(1, 1, 10);
        // From NaN or infinity the new best is 10; from a stored 40 it remains 40.
        EXPECT_EQ(store->getLevelScore(1, 1), std::max(score, 10));
    }
}

// Only a count of exactly 60 in medium or hard is raised to 61; 59 and 61 stay, and so does 60 in
// easy. The raise happens at start and is written to the file.
TEST_F(PlayerInfoTest, ACountOfSixtyOpensTheFirstNewMediumAndHardLevel) {
    struct Case {
        std::map<int, int> before, after;
    };
    const Case cases[] = {
        {{{1, 60}, {2, 60}, {3, 60}}, {{1, 60}, {2, 61}, {3, 61}}},
        {{{1, 61}, {2, 59}, {3, 61}}, {{1, 61}, {2, 59}, {3, 61}}},
    };
    for (const auto& c : cases) {
        PlayerInfoStoredData record;
        record.unlockedLevels = c.before;
        writeRecord(record);
        provider = std::make_shared<FakeLevelProvider>();

        auto store = start();
        EXPECT_EQ(stored().unlockedLevels, c.after);
        EXPECT_EQ(provider->openLevels(2), range(1, c.after.at(2)));
        EXPECT_EQ(store->getLastUnlockedLevel(3), c.after.at(3));
    }
}

// Easy has 60 levels. Unlocking number 61 is stored as given, but the getter answers 60 and the
// provider opens no more than 60.
TEST_F(PlayerInfoTest, UnlockingPastTheLastEasyLevelIsHiddenByTheGetter) {
    PlayerInfoStoredData record;
    record.unlockedLevels = {{1, 60}, {2, 2}, {3, 2}};
    writeRecord(record);
    auto store = start();
    events.clear();

    store->setLevelUnlocked(1, 61);
    EXPECT_EQ(stored().unlockedLevels[1], 61);
    EXPECT_EQ(store->getLastUnlockedLevel(1), 60);
    EXPECT_EQ(provider->openLevels(1), range(1, 60));
    EXPECT_EQ(events, (std::vector<std::string>{"level_info_update"}));
}

// A level at or below the count changes nothing: with five open, 3 and 5 cause neither a write nor
// an event. 6 raises the count and causes both.
TEST_F(PlayerInfoTest, UnlockingOnlyEverRaisesTheCount) {
    PlayerInfoStoredData record;
    record.unlockedLevels = {{1, 2}, {2, 5}, {3, 2}};
    writeRecord(record);
    auto store = start();
    events.clear();
    const ino_t before = fileIdentity();

    store->setLevelUnlocked(2, 3);
    store->setLevelUnlocked(2, 5);
    EXPECT_EQ(fileIdentity(), before);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(store->getLastUnlockedLevel(2), 5);

    store->setLevelUnlocked(2, 6);
    EXPECT_NE(fileIdentity(), before);
    EXPECT_EQ(stored().unlockedLevels[2], 6);
    EXPECT_EQ(provider->openLevels(2), range(1, 6));
    EXPECT_EQ(events, (std::vector<std::string>{"level_info_update"}));
}

// A lower score leaves the best at 350 but still writes the file and sends the event, unlike
// unlocking, which stays silent when nothing is raised.
TEST_F(PlayerInfoTest, BestScoresOnlyGrowYetEverySetWritesAndAnnounces) {
    auto store = start();
    events.clear();

    store->setLevelScore(2, 7, 350);
    EXPECT_EQ(store->getLevelScore(2, 7), 350);
    EXPECT_EQ(store->getLevelScore(2, 6), 0);
    // Level 8 lies past the end of the list, which reads as 0 just like the padding before level
    // 7.
    EXPECT_EQ(store->getLevelScore(2, 8), 0);

    const ino_t before = fileIdentity();
    store->setLevelScore(2, 7, 200);
    EXPECT_NE(fileIdentity(), before);
    EXPECT_EQ(store->getLevelScore(2, 7), 350);
    EXPECT_EQ(stored().levelScore[2], (std::vector<double>{0, 0, 0, 0, 0, 0, 350}));
    EXPECT_EQ(events, (std::vector<std::string>{"level_info_update", "level_info_update"}));

    store->setLevelStars(2, 7, 2);
    store->setLevelStars(2, 7, 1);
    EXPECT_EQ(store->getLevelStars(2, 7), 2);
    EXPECT_EQ(store->getLevelStars(2, 9), 0);
}

// This getter can write: asking for the scores of a difficulty that has none stores an empty list.
// The second call finds that list and leaves the file alone.
TEST_F(PlayerInfoTest, ReadingAMissingScoreListStoresAnEmptyOne) {
    auto store = start();
    const ino_t before = fileIdentity();

    EXPECT_EQ(store->getLevelScore(3, 1), 0);
    const ino_t afterFirst = fileIdentity();
    EXPECT_NE(afterFirst, before);
    ASSERT_EQ(stored().levelScore.count(3), 1u);
    EXPECT_TRUE(stored().levelScore[3].empty());

    EXPECT_EQ(store->getLevelScore(3, 1), 0);
    EXPECT_EQ(fileIdentity(), afterFirst);
}

TEST_F(PlayerInfoTest, DifficultyStarsCoverEveryLevelOfTheDifficulty) {
    auto store = start();
    store->setLevelStars(1, 1, 3);
    store->setLevelStars(1, 3, 2);

    // The result has one entry for each level, 60 for easy and 165 for the others, with 0 where no
    // stars are stored. The count adds them up: 3 + 2 = 5.
    std::vector<int> easy = store->getDifficultyStars(1);
    ASSERT_EQ(easy.size(), 60u);
    EXPECT_EQ(std::vector<int>(easy.begin(), easy.begin() + 4), (std::vector<int>{3, 0, 2, 0}));
    EXPECT_EQ(store->getDifficultyStars(2), std::vector<int>(165, 0));
    EXPECT_EQ(store->getDifficultyStarCount(1), 5);
    EXPECT_EQ(store->getDifficultyStarCount(2), 0);

    PlayerInfoStoredData record = stored();
    // A stored list longer than the difficulty is cut to 165 entries for the list of stars, while
    // the count still adds up all 170.
    record.levelStars[3] = std::vector<int>(170, 1);
    writeRecord(record);
    EXPECT_EQ(store->getDifficultyStars(3), std::vector<int>(165, 1));
    EXPECT_EQ(store->getDifficultyStarCount(3), 170);
}

// The sum wraps at 2^32 and is cut to a whole number after each addition. Twice INT_MAX plus 3 is
// 4294967297, which leaves 1. 1.7 becomes 1, and 1 + 1.7 = 2.7 becomes 2. A lone -1 wraps to
// 4294967295.
TEST_F(PlayerInfoTest, TotalScoreAddsAsAnUnsigned32BitInteger) {
    auto store = start();
    struct Case {
        const char* name;
        std::vector<double> scores;
        double total;
    };
    const Case cases[] = {
        {"plain", {100, 250}, 350},
        {"wraps past 2^32", {INT_MAX, INT_MAX, 3}, 1},
        {"drops the fraction at every step", {1.7, 1.7}, 2},
        {"a negative entry wraps", {-1}, 4294967295.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoStoredData record = stored();
        record.levelScore[1] = c.scores;
        writeRecord(record);
        EXPECT_EQ(store->getTotalScore(1), c.total);
    }
    EXPECT_EQ(store->getTotalScore(2), 0);
}

// Sets the device for one block. The derived device information has to be reset after each change
// of facts, or the old answer could remain in use. The destructor goes back to default facts, not
// to those set before, so guards should not be nested.
class DeviceFactsGuard {
public:
    explicit DeviceFactsGuard(runtime::DeviceFacts facts) {
        runtime::Device::setFacts(std::move(facts));
        testsupport::AppState::resetDeviceInfo();
    }
    ~DeviceFactsGuard() {
        runtime::Device::setFacts(runtime::DeviceFacts{});
        testsupport::AppState::resetDeviceInfo();
    }
};

// On a phone the value is not even stored: the file still says 0 after setting 5. The same call on
// the iPad stores and returns 5.
TEST_F(PlayerInfoTest, WonMatchesAreCountedOnIpadsOnly) {
    auto store = start();
    {
        DeviceFactsGuard phone(runtime::DeviceFacts{});
        store->setTotalMatchesWon(5);
        EXPECT_EQ(store->totalMatchesWon(), 0);
        EXPECT_EQ(stored().totalMatchesWon, 0);
    }
    {
        runtime::DeviceFacts ipad;
        ipad.manufacturer = "Apple iOS";
        ipad.screenWidthPx = 2048;
        ipad.screenHeightPx = 1536;
        DeviceFactsGuard guard(ipad);
        store->setTotalMatchesWon(5);
        EXPECT_EQ(store->totalMatchesWon(), 5);
        EXPECT_EQ(stored().totalMatchesWon, 5);
    }
}

TEST_F(PlayerInfoTest, OptionEventsComeInTheirOrderAgainstTheWrite) {
    auto store = start();
    // Moves the tile set away from 0 first, so the change to 2 below must name 1 as the old id.
    // The events of this step are then dropped.
    store->setTileId(1);
    tileChanges.clear();
    events.clear();

    // What the file says at the moment each event arrives.
    std::vector<std::string> seen;
    // Reads the file from inside the event, which shows whether the write came before or after it.
    auto note = [&](const char* type, auto read) {
        bus->addEventListener(
               type,
               [&seen, this, type, read](events::Event&) {
                   seen.push_back(std::string(type) + "=" + std::to_string(read(stored())));
               })
            .release();
    };
    note(PlayerInfoEvent::TILE_TYPE_CHANGED,
         [](const PlayerInfoStoredData& r) { return r.tileId; });
    note(GameEvent::THEME_CHANGED, [](const PlayerInfoStoredData& r) { return r.skinId; });
    // The unary plus makes the flag an int, so it is printed as 0 or 1.
    note(SoundEvent::MUSIC_SWITCHED_OFF, [](const PlayerInfoStoredData& r) { return +r.musicOn; });
    note(SoundEvent::MUSIC_SWITCHED_ON, [](const PlayerInfoStoredData& r) { return +r.musicOn; });

    store->setTileId(2);
    store->setSkinIdDispatchingEvent(3);
    store->setMusicOn(false);
    store->setMusicOn(true);
    store->setSkinId(5);

    // Tile set and skin are written before their event, so the file already shows the new value.
    // The music events go out before the write: switching off still finds 1, and switching on
    // still finds 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"tile_type_changed=2", "themeChanged=3",
                                              "musicSwitchedOff=1", "musicSwitchedOn=0"}));
    ASSERT_EQ(tileChanges.size(), 1u);
    EXPECT_EQ(tileChanges[0].oldTileId, 1);
    EXPECT_EQ(tileChanges[0].newTileId, 2);
    EXPECT_TRUE(stored().musicOn);
    EXPECT_EQ(stored().skinId, 5);
    EXPECT_EQ(count("themeChanged"), 1);  // the silent setter sends nothing
}

TEST_F(PlayerInfoTest, TheLockPushSetsTheFlagsOfEveryOpenDifficulty) {
    PlayerInfoStoredData record;
    record.unlockedLevels = {{1, 5}, {3, 200}};
    writeRecord(record);
    // Medium has no count: its flags are left as they are.
    for (auto& level : *provider->getLevels(2)) level->locked = level->identifier % 2 == 0;
    const std::vector<int> mediumBefore = provider->openLevels(2);

    start();
    EXPECT_EQ(provider->openLevels(1), range(1, 5));
    EXPECT_EQ(provider->openLevels(2), mediumBefore);
    // The stored 200 is more than the difficulty has; all 165 levels are opened and the surplus
    // has no effect.
    EXPECT_EQ(provider->openLevels(3), range(1, 165));
    EXPECT_EQ(count("level_info_update"), 1);
}

// The load is reported through the timeline and not from within start(), which gives listeners
// added afterwards a chance to hear it. It is sent once, however much time follows.
TEST_F(PlayerInfoTest, TilesLoadedArrivesOnlyAfterTimeAdvances) {
    auto store = start();
    EXPECT_EQ(count("tilesLoaded"), 0);
    runtime::Timeline::instance().advance(1);
    EXPECT_EQ(count("tilesLoaded"), 1);
    runtime::Timeline::instance().advance(1000);
    EXPECT_EQ(count("tilesLoaded"), 1);
}

TEST_F(PlayerInfoTest, ADestroyedStoreIsNotCalledBackByTheAtlasLoad) {
    // Drops the store while its load is still waiting on the timeline. Advancing time must then
    // neither call into the destroyed object nor send the event.
    start().reset();
    runtime::Timeline::instance().advance(1);
    EXPECT_EQ(count("tilesLoaded"), 0);
}

// After a failed write the record in memory is newer than the file, so getters must not read the
// file back over it. Once writing works again, even a plain getter brings the file up to date, as
// the last checks show.
TEST_F(PlayerInfoTest, AFailedWriteIsLoggedAndTheChangeStaysInMemory) {
    auto store = start();
    testsupport::FailingWrites blocker;

    store->setLevelScore(1, 1, 500);
    store->setSoundOn(false);
    EXPECT_TRUE(console.contains("could not be written"));
    // The older file must not replace the newer record when progress is read again.
    EXPECT_EQ(store->getLevelScore(1, 1), 500);
    EXPECT_FALSE(store->soundOn());
    // The file still holds the old value, which is what makes the check before it meaningful.
    EXPECT_TRUE(stored().soundOn);

    blocker.lift();
    EXPECT_EQ(store->getLastUnlockedLevel(1), 2);
    EXPECT_EQ(stored().levelScore[1], (std::vector<double>{500}));
    EXPECT_FALSE(stored().soundOn);
}

// The constructor can be named from here, so the refusal comes at run time as an exception. The
// shared instance is reached through instance(), which returns the same object on both calls.
TEST(LocalFilePlayerInfoSingletonTest, DirectConstructionIsRefused) {
    try {
        LocalFilePlayerInfo store;
        FAIL() << "constructed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "LocalFilePlayerInfo is a singleton; use LocalFilePlayerInfo.instance instead "
                     "of creating it manually");
    }
    EXPECT_EQ(&LocalFilePlayerInfo::instance(), &LocalFilePlayerInfo::instance());
}

}  // namespace

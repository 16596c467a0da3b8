/*
 * Holds the player's progress and settings in one record in memory and mirrors it to a file.
 * postConstruct loads or starts the record, upgrades it and copies the open counts into the lock
 * flags of the provider's shared levels; dispatcher and levelProvider should be set before it,
 * since events and flags are skipped without them. Progress calls go through reread() before they
 * use the record, while the settings work on memory alone. A failed write sets unsaved_, which
 * turns the next reread() into another attempt to write. fileUnreadable_ stops both reading and
 * writing for the run.
 */
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"

#include <algorithm>
#include <any>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/Deflate.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Storage.h"

namespace {

constexpr std::string_view kLogTag = "LocalFilePlayerInfo";

constexpr int kMaxSkinId = 5;
constexpr int kMaxTileId = 2;
constexpr int kMaxStars = 3;
constexpr int kFirstRunOpenLevels = 2;
/// Medium and hard had this many levels before they grew; a player who had opened all of them
/// gets the first of the new ones.
constexpr int kOldSeasonLevels = 60;
/// Far above any real record (a few kilobytes); bounds what a corrupt file can make us inflate.
constexpr std::size_t kMaxRecordBytes = std::size_t{4} << 20;

/// Brings values that no version of the game writes back into range, so that a damaged or
/// edited file cannot select a missing theme or tile set or break the best-score rule.
void clampRecord(PlayerInfoStoredData& d) {
    d.skinId = std::clamp(d.skinId, 0, kMaxSkinId);
    d.tileId = std::clamp(d.tileId, 0, kMaxTileId);
    d.selectedDifficulty = std::clamp(d.selectedDifficulty, int{MahjongDifficulty::EASY},
                                      int{MahjongDifficulty::HARD});
    // Only negative counts are corrected here; a count above the number of levels is kept, and
    // getLastUnlockedLevel limits it when asked.
    for (auto& [difficulty, count] : d.unlockedLevels) count = std::max(count, 0);
    // A non-finite best score would never be beaten by a real one; one beyond the int range
    // could not be reported as a score.
    for (auto& [difficulty, scores] : d.levelScore) {
        for (double& s : scores) {
            // NaN and both infinities become 0, while 3e9 becomes 2147483647.
            s = std::isfinite(s)
                    ? std::clamp(s, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))
                    : 0;
        }
    }
    for (auto& [difficulty, stars] : d.levelStars) {
        for (int& s : stars) s = std::clamp(s, 0, kMaxStars);
    }
}

// keepBest indexes with level - 1, so level 0 would fall before the start of the list.
void requireLevel(int level) {
    if (level < 1) throw std::invalid_argument("Level must be an integer greater than 0");
}

}  // namespace

LocalFilePlayerInfo& LocalFilePlayerInfo::instance() {
    static LocalFilePlayerInfo store{Token{}};
    return store;
}

LocalFilePlayerInfo::LocalFilePlayerInfo() {
    throw std::logic_error(
        "LocalFilePlayerInfo is a singleton; use LocalFilePlayerInfo.instance instead of creating "
        "it manually");
}

// Only registers the record class. The file is not read before postConstruct, which leaves time to
// set the public pointers.
LocalFilePlayerInfo::LocalFilePlayerInfo(Token) {
    amf::ClassRegistry::instance().registerClass<PlayerInfoStoredData>();
}

LocalFilePlayerInfo::~LocalFilePlayerInfo() = default;

// Uses the provider's constants, so asking for a count does not create the provider or decode its
// levels.
int LocalFilePlayerInfo::levelCount(int difficulty) {
    switch (difficulty) {
        case MahjongDifficulty::EASY:
            return EmbeddedLevelProvider::EASY_COUNT;
        case MahjongDifficulty::MEDIUM:
            return EmbeddedLevelProvider::MEDIUM_COUNT;
        case MahjongDifficulty::HARD:
            return EmbeddedLevelProvider::HARD_COUNT;
        default:
            return 0;
    }
}

void LocalFilePlayerInfo::postConstruct() {
    if (auto stored = readFile()) {
        record_ = std::move(*stored);
    } else {
        // Reached when the file is missing, empty, undecodable or unreadable. In the last case the
        // writes below do nothing and the new record lives in memory only.
        record_ = PlayerInfoStoredData{};
        for (int d = MahjongDifficulty::EASY; d <= MahjongDifficulty::HARD; ++d) {
            // Levels 1 and 2 of each difficulty are open at the start.
            record_.unlockedLevels[d] = kFirstRunOpenLevels;
        }
        record_.firstTime = true;
        setTileId(0);
        write();
    }
    // A record without this map gets the defaults; a map that was read from the file keeps its
    // values.
    if (!record_.newFirstSeasonLevels) {
        record_.newFirstSeasonLevels = std::map<int, bool>{{MahjongDifficulty::EASY, false},
                                                           {MahjongDifficulty::MEDIUM, true},
                                                           {MahjongDifficulty::HARD, true}};
    }
    for (int d : {MahjongDifficulty::MEDIUM, MahjongDifficulty::HARD}) {
        auto it = record_.unlockedLevels.find(d);
        // The comparison is exact: 60 becomes 61, 59 stays, and a count already raised to 61 is
        // not raised again at the next start.
        if (it != record_.unlockedLevels.end() && it->second == kOldSeasonLevels) {
            it->second = kOldSeasonLevels + 1;
        }
    }
    write();

    // Atlas names count from 1 and tile ids from 0, so tile id 0 loads "tile1".
    GameAssets::loadTileAtlas("tile" + std::to_string(record_.tileId + 1),
                              lifetime_.guard([this](double progress) {
                                  // Progress below 1 is ignored. The flag keeps a second report of
                                  // completion from sending the event again.
                                  if (progress < 1 || tilesLoadedSent_) return;
                                  tilesLoadedSent_ = true;
                                  send(GameEvent(GameEvent::TILES_LOADED));
                              }));

    // Runs after the counts are upgraded, so a level opened by the upgrade is already unlocked
    // when the event goes out.
    lockPush();
    runtime::Console::log("PlayerInfo initialized");
}

// The callers read nullopt differently: postConstruct starts a new record, while reread keeps the
// one in memory.
std::optional<PlayerInfoStoredData> LocalFilePlayerInfo::readFile() {
    // A file that could not be read is left alone for the rest of the run.
    if (fileUnreadable_) return std::nullopt;
    auto& storage = runtime::Storage::instance();
    runtime::ReadResult file = storage.load(FILE_NAME, kMaxRecordBytes);
    switch (file.status) {
        case runtime::ReadStatus::Missing:
            runtime::Console::log(kLogTag,
                                  std::string(FILE_NAME) + " is missing; no stored progress");
            return std::nullopt;
        case runtime::ReadStatus::Unreadable:
            fileUnreadable_ = true;
            runtime::Console::log(
                kLogTag,
                std::string(FILE_NAME) + " exists but cannot be read (" + file.error +
                    "); this run keeps its progress in memory and leaves the file untouched");
            return std::nullopt;
        // A file that is too large goes on to the decoding block, where it is thrown as a codec
        // error and so moved aside like an undecodable one.
        case runtime::ReadStatus::TooLarge:
        case runtime::ReadStatus::Ok:
            break;
    }
    // An empty file holds nothing worth keeping, so it is not moved aside and the next write
    // simply replaces it.
    if (file.ok() && file.bytes.empty()) {
        runtime::Console::log(kLogTag, std::string(FILE_NAME) + " is empty; no stored progress");
        return std::nullopt;
    }
    try {
        if (!file.ok()) throw codec::CodecError("the file is too large: " + file.error);
        // Decoding to a generic value first lets the class name be checked before fields are
        // filled in, so an object of another class is reported by name.
        amf::Value root = amf::decode(codec::inflateRaw(file.bytes, kMaxRecordBytes));
        if (root.type() != amf::Value::Type::Object ||
            root.asObject()->className != PlayerInfoStoredData::kAmfAlias) {
            throw codec::CodecError(std::string("not a player record but ") +
                                    amf::Value::typeName(root.type()) +
                                    (root.type() == amf::Value::Type::Object
                                         ? " of class '" + root.asObject()->className + "'"
                                         : std::string()));
        }
        PlayerInfoStoredData data;
        amf::fromValue(root, data);
        // Clamping happens before the record leaves this method, so both postConstruct and reread
        // receive values in range.
        clampRecord(data);
        return data;
    } catch (const codec::CodecError& e) {
        runtime::Console::log(kLogTag, std::string(FILE_NAME) + " cannot be decoded: " + e.what());
        // Kept for inspection; the next write must not destroy the only copy of the progress.
        if (auto aside = storage.moveAside(FILE_NAME)) {
            runtime::Console::log(kLogTag, "the undecodable file was moved aside to " + *aside);
        } else {
            runtime::Console::log(kLogTag, "the undecodable file could not be moved aside");
        }
        return std::nullopt;
    }
}

// Brings memory and file together before a progress operation. With nothing pending the file wins;
// with a failed write pending, memory wins and is written again.
void LocalFilePlayerInfo::reread() {
    if (unsaved_) {
        // Memory holds a change the file lacks; reading the file would lose it.
        write();
        return;
    }
    // When nothing usable can be read, the record in memory stays as it is.
    if (auto stored = readFile()) record_ = std::move(*stored);
}

void LocalFilePlayerInfo::write() {
    if (fileUnreadable_) return;
    // Stays false when encoding throws, so an encoding failure counts as a failed write as well.
    bool ok = false;
    try {
        ok = runtime::Storage::instance().writeAtomic(FILE_NAME,
                                                      codec::deflateRaw(amf::toBytes(record_)));
    } catch (const codec::CodecError& e) {
        runtime::Console::log(kLogTag, std::string("cannot encode the record: ") + e.what());
    }
    // One successful write clears the flag for all earlier failures, because the whole record is
    // written each time.
    unsaved_ = !ok;
    if (!ok)
        runtime::Console::log(kLogTag, std::string(FILE_NAME) +
                                           " could not be written; the change is kept in memory");
}

// Without a dispatcher the event is dropped silently.
void LocalFilePlayerInfo::send(events::Event&& event) {
    if (dispatcher) dispatcher->dispatchEvent(event);
}

// Uses find rather than operator[], so asking about an unknown difficulty adds no entry to the
// record.
int LocalFilePlayerInfo::openCount(int difficulty) const {
    auto it = record_.unlockedLevels.find(difficulty);
    return it == record_.unlockedLevels.end() ? 0 : it->second;
}

// Copies the open counts into the provider's levels and then announces the update. With a count of
// 2, indexes 0 and 1 are unlocked and index 2 onwards is locked. The flags live in lists shared
// with the provider, which is how getLevel comes to see them.
void LocalFilePlayerInfo::lockPush() {
    for (int d = MahjongDifficulty::EASY; d <= MahjongDifficulty::HARD; ++d) {
        int open = openCount(d);
        // A difficulty with no open level is skipped, so its flags keep whatever value they had.
        if (open <= 0 || !levelProvider) continue;
        auto levels = levelProvider->getLevels(static_cast<unsigned>(d));
        if (!levels) continue;
        for (std::size_t i = 0; i < levels->size(); ++i) {
            if ((*levels)[i]) (*levels)[i]->locked = i >= static_cast<std::size_t>(open);
        }
    }
    // Sent on each call, even when no flag changed or there is no provider.
    send(PlayerInfoEvent(PlayerInfoEvent::LEVEL_INFO_UPDATE));
}

int LocalFilePlayerInfo::getLastUnlockedLevel(int difficulty) {
    reread();
    // The stored count may run past the last level: a count of 61 for easy is reported as 60.
    return std::min(openCount(difficulty), levelCount(difficulty));
}

void LocalFilePlayerInfo::setLevelUnlocked(int difficulty, int level) {
    reread();
    // The count never goes down here. Unlocking level 5 when 10 are open returns without a write
    // or an event. Because one count stands for all open levels, raising it to 12 opens 11 as
    // well.
    if (level <= openCount(difficulty)) return;
    record_.unlockedLevels[difficulty] = level;
    if (levelProvider) {
        auto levels = levelProvider->getLevels(static_cast<unsigned>(difficulty));
        // A number beyond the list, such as 61 for easy, is still stored as the count but has no
        // flag to change.
        if (levels && level >= 1 && static_cast<std::size_t>(level) <= levels->size() &&
            (*levels)[level - 1]) {
            (*levels)[level - 1]->locked = false;
        }
    }
    write();
    lockPush();
}

// Raises the best value of a level and never lowers it. With two entries stored, a result for
// level 5 grows the list to five, filling the gap with zeros, and then sets index 4. A new entry
// starts at 0, so a negative result leaves it at 0.
template <class T>
void LocalFilePlayerInfo::keepBest(std::map<int, std::vector<T>>& byDifficulty, int difficulty,
                                   int level, T value) {
    // Checked before the map is touched: a bad level throws with the record unchanged, and the
    // caller's write and event do not happen.
    requireLevel(level);
    std::vector<T>& best = byDifficulty[difficulty];
    if (best.size() < static_cast<std::size_t>(level)) best.resize(level, T{});
    if (value > best[level - 1]) best[level - 1] = value;
}

// Reads one entry, giving 0 for a level without a result. A level below 1 also gives 0, where
// keepBest would throw.
template <class T>
int LocalFilePlayerInfo::storedValue(std::map<int, std::vector<T>>& byDifficulty, int difficulty,
                                     int level) {
    auto it = byDifficulty.find(difficulty);
    if (it == byDifficulty.end()) {
        // A difficulty asked about for the first time gets an empty list that is stored at once,
        // so this getter can write the file; later calls find the list.
        byDifficulty.emplace(difficulty, std::vector<T>{});
        write();
        return 0;
    }
    if (level < 1 || static_cast<std::size_t>(level) > it->second.size()) return 0;
    return amf::detail::toInt32(static_cast<double>(it->second[level - 1]));
}

// The file is written and the update event sent even when the old best score stands.
void LocalFilePlayerInfo::setLevelScore(int difficulty, int level, int score) {
    reread();
    keepBest(record_.levelScore, difficulty, level, static_cast<double>(score));
    write();
    lockPush();
}

int LocalFilePlayerInfo::getLevelScore(int difficulty, int level) {
    reread();
    return storedValue(record_.levelScore, difficulty, level);
}

void LocalFilePlayerInfo::setLevelStars(int difficulty, int level, int stars) {
    reread();
    keepBest(record_.levelStars, difficulty, level, stars);
    write();
    lockPush();
}

int LocalFilePlayerInfo::getLevelStars(int difficulty, int level) {
    reread();
    return storedValue(record_.levelStars, difficulty, level);
}

std::vector<int> LocalFilePlayerInfo::getDifficultyStars(int difficulty) {
    reread();
    // The result has one entry per level whatever is stored: three stored values for easy give
    // those three followed by 57 zeros. A longer stored list is cut, and an unknown difficulty
    // gives an empty result.
    std::vector<int> stars(static_cast<std::size_t>(levelCount(difficulty)), 0);
    auto it = record_.levelStars.find(difficulty);
    if (it != record_.levelStars.end()) {
        std::size_t n = std::min(stars.size(), it->second.size());
        std::copy_n(it->second.begin(), n, stars.begin());
    }
    return stars;
}

int LocalFilePlayerInfo::getDifficultyStarCount(int difficulty) {
    reread();
    auto it = record_.levelStars.find(difficulty);
    if (it == record_.levelStars.end()) return 0;
    int total = 0;
    // Adds up the whole stored list, without cutting it at levelCount.
    for (int s : it->second) total += s;
    return total;
}

double LocalFilePlayerInfo::getTotalScore(int difficulty) {
    reread();
    auto it = record_.levelScore.find(difficulty);
    if (it == record_.levelScore.end()) return 0;
    // Each step is converted back to an unsigned 32-bit integer: fractions are dropped and the
    // sum wraps past 2^32, as the stored totals always have.
    std::uint32_t total = 0;
    // Scores of 100.7 and 50.5 give 100 and then 150; a total of 4294967295 plus 2 gives 1.
    for (double s : it->second) total = amf::detail::toUint32(static_cast<double>(total) + s);
    return total;
}

void LocalFilePlayerInfo::setSoundOn(bool value) {
    record_.soundOn = value;
    write();
}

void LocalFilePlayerInfo::setMusicOn(bool value) {
    record_.musicOn = value;
    // The event goes out after the value is set in memory but before it is written.
    send(SoundEvent(value ? SoundEvent::MUSIC_SWITCHED_ON : SoundEvent::MUSIC_SWITCHED_OFF));
    write();
}

void LocalFilePlayerInfo::setAutoThemeOn(bool value) {
    record_.autoThemeOn = value;
    write();
}

void LocalFilePlayerInfo::setSkinIdDispatchingEvent(int value) {
    record_.skinId = value;
    write();
    // Sent last, so listeners that ask for the skin id get the new one. setSkinId makes the same
    // change without telling them.
    send(GameEvent(GameEvent::THEME_CHANGED));
}

void LocalFilePlayerInfo::setSkinId(int value) {
    record_.skinId = value;
    write();
}

void LocalFilePlayerInfo::setTileId(int value) {
    // The old id is taken before it is overwritten because the event carries both. The event is
    // sent even when the two are equal.
    int old = record_.tileId;
    record_.tileId = value;
    write();
    send(PlayerInfoEvent::TileTypeChanged::make({old, value}));
}

void LocalFilePlayerInfo::setSelectedDifficulty(int value) {
    record_.selectedDifficulty = value;
    write();
}

void LocalFilePlayerInfo::setFirstTime(bool value) {
    record_.firstTime = value;
    write();
}

// A missing map and a missing difficulty both read as false, and neither is added by asking.
bool LocalFilePlayerInfo::getNewFirstSeasonLevels(int difficulty) const {
    if (!record_.newFirstSeasonLevels) return false;
    auto it = record_.newFirstSeasonLevels->find(difficulty);
    return it != record_.newFirstSeasonLevels->end() && it->second;
}

void LocalFilePlayerInfo::setNewFirstSeasonLevels(int difficulty, bool value) {
    // Starts from an empty map, so the difficulties not set here read as false.
    if (!record_.newFirstSeasonLevels) record_.newFirstSeasonLevels.emplace();
    (*record_.newFirstSeasonLevels)[difficulty] = value;
    write();
}

void LocalFilePlayerInfo::setTotalMatchesWon(int value) {
    // On devices other than an iPad the stored value is 0 whatever is passed in.
    record_.totalMatchesWon = DeviceInfo::isIpad() ? value : 0;
    write();
}

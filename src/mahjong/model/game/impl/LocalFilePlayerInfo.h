#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/model/game/impl/PlayerInfoStoredData.h"
#include "platform/events/EventDispatcher.h"

namespace testsupport {
struct FreshStores;
}

/// The player's progress kept in one record in the private file "savegame.bin" (raw DEFLATE of
/// the AMF3 record), written whole and atomically after every change. Progress operations read
/// the file again first, so an outside change of the file is seen at once.
///
/// A file that cannot be decoded (or is far larger than any record) is logged and moved aside
/// (kept for inspection): at start-up the player then starts afresh; later on the record in
/// memory, which matches the last good write, is kept and written back at the next change. A
/// file that exists but cannot be read at all (refused permission, a read error, a directory in
/// its place) is never written or moved: the run goes on with the record in memory. Out-of-range
/// values read from a file are clamped.
class LocalFilePlayerInfo : public PlayerInfo {
public:
    static constexpr const char* FILE_NAME = "savegame.bin";

    /// The single store, made on first access.
    static LocalFilePlayerInfo& instance();
    /// Direct construction is refused: use instance().
    LocalFilePlayerInfo();
    ~LocalFilePlayerInfo() override;
    LocalFilePlayerInfo(const LocalFilePlayerInfo&) = delete;
    LocalFilePlayerInfo& operator=(const LocalFilePlayerInfo&) = delete;

    std::shared_ptr<events::EventDispatcher> dispatcher;
    std::shared_ptr<LevelProvider> levelProvider;

    /// Loads or starts the record, brings it up to date, loads the chosen tile set and sets the
    /// lock flags of the provider's levels.
    void postConstruct();

    int getLastUnlockedLevel(int difficulty) override;
    void setLevelUnlocked(int difficulty, int level) override;
    void setLevelScore(int difficulty, int level, int score) override;
    int getLevelScore(int difficulty, int level) override;
    void setLevelStars(int difficulty, int level, int stars) override;
    int getLevelStars(int difficulty, int level) override;
    std::vector<int> getDifficultyStars(int difficulty) override;
    int getDifficultyStarCount(int difficulty) override;
    double getTotalScore(int difficulty) override;

    bool soundOn() const override { return record_.soundOn; }
    void setSoundOn(bool value) override;
    bool musicOn() const override { return record_.musicOn; }
    void setMusicOn(bool value) override;
    bool autoThemeOn() const override { return record_.autoThemeOn; }
    void setAutoThemeOn(bool value) override;
    int skinIdDispatchingEvent() const override { return record_.skinId; }
    void setSkinIdDispatchingEvent(int value) override;
    void setSkinId(int value) override;
    int tileId() const override { return record_.tileId; }
    void setTileId(int value) override;
    int selectedDifficulty() const override { return record_.selectedDifficulty; }
    void setSelectedDifficulty(int value) override;
    bool firstTime() const override { return record_.firstTime; }
    void setFirstTime(bool value) override;
    bool getNewFirstSeasonLevels(int difficulty) const override;
    void setNewFirstSeasonLevels(int difficulty, bool value) override;
    int totalMatchesWon() const override { return record_.totalMatchesWon; }
    void setTotalMatchesWon(int value) override;

    /// The number of levels of a difficulty (0 for an unknown one).
    static int levelCount(int difficulty);

private:
    // Tests open stores of their own besides the single one, as the next start would.
    friend struct testsupport::FreshStores;

    struct Token {};
    explicit LocalFilePlayerInfo(Token);

    /// The record in the file; nullopt when there is none usable (logged; an undecodable file
    /// is moved aside).
    std::optional<PlayerInfoStoredData> readFile();
    /// Replaces the record in memory by the file's, unless a change could not be stored yet.
    void reread();
    void write();
    void lockPush();
    void send(events::Event&& event);
    int openCount(int difficulty) const;
    template <class T>
    void keepBest(std::map<int, std::vector<T>>& byDifficulty, int difficulty, int level, T value);
    template <class T>
    int storedValue(std::map<int, std::vector<T>>& byDifficulty, int difficulty, int level);

    PlayerInfoStoredData record_;
    /// Set while the file lags behind memory because a write failed.
    bool unsaved_ = false;
    /// The file exists but could not be read: it is neither read again nor written this run.
    bool fileUnreadable_ = false;
    bool tilesLoadedSent_ = false;
    /// Guards the tile-atlas callback, which cannot be cancelled, against a destroyed store.
    runtime::Lifetime lifetime_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/SavedGameStoredData.h"

namespace testsupport {
struct FreshStores;
struct MatchState;
}  // namespace testsupport

/// Keeps the interrupted match in the file "savedgame2.bin" of the private storage, so that
/// the next start can resume it. Every change writes the whole record at once, atomically; a
/// missing, truncated or undecodable file, a saved board that does not hold together, or one
/// whose level does not exist or is not the level of its board, is logged and read as no saved
/// match. A file that exists but cannot be read is left untouched: the run keeps its record in
/// memory only.
class LocalFileSavedGame {
public:
    static constexpr const char* FILE_NAME = "savedgame2.bin";

    /// The single store, made on first access.
    static const std::shared_ptr<LocalFileSavedGame>& instance();
    /// Direct construction is refused: use instance().
    LocalFileSavedGame();

    /// Tells which levels exist, so that a saved match of a level that does not can be refused.
    std::shared_ptr<LevelProvider> levelProvider;

    /// Reads the file once everything is wired; without a record it writes a new one.
    void postConstruct();

    /// A usable saved match was read at start-up (and not cleared since).
    bool hasSavedGame() const { return hasSavedGame_; }

    const SavedGameStoredData& info() const { return record_; }

    void updateGameState(GameStatePtr state);
    void setLevelAndDifficulty(int level, int difficulty);
    /// A match that has just started: its state, level and difficulty, with the continuing
    /// flag cleared, in one write, so that the file never holds a board with another level.
    void saveStartedMatch(GameStatePtr state, int level, int difficulty);
    /// The saved match is won (its board is empty) and its result may not be stored yet: the
    /// match controller keeps it on file until it stored the result.
    bool hasWonMatch() const;
    /// Drops the match and resets the combo and the time bar; the freeze fields, the level,
    /// the difficulty and the continuing flag keep their values.
    void clear();
    void updateCombo(bool isFrozen, int countToStartCombo, unsigned currentComboMultiplier);
    void updateFreezeTimeLeft(int timeLeft);
    void unfreeze();
    void updateTime(double current);

    /// A resume of the saved match is under way.
    bool isContinuingGame() const { return record_.continuingSavedGame; }
    void setIsContinuingGame(bool value);

    /// The file content of a record: raw DEFLATE of its AMF3 form.
    static std::vector<std::uint8_t> encode(const SavedGameStoredData& record);

    /// Whether a match read back can be played on: a level, and a board whose grid and lists
    /// agree (every piece in `pieces` sits at its index and in its own cell, every occupied
    /// cell holds that piece, free pieces are pieces of the board, the count on the board is
    /// the even number of pieces) and an undo stack whose pieces fit back into empty places.
    /// `why`, when given, receives the first problem found.
    static bool isUsableGameState(const GameState& state, std::string* why);
    /// Whether the record's level exists and is the one of its match: the level and difficulty
    /// given are those of the match's own level, and the board has that level's tile count.
    static bool isLevelOfMatch(const SavedGameStoredData& record, LevelProvider* levels,
                               std::string* why);

private:
    // Tests open stores of their own besides the single one, as the next start would.
    friend struct testsupport::FreshStores;
    friend struct testsupport::MatchState;

    struct Token {};
    explicit LocalFileSavedGame(Token);

    /// The record in the file; nullopt when there is none or it cannot be read.
    std::optional<SavedGameStoredData> readFile();
    bool write();

    SavedGameStoredData record_;
    bool hasSavedGame_ = false;
    /// The file exists but could not be read: it is neither read again nor written this run.
    bool fileUnreadable_ = false;
};

#pragma once

#include <vector>

/// The player's stored progress and options. Progress operations (open levels, best scores and
/// stars) read the stored record afresh; option getters answer from memory. Every change is
/// stored at once.
class PlayerInfo {
public:
    virtual ~PlayerInfo() = default;

    /// The open-level count of the difficulty, capped at its number of levels.
    virtual int getLastUnlockedLevel(int difficulty) = 0;
    /// Raises the open-level count to `level`; a lower or equal value changes nothing.
    virtual void setLevelUnlocked(int difficulty, int level) = 0;
    /// Keeps the best score of a level (level counts from 1).
    virtual void setLevelScore(int difficulty, int level, int score) = 0;
    virtual int getLevelScore(int difficulty, int level) = 0;
    /// Keeps the best stars of a level (level counts from 1).
    virtual void setLevelStars(int difficulty, int level, int stars) = 0;
    virtual int getLevelStars(int difficulty, int level) = 0;
    /// The stars of every level of the difficulty, 0 where none are stored.
    virtual std::vector<int> getDifficultyStars(int difficulty) = 0;
    virtual int getDifficultyStarCount(int difficulty) = 0;
    /// The sum of the best scores of the difficulty, wrapped to an unsigned 32-bit value.
    virtual double getTotalScore(int difficulty) = 0;

    virtual bool soundOn() const = 0;
    virtual void setSoundOn(bool value) = 0;
    virtual bool musicOn() const = 0;
    /// Also tells the sound player that the music was switched on or off.
    virtual void setMusicOn(bool value) = 0;
    virtual bool autoThemeOn() const = 0;
    virtual void setAutoThemeOn(bool value) = 0;
    /// The background theme; setting it announces the change.
    virtual int skinIdDispatchingEvent() const = 0;
    virtual void setSkinIdDispatchingEvent(int value) = 0;
    /// Sets the background theme without announcing it (after an automatic pick).
    virtual void setSkinId(int value) = 0;
    /// The tile set; setting it announces the old and the new value.
    virtual int tileId() const = 0;
    virtual void setTileId(int value) = 0;
    virtual int selectedDifficulty() const = 0;
    virtual void setSelectedDifficulty(int value) = 0;
    virtual bool firstTime() const = 0;
    virtual void setFirstTime(bool value) = 0;
    virtual bool getNewFirstSeasonLevels(int difficulty) const = 0;
    virtual void setNewFirstSeasonLevels(int difficulty, bool value) = 0;
    virtual int totalMatchesWon() const = 0;
    /// Counted on iPads only: elsewhere the stored value is always 0.
    virtual void setTotalMatchesWon(int value) = 0;
};

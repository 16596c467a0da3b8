#pragma once

#include <memory>
#include <string>

#include "mahjong/model/game/LevelProvider.h"

/// The levels packaged with the app. Every record is decoded once, at the first access, and
/// kept without its map; a match gets a fresh copy decoded again with its map.
class EmbeddedLevelProvider : public LevelProvider {
public:
    static constexpr int EASY_COUNT = 60;
    static constexpr int MEDIUM_COUNT = 165;
    static constexpr int HARD_COUNT = 165;

    /// The single provider, created and loaded on first access.
    static EmbeddedLevelProvider& instance();

    /// Direct construction is refused: use instance().
    EmbeddedLevelProvider();

    std::shared_ptr<LevelList> getLevels(unsigned difficulty) override;
    MahjongLevelPtr getLevel(unsigned difficulty, unsigned level) override;

    /// The asset name of a level: "LevelEasy" + n, "LevelMedium" + n or "LevelHard" + n.
    static std::string assetName(int difficulty, int level);
    /// Decodes one packaged record; a missing or undecodable asset is a packaging error and
    /// throws std::runtime_error naming the asset.
    static MahjongLevelPtr decodeAsset(const std::string& name);

private:
    struct Token {};
    explicit EmbeddedLevelProvider(Token);
    void load();

    std::shared_ptr<LevelList> easyLevels_ = std::make_shared<LevelList>();
    std::shared_ptr<LevelList> mediumLevels_ = std::make_shared<LevelList>();
    std::shared_ptr<LevelList> hardLevels_ = std::make_shared<LevelList>();
};

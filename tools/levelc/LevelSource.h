#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "mahjong/model/game/MahjongLevel.h"

/// One level as written in assets/levels: its asset name, its human name, its face count and
/// its layers drawn as character grids of half-tile cells, a tile being a 2x2 block of '#'.
struct LevelSource {
    std::string file;
    int line = 0;
    std::string asset;
    std::string name;
    int unique = 0;
    std::vector<std::vector<std::string>> layers;

    /// The level record: map[layer][row][column] is 1 at the top-left cell of each tile.
    MahjongLevel toLevel() const;
};

class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads every level of a file; a malformed one raises LevelFormatError with file and line.
std::vector<LevelSource> parseLevelFile(const std::string& path);
std::vector<LevelSource> parseLevelText(const std::string& text, const std::string& file);

/// A top view of the level: each cell shows how many tiles are stacked there (1-9), '.' for none.
std::string previewLevel(const MahjongLevel& level);
/// Every layer on its own, tiles drawn as 2x2 blocks.
std::string previewLayers(const MahjongLevel& level);

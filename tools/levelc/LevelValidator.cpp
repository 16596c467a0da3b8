/*
 * Judges finished level records and reports faults as a list of messages, empty when nothing is
 * wrong, instead of throwing. check looks at one level: its counts, footprint, overlaps, support
 * from below and opening moves. checkSet compares whole lists, using layoutKey to recognise a
 * layout that was moved or mirrored. Both work from the flat tile list that tilesOf extracts,
 * while freeAtStart builds real pieces and lets MahjongUtils apply the game's own rule.
 */
#include "LevelValidator.h"

#include <algorithm>
#include <map>
#include <memory>

#include "mahjong/MahjongUtils.h"

namespace {

// The position is the tile's top-left cell; the tile also covers the next row and column.
struct TileAt {
    int layer, row, column;
};

// Lists tiles by layer, then row, then column. Their index in this list is the number coverage
// writes into the cells.
std::vector<TileAt> tilesOf(const MahjongLevel::Map& map) {
    std::vector<TileAt> tiles;
    for (std::size_t l = 0; l < map.size(); ++l) {
        for (std::size_t r = 0; r < map[l].size(); ++r) {
            for (std::size_t c = 0; c < map[l][r].size(); ++c) {
                if (map[l][r][c] == 1) {
                    tiles.push_back(
                        {static_cast<int>(l), static_cast<int>(r), static_cast<int>(c)});
                }
            }
        }
    }
    return tiles;
}

/// Which tile of a layer covers each cell (-1 for none); overlaps are reported.
std::vector<std::vector<std::vector<int>>> coverage(const MahjongLevel::Map& map,
                                                    const std::vector<TileAt>& tiles, int rows,
                                                    int columns,
                                                    std::vector<std::string>& problems) {
    // rows and columns must be the footprint over all layers, so that row + 1 and column + 1 of
    // any tile stay inside. Equal sizes per layer also let check look up a cell in the layer below
    // with the same indexes.
    std::vector<std::vector<std::vector<int>>> owner(
        map.size(), std::vector<std::vector<int>>(rows + 1, std::vector<int>(columns + 1, -1)));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& t = tiles[i];
        for (int dr = 0; dr < 2; ++dr) {
            for (int dc = 0; dc < 2; ++dc) {
                int& cell = owner[t.layer][t.row + dr][t.column + dc];
                // Reported per shared cell, so two tiles one column apart in the same row give two
                // messages. The later tile takes the cell over.
                if (cell != -1) {
                    problems.push_back("layer " + std::to_string(t.layer) + ": tiles at (" +
                                       std::to_string(t.column) + ", " + std::to_string(t.row) +
                                       ") and another overlap");
                }
                cell = static_cast<int>(i);
            }
        }
    }
    return owner;
}

}  // namespace

// Sets up the full board as the game would see it. New pieces are made on each call, so nothing
// carries over from an earlier one.
int LevelValidator::freeAtStart(const MahjongLevel& level) {
    PieceGrid grid(level.map.size());
    PieceList pieces;
    for (std::size_t l = 0; l < level.map.size(); ++l) {
        grid[l].resize(level.map[l].size());
        for (std::size_t r = 0; r < level.map[l].size(); ++r) {
            grid[l][r].resize(level.map[l][r].size());
            for (std::size_t c = 0; c < level.map[l][r].size(); ++c) {
                if (level.map[l][r][c] != 1) continue;
                auto p = std::make_shared<MahjongPiece>();
                p->layer = static_cast<int>(l);
                p->indexY = static_cast<int>(r);
                p->indexX = static_cast<int>(c);
                // The same piece goes into the grid, where neighbours are found by position, and
                // into the list.
                grid[l][r][c] = p;
                pieces.push_back(p);
            }
        }
    }
    return static_cast<int>(MahjongUtils::setRemovablePieces(grid, pieces).size());
}

// Carries on after a problem, so one run shows all that is wrong with a level.
std::vector<std::string> LevelValidator::check(const MahjongLevel& level) {
    std::vector<std::string> problems;
    auto tiles = tilesOf(level.map);
    int count = static_cast<int>(tiles.size());
    if (count == 0) problems.push_back("no tiles");
    if (count % 2 != 0) problems.push_back("odd number of tiles: " + std::to_string(count));
    if (level.totalTiles != count) {
        problems.push_back("totalTiles " + std::to_string(level.totalTiles) +
                           " but the map holds " + std::to_string(count));
    }
    if (level.uniqueTiles < 1 || level.uniqueTiles > kFaceCount) {
        problems.push_back("uniqueTiles " + std::to_string(level.uniqueTiles) + " outside 1.." +
                           std::to_string(kFaceCount));
    }
    int rows = 0;
    int columns = 0;
    for (const auto& t : tiles) {
        // The + 2 turns a corner index into an extent: a corner in column 28 gives 30, just within
        // kMaxColumns, and column 29 gives 31. Empty columns on the left count, since the extent
        // is measured from index 0.
        rows = std::max(rows, t.row + 2);
        columns = std::max(columns, t.column + 2);
    }
    if (columns > kMaxColumns || rows > kMaxRows) {
        problems.push_back("footprint " + std::to_string(columns) + "x" + std::to_string(rows) +
                           " beyond " + std::to_string(kMaxColumns) + "x" +
                           std::to_string(kMaxRows));
    }
    auto owner = coverage(level.map, tiles, rows, columns, problems);
    for (const auto& t : tiles) {
        // The bottom layer needs no support.
        if (t.layer == 0) continue;
        for (int dr = 0; dr < 2; ++dr) {
            for (int dc = 0; dc < 2; ++dc) {
                // Different tiles may share the support: a tile at column 1 can rest on tiles at
                // columns 0 and 2 below.
                if (owner[t.layer - 1][t.row + dr][t.column + dc] == -1) {
                    problems.push_back("layer " + std::to_string(t.layer) + ": tile at (" +
                                       std::to_string(t.column) + ", " + std::to_string(t.row) +
                                       ") is not wholly on tiles of the layer below");
                    // Ends both loops, so a tile with several unsupported cells is reported once.
                    dr = dc = 2;
                }
            }
        }
    }
    // An empty board was already reported above and is left out here.
    if (count > 0 && freeAtStart(level) < kMinFreeAtStart) {
        problems.push_back("only " + std::to_string(freeAtStart(level)) +
                           " free tiles at the start");
    }
    return problems;
}

// Describes each tile by layer, row and column relative to the layout's own edges, so a shift
// within the grid leaves the key unchanged. Corners in columns 3, 5 and 9 become 0, 2 and 6, or 6,
// 4 and 0 when mirrored. Comparing corners is enough because all tiles are equally wide.
std::string LevelValidator::layoutKey(const MahjongLevel::Map& map, bool mirrored) {
    auto tiles = tilesOf(map);
    if (tiles.empty()) return {};
    int minRow = tiles[0].row, minColumn = tiles[0].column, maxColumn = tiles[0].column;
    for (const auto& t : tiles) {
        minRow = std::min(minRow, t.row);
        minColumn = std::min(minColumn, t.column);
        maxColumn = std::max(maxColumn, t.column);
    }
    std::vector<std::string> parts;
    for (const auto& t : tiles) {
        int column = mirrored ? maxColumn - t.column : t.column - minColumn;
        parts.push_back(std::to_string(t.layer) + ":" + std::to_string(t.row - minRow) + ":" +
                        std::to_string(column));
    }
    // Mirroring changes the order in which tiles are met, so the parts are sorted to make equal
    // layouts give equal text. Text order is fine, as it only has to be consistent.
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (const auto& p : parts) key += p + ";";
    return key;
}

std::vector<std::string> LevelValidator::checkSet(const std::vector<MahjongLevel>& easy,
                                                  const std::vector<MahjongLevel>& medium,
                                                  const std::vector<MahjongLevel>& hard) {
    std::vector<std::string> problems;
    auto expectCount = [&](const char* label, const std::vector<MahjongLevel>& list, int n) {
        if (static_cast<int>(list.size()) != n) {
            problems.push_back(std::string(label) + ": " + std::to_string(list.size()) +
                               " levels, expected " + std::to_string(n));
        }
    };
    expectCount("easy", easy, kEasyCount);
    expectCount("medium", medium, kMediumCount);
    expectCount("hard", hard, kHardCount);
    // Maps a layout key to the name of the first level that used it.
    std::map<std::string, std::string> seen;
    for (const auto* list : {&easy, &medium, &hard}) {
        for (const auto& level : *list) {
            std::string label = level.name.empty() ? "?" : level.name;
            // Looks up both forms before the level's own key is stored, otherwise a symmetric
            // level would match itself. The break keeps a symmetric repeat from being reported
            // twice.
            for (bool mirrored : {false, true}) {
                auto it = seen.find(layoutKey(level.map, mirrored));
                if (it != seen.end()) {
                    problems.push_back("'" + label + "' repeats the layout of '" + it->second +
                                       "'" + (mirrored ? " as a mirror image" : ""));
                    break;
                }
            }
            // Storing the plain key suffices, because the mirrored lookup finds a mirror pair from
            // either side. emplace keeps the first name when the key exists.
            seen.emplace(layoutKey(level.map), label);
        }
    }
    return problems;
}

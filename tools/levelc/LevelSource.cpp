/*
 * Turns the text form of levels into MahjongLevel records and draws such records back as text.
 * parseLevelFile reads a whole file and passes it to parseLevelText, which walks the lines while a
 * pointer tracks the level that is still open. At 'end' that level is converted once through
 * toLevel as a test, and callers convert it again when they want the record. toLevel has
 * claimTiles reduce each layer's drawing to tile corners, the form both previews expand again into
 * 2x2 blocks. Format errors surface as LevelFormatError and end the parse, so no partial list is
 * returned.
 */
#include "LevelSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Carriage returns are stripped too, so a file with CRLF line ends parses like one with plain
// newlines. A blank string gives an empty one.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

[[noreturn]] void fail(const std::string& file, int line, const std::string& message) {
    throw LevelFormatError(file + ":" + std::to_string(line) + ": " + message);
}

/// Claims the tiles of one layer: the first unclaimed '#' in reading order must be the top-left
/// corner of a 2x2 block of unclaimed '#'.
std::vector<std::vector<int>> claimTiles(const std::vector<std::string>& rows, std::size_t width,
                                         const std::string& file, int line, std::size_t layer) {
    std::vector<std::vector<int>> cells(rows.size(), std::vector<int>(width, 0));
    std::vector<std::vector<bool>> claimed(rows.size(), std::vector<bool>(width, false));
    // Positions beyond the last row or beyond a short row read as empty, so callers may probe r +
    // 1 and c + 1 and rows may differ in length.
    auto isTileCell = [&](std::size_t r, std::size_t c) {
        return r < rows.size() && c < rows[r].size() && rows[r][c] == '#';
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < width; ++c) {
            if (!isTileCell(r, c) || claimed[r][c]) continue;
            // The isTileCell tests come first and short-circuit, which keeps the claimed lookups
            // inside the grid. For two rows of "###", the corner at column 0 claims columns 0 and
            // 1, then the '#' at column 2 has no right neighbour and the layer is rejected.
            bool whole = isTileCell(r, c + 1) && isTileCell(r + 1, c) && isTileCell(r + 1, c + 1) &&
                         !claimed[r][c + 1] && !claimed[r + 1][c] && !claimed[r + 1][c + 1];
            if (!whole) {
                fail(file, line,
                     "layer " + std::to_string(layer) + ": the '#' at row " + std::to_string(r) +
                         ", column " + std::to_string(c) +
                         " is not the corner of a whole 2x2 tile");
            }
            // All four cells are claimed so the scan skips the other three, while cells marks just
            // the corner. One tile is therefore a single 1 in the map.
            claimed[r][c] = claimed[r][c + 1] = claimed[r + 1][c] = claimed[r + 1][c + 1] = true;
            cells[r][c] = 1;
        }
    }
    return cells;
}

}  // namespace

// The path doubles as the label that error messages and LevelSource::file carry.
std::vector<LevelSource> parseLevelFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw LevelFormatError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parseLevelText(text.str(), path);
}

std::vector<LevelSource> parseLevelText(const std::string& text, const std::string& file) {
    std::vector<LevelSource> levels;
    std::istringstream in(text);
    std::string raw;
    // Counts blank and comment lines as well, so messages match the line numbers an editor shows.
    int lineNo = 0;
    // Points into levels, which may reallocate when it grows. That is harmless because a level is
    // added only while this is null, and the pointer is taken afresh straight after.
    LevelSource* current = nullptr;
    bool inLayer = false;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty()) continue;
        bool gridRow = line.find_first_not_of("#.") == std::string::npos;
        // Must run before the comment test, since a row such as "##.." also starts with '#'. Rows
        // arrive trimmed, so indentation does not shift tiles and empty cells on the left have to
        // be written as dots. Blank lines were skipped earlier, so an empty row needs at least one
        // '.'.
        if (inLayer && gridRow) {
            current->layers.back().push_back(line);
            continue;
        }
        if (line[0] == '#') continue;  // a comment
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        // Everything after the keyword is kept as one value, so names may contain spaces.
        std::string rest = trim(line.substr(keyword.size()));
        if (keyword == "level") {
            if (current) fail(file, lineNo, "level " + current->asset + " has no 'end'");
            levels.emplace_back();
            current = &levels.back();
            current->file = file;
            current->line = lineNo;
            current->asset = rest;
            inLayer = false;
            if (rest.empty()) fail(file, lineNo, "'level' needs an asset name");
        } else if (!current) {
            fail(file, lineNo, "'" + keyword + "' outside a level");
        } else if (keyword == "name") {
            current->name = rest;
        } else if (keyword == "unique") {
            // stoi stops at the first character that is not a digit: "12x" gives 12 with used at 2
            // against a size of 3, and is refused. Empty and overflowing values make stoi throw
            // and end in the same message.
            try {
                std::size_t used = 0;
                current->unique = std::stoi(rest, &used);
                if (used != rest.size()) throw std::invalid_argument(rest);
            } catch (const std::exception&) {
                fail(file, lineNo, "'unique' needs a number");
            }
        } else if (keyword == "layer") {
            // Layers must be numbered 0, 1, 2 in file order. The comparison is on text, so "01" is
            // refused where 1 is expected.
            if (rest != std::to_string(current->layers.size())) {
                fail(file, lineNo, "expected layer " + std::to_string(current->layers.size()));
            }
            current->layers.emplace_back();
            inLayer = true;
        } else if (keyword == "end") {
            // The fields may come in any order within a level, so completeness can be judged only
            // here. Zero is the default of unique, which is why a written "unique 0" is also
            // reported as missing.
            if (current->layers.empty()) fail(file, lineNo, current->asset + " has no layer");
            if (current->name.empty()) fail(file, lineNo, current->asset + " has no name");
            if (current->unique == 0) fail(file, lineNo, current->asset + " has no 'unique'");
            // The result is dropped. Errors raised here carry the line of the 'level' keyword, not
            // that of the faulty row.
            current->toLevel();  // raises for malformed tiles
            current = nullptr;
            inLayer = false;
        } else {
            fail(file, lineNo, "unknown keyword '" + keyword + "'");
        }
    }
    if (current) fail(file, lineNo, "level " + current->asset + " has no 'end'");
    return levels;
}

// Sizes come from the longest row and the tallest layer, so all layers share one grid and a cell
// has the same indexes in each.
MahjongLevel LevelSource::toLevel() const {
    std::size_t width = 0;
    std::size_t height = 0;
    for (const auto& rows : layers) {
        height = std::max(height, rows.size());
        for (const auto& row : rows) width = std::max(width, row.size());
    }
    MahjongLevel level;
    level.name = name;
    level.uniqueTiles = unique;
    level.width = static_cast<int>(width);
    level.height = static_cast<int>(height);
    level.layers = static_cast<int>(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        std::vector<std::string> rows = layers[l];
        // Missing rows become empty strings, which claimTiles reads as cells without tiles.
        rows.resize(height);
        auto cells = claimTiles(rows, width, file, line, l);
        for (const auto& row : cells) {
            level.totalTiles += static_cast<int>(std::count(row.begin(), row.end(), 1));
        }
        level.map.push_back(std::move(cells));
    }
    return level;
}

namespace {

/// For every cell, the tiles covering it, bottom first.
std::vector<std::vector<int>> stackHeights(const MahjongLevel& level) {
    // Holds a count per cell. The grid is one row and one column larger than the map because a
    // corner in the last column also covers the next one: 4 map columns give 5 here.
    std::size_t rows = 0;
    std::size_t columns = 0;
    for (const auto& layer : level.map) {
        rows = std::max(rows, layer.size() + 1);
        for (const auto& row : layer) columns = std::max(columns, row.size() + 1);
    }
    std::vector<std::vector<int>> height(rows, std::vector<int>(columns, 0));
    for (const auto& layer : level.map) {
        for (std::size_t r = 0; r < layer.size(); ++r) {
            for (std::size_t c = 0; c < layer[r].size(); ++c) {
                if (layer[r][c] != 1) continue;
                for (std::size_t dr = 0; dr < 2; ++dr) {
                    for (std::size_t dc = 0; dc < 2; ++dc) ++height[r + dr][c + dc];
                }
            }
        }
    }
    return height;
}

}  // namespace

// Stacks higher than nine show as '9', so a cell stays one character wide.
std::string previewLevel(const MahjongLevel& level) {
    std::string out;
    for (const auto& row : stackHeights(level)) {
        std::string line;
        for (int h : row) line += h == 0 ? '.' : static_cast<char>('0' + std::min(h, 9));
        // Cuts the dots at the right end: "..12.." becomes "..12", and a row of dots becomes
        // empty.
        line.erase(
            line.find_last_not_of('.') == std::string::npos ? 0 : line.find_last_not_of('.') + 1);
        out += line + "\n";
    }
    while (out.size() >= 2 && out[out.size() - 2] == '\n') out.pop_back();
    // Empty rows at the bottom have been dropped by now, while those at the top or between tiles
    // remain as blank lines.
    return out;
}

// Writes the same "layer N" blocks that parseLevelText reads. Empty rows between tiles stay as
// dots, since the parser would skip blank lines.
std::string previewLayers(const MahjongLevel& level) {
    std::string out;
    for (std::size_t l = 0; l < level.map.size(); ++l) {
        const auto& layer = level.map[l];
        std::size_t rows = layer.size() + 1;
        std::size_t columns = 0;
        for (const auto& row : layer) columns = std::max(columns, row.size() + 1);
        std::vector<std::string> grid(rows, std::string(columns, '.'));
        for (std::size_t r = 0; r < layer.size(); ++r) {
            for (std::size_t c = 0; c < layer[r].size(); ++c) {
                if (layer[r][c] != 1) continue;
                grid[r][c] = grid[r][c + 1] = grid[r + 1][c] = grid[r + 1][c + 1] = '#';
            }
        }
        out += "layer " + std::to_string(l) + "\n";
        // The grids are one cell larger than the map, for the tiles' far halves.
        while (!grid.empty() && grid.back().find('#') == std::string::npos) grid.pop_back();
        for (auto& g : grid) {
            // Removes the one extra column and leaves other trailing dots, so rows keep the width
            // of the map.
            if (!g.empty() && g.back() == '.') g.pop_back();
            out += g + "\n";
        }
    }
    return out;
}

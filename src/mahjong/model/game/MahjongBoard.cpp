/*
 * Builds the pieces of a board from a level map and deals faces to them by playing the match in
 * advance on clones. Pairs of free pieces are taken off the clone and both get the same face, so a
 * deal that runs through this way can be solved by repeating those removals. The in-game shuffle
 * deals again to the pieces left, after moving a piece if only one is free. Deals are passed on in
 * a table indexed by piece id, so ids must match positions in the piece list.
 */
#include "mahjong/model/game/MahjongBoard.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "mobile/util/Cloner.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Random.h"

namespace {

std::size_t drawIndex(std::size_t n) {
    return runtime::Random::index(n);
}

int takeLastFace(std::vector<int>& faces) {
    // The list holds one face per pair; a board whose piece count disagrees with its
    // piecesOnBoard could ask for more, and then gets face 0 rather than undefined behaviour.
    if (faces.empty()) return 0;
    int face = faces.back();
    faces.pop_back();
    return face;
}

}  // namespace

void MahjongBoard::setLevelAndGenerateBoard(MahjongLevelPtr level) {
    level_ = std::move(level);
    generateBoard();
    shuffle(false);
}

// Ids are handed out in the order of layers, rows and columns, which makes each id the piece's
// index in the list. The grid takes the shape of the map, with null wherever the map does not hold
// 1.
void MahjongBoard::generateBoard() {
    totalPieces = 0;
    pieces.clear();
    removablePieces.clear();
    piecesLayerMap.clear();
    const auto& map = level_->map;
    piecesLayerMap.resize(map.size());
    for (std::size_t l = 0; l < map.size(); ++l) {
        piecesLayerMap[l].resize(map[l].size());
        for (std::size_t r = 0; r < map[l].size(); ++r) {
            piecesLayerMap[l][r].resize(map[l][r].size());
            for (std::size_t c = 0; c < map[l][r].size(); ++c) {
                if (map[l][r][c] != 1) continue;
                auto piece = std::make_shared<MahjongPiece>();
                piece->id = static_cast<int>(totalPieces);
                piece->indexX = static_cast<int>(c);
                piece->indexY = static_cast<int>(r);
                piece->layer = static_cast<int>(l);
                pieces.push_back(piece);
                piecesLayerMap[l][r][c] = piece;
                ++totalPieces;
            }
        }
    }
    // Faces are dealt to pairs, so an odd count would leave one piece without a partner.
    if (totalPieces % 2 != 0) throw std::runtime_error("Invalid level map - odd number of pieces");
    piecesOnBoard = totalPieces;
    removablePieces = MahjongUtils::setRemovablePieces(piecesLayerMap, pieces);
}

void MahjongBoard::placeInGrid(const MahjongPiecePtr& piece) {
    auto layer = static_cast<std::size_t>(piece->layer);
    // Keep the grid rectangular and large enough for the whole tile (two rows, two columns).
    std::size_t rows = std::max<std::size_t>(static_cast<std::size_t>(piece->indexY) + 2,
                                             piecesLayerMap.empty() ? 0 : piecesLayerMap[0].size());
    // A piece at column 4 also covers column 5, so the grid needs at least 6 columns.
    std::size_t columns = static_cast<std::size_t>(piece->indexX) + 2;
    if (piecesLayerMap.size() <= layer) piecesLayerMap.resize(layer + 1);
    for (auto& l : piecesLayerMap) {
        rows = std::max(rows, l.size());
        for (auto& row : l) columns = std::max(columns, row.size());
    }
    for (auto& l : piecesLayerMap) {
        if (l.size() < rows) l.resize(rows);
        for (auto& row : l) {
            if (row.size() < columns) row.resize(columns);
        }
    }
    piecesLayerMap[layer][static_cast<std::size_t>(piece->indexY)]
                  [static_cast<std::size_t>(piece->indexX)] = piece;
}

// Returns (column, row) just past the layout on both axes, counting the pieces of all layers. With
// the last piece positions at column 6 and row 4 it gives (8, 6), since those tiles reach to
// column 7 and row 5. Starting from -2 makes an empty grid give (0, 0).
std::pair<int, int> MahjongBoard::findFreePlace() const {
    int maxRow = -2;
    int maxColumn = -2;
    for (const auto& layer : piecesLayerMap) {
        for (std::size_t r = 0; r < layer.size(); ++r) {
            for (std::size_t c = 0; c < layer[r].size(); ++c) {
                if (!layer[r][c]) continue;
                maxRow = std::max(maxRow, static_cast<int>(r));
                maxColumn = std::max(maxColumn, static_cast<int>(c));
            }
        }
    }
    return {maxColumn + 2, maxRow + 2};
}

void MahjongBoard::shuffle(bool inGame) {
    std::optional<std::vector<int>> values;
    if (inGame) {
        std::vector<int> distinct;
        PieceList compacted;
        for (const auto& p : pieces) {
            if (!p) continue;
            if (std::find(distinct.begin(), distinct.end(), p->value) == distinct.end()) {
                distinct.push_back(p->value);
            }
            // Closes the gaps left by removed pieces: ids 0, 3, 5, 7 become 0, 1, 2, 3. The deal
            // table has one row per list entry, so the old ids could point beyond its end.
            p->id = static_cast<int>(compacted.size());
            compacted.push_back(p);
        }
        pieces = std::move(compacted);
        values = std::move(distinct);
    }

    // Finds the cell from the piece's current position, so it must run before the coordinates
    // change.
    auto emptyCell = [this](const MahjongPiece& p) {
        piecesLayerMap[p.layer][p.indexY][p.indexX] = nullptr;
    };
    if (removablePieces.size() == 1 && pieces.size() == 2 && pieces[0] && pieces[1] &&
        pieces[0]->layer != pieces[1]->layer) {
        MahjongPiecePtr first = pieces[0];
        MahjongPiecePtr second = pieces[1];
        emptyCell(*first);
        emptyCell(*second);
        // Moves by one tile width, to the left only where the column stays positive: column 3 goes
        // to 1, column 2 goes to 4.
        first->indexX += first->indexX > 2 ? -2 : 2;
        first->layer = 0;
        second->layer = 0;
        placeInGrid(first);
        placeInGrid(second);
        removablePieces = MahjongUtils::setRemovablePieces(piecesLayerMap, pieces);
    } else if (removablePieces.size() == 1) {
        MahjongPiecePtr lone = removablePieces[0];
        emptyCell(*lone);
        // The lone piece has already left its cell, so its old position does not count in the
        // search.
        auto [column, row] = findFreePlace();
        lone->layer = 0;
        lone->indexX = column;
        lone->indexY = row;
        placeInGrid(lone);
        // The deal starts from this list, so it has to reflect the move first.
        removablePieces = MahjongUtils::setRemovablePieces(piecesLayerMap, pieces);
    }

    setPiecesValues(makeBoardPlayable(values));
    removablePieces = MahjongUtils::setRemovablePieces(piecesLayerMap, pieces);
}

// Yields one face per pair, going round the source faces as evenly as possible: 10 pieces and
// faces 0, 1, 2 give 0, 1, 2, 0, 1 before shuffling. The count comes from piecesOnBoard, which
// must therefore be up to date before a shuffle.
std::vector<int> MahjongBoard::generatePieceValues(
    const std::optional<std::vector<int>>& values) const {
    std::vector<int> source;
    if (values) {
        source = *values;
    } else {
        int unique = level_ ? level_->uniqueTiles : 0;
        for (int face = 0; face < unique; ++face) source.push_back(face);
    }
    // Without any face to repeat the walk below would never end.
    if (source.empty()) source.push_back(0);
    std::vector<int> faces;
    while (2 * faces.size() < piecesOnBoard) {
        for (int face : source) {
            faces.push_back(face);
            if (2 * faces.size() >= piecesOnBoard) break;
        }
    }
    MahjongUtils::shuffleArray(faces);
    return faces;
}

// Matches by id instead of pointer, because the grid and the list are cloned in separate calls.
// The slot is emptied and not erased, so the list keeps its length and the caller counts the
// remaining pieces itself.
void MahjongBoard::removePiece(PieceGrid& grid, PieceList& list, const MahjongPiece& piece) {
    auto& cell = grid[piece.layer][piece.indexY][piece.indexX];
    cell = nullptr;
    for (auto& entry : list) {
        if (entry && entry->id == piece.id) {
            entry = nullptr;
            break;
        }
    }
}

MahjongBoard::DealTable MahjongBoard::makeBoardPlayable(
    const std::optional<std::vector<int>>& values) {
    const bool inGame = values.has_value();
    for (int attempt = 1;; ++attempt) {
        lastDealAttempts_ = attempt;
        // Each attempt draws new faces and new clones, so nothing of an abandoned attempt carries
        // over.
        std::vector<int> faces = generatePieceValues(values);
        DealTable table(pieces.size(), {0, 0});
        int order = 0;
        PieceGrid grid = Cloner::cloneObject(piecesLayerMap);
        PieceList list = Cloner::cloneObject(pieces);
        PieceList free = Cloner::cloneObject(removablePieces);
        std::size_t remaining = list.size();
        bool restart = false;

        auto give = [&](const MahjongPiece& piece, int face) {
            // The order rises by one per piece, so the first pair gets 0 and 1, the second 2 and
            // 3.
            table[static_cast<std::size_t>(piece.id)] = {face, order++};
        };

        while (remaining > 0) {
            if (free.size() < 2) {
                // Only a first deal starts over; an in-game shuffle goes straight to the random
                // rest. Pieces dealt there still share faces in pairs, but the removal order no
                // longer proves that the board can be solved.
                if (!inGame && attempt < kMaxDealAttempts) {
                    restart = true;
                    break;
                }
                if (!inGame) {
                    runtime::Console::log("MahjongBoard",
                                          "no solvable deal after " + std::to_string(attempt) +
                                              " attempts; the rest is dealt at random");
                }
                // Deal all the rest at random, ignoring freedom.
                while (remaining > 0) {
                    PieceList candidates;
                    for (const auto& p : list) {
                        if (p) candidates.push_back(p);
                    }
                    if (candidates.size() < 2) {
                        // An odd piece count cannot occur on a board; stop rather than spin.
                        for (const auto& p : candidates) give(*p, takeLastFace(faces));
                        remaining = 0;
                        break;
                    }
                    int face = takeLastFace(faces);
                    std::size_t i = drawIndex(candidates.size());
                    std::size_t j = drawIndex(candidates.size());
                    while (j == i) j = drawIndex(candidates.size());
                    MahjongPiecePtr a = candidates[i];
                    MahjongPiecePtr b = candidates[j];
                    give(*a, face);
                    give(*b, face);
                    remaining -= 2;
                    removePiece(grid, list, *a);
                    removePiece(grid, list, *b);
                }
                break;
            }
            // At least two pieces are free at this point, so redrawing the second index can end.
            std::size_t i = drawIndex(free.size());
            std::size_t j = drawIndex(free.size());
            while (j == i) j = drawIndex(free.size());
            int face = takeLastFace(faces);
            MahjongPiecePtr a = free[i];
            MahjongPiecePtr b = free[j];
            give(*a, face);
            give(*b, face);
            remaining -= 2;
            removePiece(grid, list, *a);
            removePiece(grid, list, *b);
            // Taking a pair away can free its neighbours, so the next pair is drawn from a new
            // list.
            free = MahjongUtils::setRemovablePieces(grid, list);
        }
        if (!restart) return table;
    }
}

// Copies the result from the simulated deal to the real pieces, row i to the piece with id i.
void MahjongBoard::setPiecesValues(const DealTable& table) {
    for (std::size_t i = 0; i < pieces.size() && i < table.size(); ++i) {
        if (!pieces[i]) continue;
        pieces[i]->value = table[i].first;
        pieces[i]->addedToBoardAt = table[i].second;
    }
}

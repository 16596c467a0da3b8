// Encode and decode of a record graph the size of a full board: 144 shared tiles referenced
// from a layered grid, a by-id list and a free list, as the saved match stores them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/codec/AmfTyped.h"
#include "platform/codec/Deflate.h"

namespace {

// Measures the codec on a synthetic board: encoding alone, decoding alone, and a round trip with
// compression in between. makeBoard puts the same shared_ptr tiles in the grid and in the lists,
// so the codec meets a tile again after its first appearance. Each benchmark registers both
// aliases before its loop, which keeps registration out of the timing and lets it run alone under
// a name filter.
struct BenchPiece {
    static constexpr const char* kAmfAlias = "bench::BenchPiece";
    int value = 0, layer = 0, indexX = 0, indexY = 0, id = 0, addedToBoardAt = 0;
    template <class V>
    void amfFields(V& v) {
        v("value", value);
        v("layer", layer);
        v("indexX", indexX);
        v("indexY", indexY);
        v("id", id);
        v("addedToBoardAt", addedToBoardAt);
    }
};
using PiecePtr = std::shared_ptr<BenchPiece>;

struct BenchBoard {
    static constexpr const char* kAmfAlias = "bench::BenchBoard";
    unsigned totalPieces = 0, piecesOnBoard = 0;
    std::vector<std::vector<std::vector<PiecePtr>>> piecesLayerMap;
    std::vector<PiecePtr> pieces, removablePieces;
    template <class V>
    void amfFields(V& v) {
        v("totalPieces", totalPieces);
        v("piecesOnBoard", piecesOnBoard);
        v("piecesLayerMap", piecesLayerMap);
        // Both flat lists ask for ListKind::Vector while the grid keeps the default kind, so one
        // board exercises the two settings.
        v("pieces", pieces, amf::ListKind::Vector);
        v("removablePieces", removablePieces, amf::ListKind::Vector);
    }
};

// Layer 0 takes 8 rows of 15 tiles (ids 0 to 119), layer 1 takes the other 24 as rows of 14 and
// 10, and layers 2 to 4 stay null.
BenchBoard makeBoard() {
    BenchBoard board;
    const int layers = 5, rows = 16, cols = 30;
    board.piecesLayerMap.assign(
        layers, std::vector<std::vector<PiecePtr>>(rows, std::vector<PiecePtr>(cols)));
    int id = 0;
    for (int l = 0; l < layers && id < 144; ++l) {
        for (int y = l; y + 1 < rows - l && id < 144; y += 2) {
            for (int x = l; x + 1 < cols - l && id < 144; x += 2) {
                auto p = std::make_shared<BenchPiece>();
                p->id = id++;
                p->layer = l;
                p->indexX = x;
                p->indexY = y;
                // Four consecutive ids share a value: 0 to 3 give 0, and 140 to 143 give 35.
                p->value = p->id / 4;
                p->addedToBoardAt = 143 - p->id;
                board.piecesLayerMap[l][y][x] = p;
                board.pieces.push_back(p);
                if (p->id % 5 == 0) board.removablePieces.push_back(p);
            }
        }
    }
    // A fixed number, true only while the grid has room for 144 tiles; a smaller grid ends the
    // loops earlier.
    board.totalPieces = board.piecesOnBoard = 144;
    return board;
}

void BM_EncodeBoard(benchmark::State& state) {
    amf::ClassRegistry::instance().registerClass<BenchPiece>();
    amf::ClassRegistry::instance().registerClass<BenchBoard>();
    BenchBoard board = makeBoard();
    for (auto _ : state) {
        auto bytes = amf::toBytes(board);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodeBoard);

void BM_DecodeBoard(benchmark::State& state) {
    amf::ClassRegistry::instance().registerClass<BenchPiece>();
    amf::ClassRegistry::instance().registerClass<BenchBoard>();
    auto bytes = amf::toBytes(makeBoard());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state) {
        // The decoded board dies at the end of each pass, so freeing its tiles is timed too.
        auto board = amf::fromBytes<BenchBoard>(bytes);
        benchmark::DoNotOptimize(board.pieces.data());
    }
}
BENCHMARK(BM_DecodeBoard);

void BM_SaveAndLoadCompressed(benchmark::State& state) {
    amf::ClassRegistry::instance().registerClass<BenchPiece>();
    amf::ClassRegistry::instance().registerClass<BenchBoard>();
    BenchBoard board = makeBoard();
    for (auto _ : state) {
        auto packed = codec::deflateRaw(amf::toBytes(board));
        auto back = amf::fromBytes<BenchBoard>(codec::inflateRaw(packed));
        benchmark::DoNotOptimize(back.pieces.data());
    }
}
BENCHMARK(BM_SaveAndLoadCompressed);

}  // namespace

#pragma once

// Shared by the fuzz targets: the console is silenced (the readers log what they refuse, and
// writing every line would slow each run to a crawl) and the class aliases are registered as
// the program's stores register them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "mahjong/model/game/GameState.h"
#include "mahjong/model/game/MahjongBoard.h"
#include "mahjong/model/game/MahjongLevel.h"
#include "mahjong/model/game/MahjongPiece.h"
#include "mahjong/model/game/RemovedPieces.h"
#include "mahjong/model/game/SavedGameStoredData.h"
#include "mahjong/model/game/impl/PlayerInfoStoredData.h"
#include "mobile/ads/service/SmartAdModel.h"
#include "mobile/crosspromotion/Campain.h"
#include "mobile/crosspromotion/ImageCache.h"
#include "platform/codec/ClassRegistry.h"
#include "platform/runtime/Console.h"
#include "support/PlatformState.h"

namespace fuzzsupport {

inline void quietConsole() {
    testsupport::PlatformState::setConsoleSink([](std::string_view) {});
}

inline void registerRecordAliases() {
    auto& registry = amf::ClassRegistry::instance();
    registry.registerClass<SavedGameStoredData>();
    registry.registerClass<GameState>();
    registry.registerClass<MahjongBoard>();
    registry.registerClass<MahjongPiece>();
    registry.registerClass<RemovedPieces>();
    registry.registerClass<MahjongLevel>();
    registry.registerClass<std::vector<MahjongPiecePtr>>("VectorMahjongPiece");
    registry.registerClass<std::vector<RemovedPiecesPtr>>("VectorRemovedPieces");
    registry.registerClass<PlayerInfoStoredData>();
    registry.registerClass<Campain>();
    registry.registerClass<ImageCache>();
    registry.registerClass<SmartAdModel>();
}

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzsupport

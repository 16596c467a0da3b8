#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "mahjong/assets/GameAssetRegistry.h"
#include "mahjong/mediator/BaseMediator.h"
#include "mahjong/model/game/MahjongPiece.h"
#include "platform/di/Handler.h"
#include "platform/display/Point.h"
#include "platform/events/Event.h"

class AdMediatorADX;
class GameTimerModel;
class GameView;
class LocalFileSavedGame;
class MahjongGame;
class MatchConfig;
class PlayerInfo;
class SmartAdController;
class SoundController;
class Tile;

/// The game screen's mediator: starts a new match or resumes the saved one, rebuilds the board
/// at every match start and shuffle, turns taps on tiles into selections and pairs, pans and
/// zooms the board, runs the four game buttons, shows the score and the combo, swaps the tile
/// set, asks for the no-moves, zoom-tutorial and end-of-match screens and sends the
/// leaderboard score. It lives for the whole run; the view comes and goes.
class GameMediator : public BaseMediator {
public:
    static constexpr std::uint32_t HINT_COLOR = 0xFF9999;
    /// The bar a hint costs, in ticks of the time model.
    static constexpr double HINT_TICKS = 8;
    /// Seconds the hinted pair keeps its tint (frame clock).
    static constexpr double HINT_TINT_SECONDS = 1.4;
    /// Seconds from "noAvailableMoves" to the no-moves popup.
    static constexpr double NO_MOVES_POPUP_DELAY = 0.5;
    /// Pieces left at which the medium rectangle is preloaded.
    static constexpr unsigned MEDIUM_RECT_PIECES = 10;
    /// Below this level number the medium rectangle is always loaded.
    static constexpr int FORCED_MEDIUM_RECT_LEVELS = 3;
    /// From this level number on the zoom tutorial is offered to a first-time player.
    static constexpr int ZOOM_TUTORIAL_LEVEL = 3;

    // Touch handling, in logical stage units.
    static constexpr double TAP_DISTANCE = 30;
    static constexpr double PAN_DISTANCE = 22;
    static constexpr double PINCH_STEP_LIMIT = 1.15;
    static constexpr double PINCH_STEP = 1.05;
    static constexpr double MAX_SCALE = 1;
    static constexpr double EDGE_MARGIN = 5;
    static constexpr double LEFT_ROOM = 48;
    static constexpr double RIGHT_ROOM = 45;
    static constexpr double SETTLE_DURATION = 0.3;

    std::shared_ptr<MahjongGame> mahjong;
    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<GameTimerModel> gameTimerModel;
    std::shared_ptr<SoundController> soundController;
    std::shared_ptr<LocalFileSavedGame> savedGame;  // "savedGame"
    std::shared_ptr<PlayerInfo> playerInfo;         // "playerInfo"
    std::shared_ptr<SmartAdController> ruderAriController;
    std::shared_ptr<AdMediatorADX> adMediator;
    /// Where the tile sets are loaded; a mediator built alone uses the process-wide registry.
    std::shared_ptr<GameAssetRegistry> assets = GameAssetRegistry::instance();

    static const di::Handlers<GameMediator>& eventHandlers();

    void viewAdded(const std::shared_ptr<GameView>& view);
    void viewRemoved(const std::shared_ptr<GameView>& view);

    void matchStarted(events::Event& event);
    void onPairRemoved(events::Event& event);
    void noAvailableMoves(events::Event& event);
    void shuffleRedraw(events::Event& event);
    void toggleHighlightTiles(events::Event& event);
    void onScoreChange(events::Event& event);
    void onComboMultiplierChange(events::Event& event);
    void onTileChanged(events::Event& event);
    void matchFinished(events::Event& event);

    void onPauseBtnTouch(events::Event& event);
    void onHighlightBtnTouch(events::Event& event);
    void onHintBtnTouch(events::Event& event);
    void onUndoBtnTouch(events::Event& event);

    /// The tap handler of every tile face.
    void onPieceSelected(events::Event& event);
    /// The pan-and-zoom handler of the view.
    void onViewTouch(events::Event& event);
    /// The piece of that id when it is free, else null.
    MahjongPiecePtr findInRemovablePieces(int id) const;

    const std::shared_ptr<GameView>& view() const { return _view; }
    const std::shared_ptr<Tile>& selectedTile() const { return firstTileSelected; }
    double minScale() const { return _minScale; }
    bool autoResize() const { return _autoResize; }
    bool moving() const { return _moving; }

    /// The atlas name of a tile set: "Mahjong_iPhone_Tiles" for set 0, then with 2 and 3.
    static std::string tileAtlasName(int tileId);

private:
    void updateHighlightedPieces();
    void attachBoard();
    void fitNewBoard();
    void refitOrReanchor();
    void setSelected(const std::shared_ptr<Tile>& tile, bool selected);
    void settleBoard();
    bool mediumRectMode() const;
    void preloadMediumRect(bool force);
    void sendoScoreToLeaderBord(double score);

    std::shared_ptr<GameView> _view;
    std::shared_ptr<Tile> firstTileSelected;
    double _minScale = 1;
    bool _autoResize = true;
    std::optional<display::Point> _pieceTouchPoint;
    display::Point touchStartPoint;
    bool _moving = false;
    bool waitingForAdConfiguration_ = false;
    runtime::Connection adConfigurationListener_;  // until the configuration arrives
};

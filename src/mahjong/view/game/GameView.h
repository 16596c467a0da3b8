#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lib/custom/CompositeButton.h"
#include "mahjong/MahjongUtils.h"
#include "mahjong/model/game/MahjongPiece.h"
#include "mahjong/view/BaseView.h"
#include "mahjong/view/game/Tile.h"
#include "mahjong/view/game/TileDepth.h"
#include "platform/display/Quad.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/TweenManager.h"

/// The playing field: the tiles of the board drawn layer over layer, each face over its depth
/// picture, the four game buttons and the score and combo texts. It decides nothing: the game
/// screen's mediator calls the operations below, listens to the tiles, the buttons and the
/// view, and pans and zooms by moving `resizableContainer`.
///
/// Drawing order, bottom to top: touchArea, the board, the combo number, its "x", the pause,
/// highlight, hint and undo buttons, the score; the falling copies of a removed pair above
/// everything while they fall. Hold the view by shared_ptr, as every display object.
class GameView : public BaseView {
public:
    /// The slots of `tiles`: a board holds at most this many pieces (ids 0 to 499).
    static constexpr int MAX_TILES = 500;
    /// Each layer stands this far left of and above the one below.
    static constexpr double PIECES_OFFSET_X = 6;
    /// Room between the combo's "x" and its number.
    static constexpr double COMBO_X_GAP = 1;
    static constexpr double PIECES_OFFSET_Y = 6;
    /// Neighbouring tiles overlap by this much.
    static constexpr double TILE_OVERLAP = 8;
    /// Kept free at the left edge for the button column.
    static constexpr double LEFT_BAND = 48;
    static constexpr double REVEAL_START_DELAY = 0.4;
    static constexpr double FIT_DURATION = 0.3;
    static constexpr double FALL_DURATION = 1.0;
    static constexpr double FIRST_TURN_DURATION = 1.2;
    static constexpr int SHAKE_STEPS = 19;
    static constexpr double SHAKE_STEP_DURATION = 0.02;

    GameView();

    /// A new match, or the redraw after a shuffle: every tile is built hidden, and from 0.4 s
    /// on they are revealed in descending deal order.
    void configLevel(const PieceGrid& levelMap, const PieceList& pieces);
    /// A resumed match: every tile is built and shown at once.
    void continueLevel(const PieceGrid& levelMap, const PieceList& pieces);
    /// Fits the board between the button band and the right edge, above the bottom bar, never
    /// above scale 1; over 0.3 s or at once. An empty grid changes nothing.
    void resizeAndAdjustPosition(const PieceGrid& levelMap, bool animate = true);
    /// Re-anchors the board on the current tile area without moving it on screen.
    void updateTileArea(const PieceGrid& levelMap);
    /// Takes a matched pair off the board; copies of it fall off the screen.
    void removePieces(const std::shared_ptr<Tile>& firstTileSelected,
                      const std::shared_ptr<Tile>& secondTileSelected);
    /// Undo: puts a removed pair back, drawn over its neighbours of the same layer.
    void addPieces(const MahjongPiecePtr& piece1, const MahjongPiecePtr& piece2);
    /// Shakes a blocked tile; it and the tiles stacked under it take no touch meanwhile.
    void shakeTile(const std::shared_ptr<Tile>& tileSelected);
    /// Takes every tile picture again from the asset registry (after a tile-set change).
    void redrawTiles();
    /// Shows the combo multiplier for a value above 1, hides it otherwise.
    void changeComboText(int value);
    /// Clears the board and starts an empty one.
    void reset();

    void dispose() override;

    const std::shared_ptr<display::Quad>& touchArea() const { return touchArea_; }
    const std::shared_ptr<display::Sprite>& resizableContainer() const {
        return resizableContainer_;
    }
    const std::shared_ptr<display::Sprite>& tileContainer() const { return tileContainer_; }
    /// One container per layer of the grid; its first child is the layer's depth container.
    const std::vector<std::shared_ptr<display::Sprite>>& tileLayers() const { return tileLayers_; }
    /// Slots by piece id; a tile taken off the board keeps its slot for undo.
    const std::vector<std::shared_ptr<Tile>>& tiles() const { return tiles_; }
    /// The tile in the slot of `id`, or null.
    std::shared_ptr<Tile> tileAt(int id) const;
    /// The depth picture of a tile, or null.
    std::shared_ptr<TileDepth> depthImage(const Tile* tile) const;
    const std::map<const Tile*, std::shared_ptr<TileDepth>>& depthImages() const {
        return depthImages_;
    }
    /// The extent of the grid in tileContainer units, as of the last fit or area update.
    const display::Rectangle& tileArea() const { return tileArea_; }
    const std::shared_ptr<display::Quad>& bottomBar() const { return bottomBar_; }
    const std::shared_ptr<display::TextField>& score() const { return score_; }
    /// The combo multiplier's number; shown only for a multiplier above 1.
    const std::shared_ptr<display::TextField>& combo() const { return combo_; }
    const std::shared_ptr<CompositeButton>& pauseBtn() const { return pauseBtn_; }
    const std::shared_ptr<CompositeButton>& undoBtn() const { return undoBtn_; }
    const std::shared_ptr<CompositeButton>& hintBtn() const { return hintBtn_; }
    const std::shared_ptr<CompositeButton>& highlightBtn() const { return highlightBtn_; }
    /// Whether the reveal of a new board is waiting for its start or still running.
    bool isRevealing() const;

    /// Where a piece stands in tileContainer units, for a face picture of tw x th.
    static display::Point placeOf(const MahjongPiece& piece, double tw, double th);
    /// The extent of the occupied cells of a grid in tileContainer units, for faces of tw x th;
    /// none for an empty grid.
    static std::optional<display::Rectangle> tileAreaOf(const PieceGrid& levelMap, double tw,
                                                        double th);

private:
    void placeComboX();
    void layoutButtons();
    std::optional<display::Rectangle> computeTileArea(const PieceGrid& levelMap) const;
    /// The layer container of `layer`, made (with those below it) when the grid had none.
    const std::shared_ptr<display::Sprite>& layerContainer(int layer);
    void addLayer();
    /// Makes a piece's tile and depth picture, stores them and adds them to their layer.
    std::shared_ptr<Tile> buildTile(const MahjongPiece& piece, bool shown);
    void storeInSlot(const std::shared_ptr<Tile>& tile);
    void startReveal();
    void revealPass();
    void stopReveal();
    void dropFallingCopy(const std::shared_ptr<display::DisplayObject>& copy, double angle,
                         double turnDuration);
    void shakeStep(const std::shared_ptr<Tile>& tile, int step,
                   std::vector<std::weak_ptr<Tile>> below);
    void endShake(const std::shared_ptr<Tile>& tile, const std::vector<std::weak_ptr<Tile>>& below);
    void disposeTiles();

    std::shared_ptr<display::Quad> touchArea_;
    std::shared_ptr<display::Sprite> resizableContainer_;
    std::shared_ptr<display::Sprite> tileContainer_;
    std::vector<std::shared_ptr<display::Sprite>> tileLayers_;
    std::vector<std::shared_ptr<display::Sprite>> depthLayers_;
    std::vector<std::shared_ptr<Tile>> tiles_;
    std::map<const Tile*, std::shared_ptr<TileDepth>> depthImages_;
    display::Rectangle tileArea_;
    std::shared_ptr<display::Quad> bottomBar_;
    std::shared_ptr<display::TextField> score_;
    std::shared_ptr<display::TextField> combo_;
    std::shared_ptr<display::TextField> comboX_;
    std::shared_ptr<CompositeButton> pauseBtn_;
    std::shared_ptr<CompositeButton> undoBtn_;
    std::shared_ptr<CompositeButton> hintBtn_;
    std::shared_ptr<CompositeButton> highlightBtn_;
    std::set<const Tile*> shaking_;

    std::unique_ptr<runtime::Timer> revealTimer_;
    tween::TweenId revealStartCall_ = 0;
    int revealCounter_ = 0;
    int tileCount_ = 0;
};

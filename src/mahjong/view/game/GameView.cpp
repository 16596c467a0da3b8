/*
 * Draws the board as nested sprites: resizableContainer_ carries the place and scale on the view,
 * tileContainer_ inside it cancels the offset of the occupied area, and one sprite per layer holds
 * the tiles over their depth pictures. Both ways of filling the board start with reset() and go
 * through buildTile(); fitting is a separate call, resizeAndAdjustPosition(). tiles_ (by piece id)
 * and depthImages_ (by tile pointer) are the shared state that reveal, shake, removal and redraw
 * work from. Removal takes pictures off the tree but leaves both entries, which lets addPieces()
 * put the same objects back.
 */
#include "mahjong/view/game/GameView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lib/custom/CompositeButton.h"
#include "mahjong/assets/BitmapFonts.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/TweenProperties.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Easing.h"

namespace {

using display::TweenProperties;

constexpr double kBottomBarHeight = 1;
constexpr double kBottomMargin = kBottomBarHeight + 10;
constexpr double kRightMargin = 10;  // 5 beside the band and 5 at the right edge
constexpr double kTopMargin = 5;
constexpr double kButtonGap = 1.5;

double degrees(double d) {
    return d * std::numbers::pi / 180.0;
}

/// A uniform angle in [-limit, limit) degrees, in radians.
double randomAngle(double limit) {
    return degrees(runtime::Random::next() * 2 * limit - limit);
}

std::shared_ptr<CompositeButton> gameButton(const std::string& icon) {
    return std::make_shared<CompositeButton>(BaseView::gameTexture("Inicial_Bt"),
                                             BaseView::gameTexture(icon));
}

std::shared_ptr<display::TextField> text(double w, double h, const std::string& value, double size,
                                         std::uint32_t color, const char* align) {
    auto field =
        std::make_shared<display::TextField>(w, h, value, BitmapFonts::DEFAULT_FONT, size, color);
    field->setHAlign(align);
    // A text lies over the board, so it lets touches through to what is under it.
    field->setTouchable(false);
    return field;
}

}  // namespace

GameView::GameView() {
    const double W = currentStageWidth();
    const double H = currentStageHeight();

    touchArea_ = std::make_shared<display::Quad>(W, H, 0xFFFFFF);
    touchArea_->setAlpha(0);
    // Has to be the first child: reset() inserts the board at index 1, counting on this quad at
    // index 0.
    addChild(touchArea_);

    bottomBar_ = std::make_shared<display::Quad>(W, kBottomBarHeight, 0x000000);
    bottomBar_->setAlpha(0.5);
    bottomBar_->setY(H - kBottomBarHeight);

    score_ = text(150, 35, "0", 28, 0xFFFFFF, "right");
    // The field is 150 wide and right-aligned, so its right edge stands at W - 160 + 150 = W - 10.
    score_->setPosition(W - 160, 0);
    combo_ = text(150, 50, "", 18, 0xFFFFFE, "right");
    combo_->setPosition(score_->x(), score_->y() + 35 - 16);
    comboX_ = text(150, 50, "x", 18, 0xFFFFFF, "left");
    // A starting place; placeComboX() moves the "x" once a number is shown and can be measured.
    comboX_->setPosition(score_->x() + 100, score_->y() + 35 - 12);
    for (const auto& field : {combo_, comboX_}) {
        field->setFilter(display::ColorMatrixFilter::desaturate());
        field->setVisible(false);
    }

    pauseBtn_ = gameButton("Ingame_Bt_Pause");
    undoBtn_ = gameButton("Ingame_Bt_Undo");
    hintBtn_ = gameButton("Ingame_Bt_Hint");
    highlightBtn_ = gameButton("Ingame_Bt_Highlight_On");
    layoutButtons();

    addChild(combo_);
    addChild(comboX_);
    addChild(pauseBtn_);
    addChild(highlightBtn_);
    addChild(hintBtn_);
    addChild(undoBtn_);
    addChild(score_);

    // Builds the first, empty board. It comes after the children above are added, and index 1
    // still slips the board beneath all of them except touchArea_.
    reset();
}

// Android gets a column whose place follows from the button heights; other devices get two buttons
// on each side of a banner, placed from its width.
void GameView::layoutButtons() {
    const double W = currentStageWidth();
    const double H = currentStageHeight();
    if (DeviceInfo::isAndroid()) {
        // A column at the left edge, from the bottom up.
        double y = H;
        for (const auto& button : {pauseBtn_, undoBtn_, hintBtn_, highlightBtn_}) {
            // Scaled before height() is read, so the column is stacked with the reduced height.
            button->setScale(0.95);
            y -= button->height() + kButtonGap;
            button->setPosition(2, y);
        }
        return;
    }
    // Beside the banner at the bottom centre.
    const auto& facts = runtime::Device::facts();
    // Width of a banner of 320 density-independent units (160 dpi is one pixel per unit), turned
    // from pixels into stage units. At 320 dpi, 1136 px and W = 568 it is 320 * 2 * 568 / 1136 =
    // 320. With no known screen width it is 0 and the buttons gather around the centre.
    const double bw =
        facts.screenWidthPx > 0 ? 320 * (facts.dpi / 160) * W / facts.screenWidthPx : 0;
    const int type = DeviceInfo::deviceType();
    const bool small =
        W < 568 && (type == DeviceInfo::IPHONE_NON_RETINA || type == DeviceInfo::IPHONE_RETINA ||
                    type == DeviceInfo::IPAD_NON_RETINA || type == DeviceInfo::IPAD_RETINA);
    const double size = small ? 33 : 45;
    const double inner = small ? 39 : 55;  // from the banner to the undo button's left edge
    const double step = small ? 35 : 48;
    const double outer = small ? 6 : 10;  // from the banner to the hint button
    for (const auto& button : {pauseBtn_, undoBtn_, hintBtn_, highlightBtn_}) {
        button->setWidth(size);
        button->setHeight(size);
        button->setY(H - 23);
    }
    // With the small sizes, W = 480 and bw = 320, the banner spans 80 to 400. Undo goes to 80 - 39
    // = 41 and pause to 6; hint goes to 406 and highlight to 441. Undo then ends at 41 + 33 = 74,
    // the same 6 from the banner as hint on the other side, so size, inner and outer must be
    // changed together.
    undoBtn_->setX((W - bw) / 2 - inner);
    pauseBtn_->setX(undoBtn_->x() - step);
    hintBtn_->setX((W - bw) / 2 + bw + outer);
    highlightBtn_->setX(hintBtn_->x() + step);
}

// --- building -------------------------------------------------------------------------------

void GameView::reset() {
    // Null on the first call, from the constructor, when there is no board to take down. Otherwise
    // the old board is taken down while the members still point at it: pending reveal and tweens
    // first, then the tree, then the tiles.
    if (resizableContainer_) {
        stopReveal();
        tween::library().killTweensOf(tileContainer_);
        tween::library().killTweensOf(resizableContainer_);
        resizableContainer_->removeFromParent(true);
        disposeTiles();
    }
    // The set holds raw tile pointers. An entry left behind could match a new tile allocated at
    // the same address, and shakeTile() would then refuse it.
    shaking_.clear();
    resizableContainer_ = std::make_shared<display::Sprite>();
    tileContainer_ = std::make_shared<display::Sprite>();
    resizableContainer_->addChild(tileContainer_);
    // Above touchArea_ and below the texts and buttons, whichever board this is.
    addChildAt(resizableContainer_, 1);
    tileLayers_.clear();
    depthLayers_.clear();
    tiles_.assign(MAX_TILES, nullptr);
    depthImages_.clear();
    tileCount_ = 0;
}

// Leaves tiles_ and depthImages_ filled with the disposed objects; reset() empties both right
// after the call.
void GameView::disposeTiles() {
    // Tiles kept for undo are off the tree, so the board container's disposal misses them.
    for (auto& [tile, depth] : depthImages_) depth->dispose();
    for (auto& tile : tiles_) {
        if (tile) tile->dispose();
    }
}

void GameView::addLayer() {
    auto layer = std::make_shared<display::Sprite>();
    auto depths = std::make_shared<display::Sprite>();
    // The depth container goes in first, so all depth pictures of a layer are drawn under all of
    // its faces. Both vectors grow together, which makes one layer number valid in both.
    layer->addChild(depths);
    tileContainer_->addChild(layer);
    tileLayers_.push_back(layer);
    depthLayers_.push_back(depths);
}

// Needs a layer of 0 or more; callers clamp it. Asking for layer 3 when one layer exists adds
// layers 1, 2 and 3. The reference points into tileLayers_, so it lasts until the next layer is
// added.
const std::shared_ptr<display::Sprite>& GameView::layerContainer(int layer) {
    // A piece stands in a layer of its grid, so this only grows for a piece list that does not
    // match its grid; the tile is still drawn rather than lost.
    while (static_cast<int>(tileLayers_.size()) <= layer) addLayer();
    return tileLayers_[layer];
}

// Grid indices count half tiles. For a 60 x 80 face a step is 60 / 2 - 4 = 26 across and 80 / 2 -
// 4 = 36 down, so tiles two columns apart start 52 apart and overlap by 8. A piece at indexX 2,
// indexY 1, layer 1 stands at (52 - 6, 36 - 6) = (46, 30). tileAreaOf() repeats this arithmetic
// and must stay in step with it.
display::Point GameView::placeOf(const MahjongPiece& piece, double tw, double th) {
    return {piece.indexX * (tw / 2 - TILE_OVERLAP / 2) - PIECES_OFFSET_X * piece.layer,
            piece.indexY * (th / 2 - TILE_OVERLAP / 2) - PIECES_OFFSET_Y * piece.layer};
}

// The id must not be negative, since it is used as an index; the callers of buildTile() skip such
// pieces beforehand.
void GameView::storeInSlot(const std::shared_ptr<Tile>& tile) {
    // Ids beyond the 500 slots would not fit a board of the game; grow rather than drop one.
    if (tile->id() >= static_cast<int>(tiles_.size())) tiles_.resize(tile->id() + 1);
    tiles_[tile->id()] = tile;
}

// The face is created first because its box size decides the position. Tile and depth picture get
// the same corner, which endShake() relies on when it puts the depth picture back.
std::shared_ptr<Tile> GameView::buildTile(const MahjongPiece& piece, bool shown) {
    auto tile = std::make_shared<Tile>(Tile::textureNameFor(piece.value), piece.id, piece.value);
    tile->addedToBoardAt = piece.addedToBoardAt;
    tile->layer = piece.layer;
    tile->indexX = piece.indexX;
    tile->indexY = piece.indexY;
    const display::Point at = placeOf(piece, tile->boxWidth(), tile->boxHeight());
    tile->setPosition(at.x, at.y);
    tile->setVisible(shown);
    auto depth = std::make_shared<TileDepth>();
    depth->setPosition(at.x, at.y);
    depth->setVisible(shown);
    storeInSlot(tile);
    depthImages_[tile.get()] = depth;
    // A negative layer is drawn in the lowest container, though the tile keeps the original number
    // for its position.
    const int layer = std::max(piece.layer, 0);
    // This call comes before depthLayers_ is indexed, because it adds any layers that are still
    // lacking.
    layerContainer(layer)->addChild(tile);
    depthLayers_[layer]->addChild(depth);
    return tile;
}

// Tiles come from the grid, while the size of the piece list sets where the reveal starts
// counting. The deal orders should therefore be distinct and run from 0 to pieces.size() - 1; a
// tile with a higher order would stay hidden.
void GameView::configLevel(const PieceGrid& levelMap, const PieceList& pieces) {
    reset();
    // Set after reset(), which puts it back to 0.
    tileCount_ = static_cast<int>(pieces.size());
    for (std::size_t l = 0; l < levelMap.size(); ++l) {
        // Added for an empty grid layer too, so that container index and layer number agree.
        addLayer();
        for (const auto& row : levelMap[l]) {
            for (const auto& cell : row) {
                if (cell && cell->id >= 0) buildTile(*cell, false);
            }
        }
    }
    // The view must already be held by a shared_ptr here. Otherwise the lock gives null, the
    // callback finds no view and the tiles stay hidden.
    std::weak_ptr<GameView> self = std::static_pointer_cast<GameView>(weak_from_this().lock());
    revealStartCall_ = tween::library().delayedCall(
        REVEAL_START_DELAY,
        [self] {
            if (auto view = self.lock()) {
                // Cleared before startReveal(), whose stopReveal() would otherwise try to kill the
                // very call that is running.
                view->revealStartCall_ = 0;
                view->startReveal();
            }
        },
        weak_from_this());
}

// Walks the piece list, not the grid, so a piece absent from the list leaves its slot null until
// addPieces() builds it. The layers are made beforehand from the grid.
void GameView::continueLevel(const PieceGrid& levelMap, const PieceList& pieces) {
    reset();
    for (std::size_t l = 0; l < levelMap.size(); ++l) addLayer();
    for (const auto& piece : pieces) {
        if (piece && piece->id >= 0) buildTile(*piece, true);
    }
}

// --- reveal ---------------------------------------------------------------------------------

bool GameView::isRevealing() const {
    return revealStartCall_ != 0 || (revealTimer_ && revealTimer_->running());
}

void GameView::startReveal() {
    stopReveal();
    // The last deal order: 144 pieces start at 143. An empty board starts at -1 and the first pass
    // stops the timer.
    revealCounter_ = tileCount_ - 1;
    revealTimer_ = std::make_unique<runtime::Timer>(1, 0);
    // Capturing the bare this holds because the timer is a member and goes away with the view.
    revealTimer_->setOnTimer([this] { revealPass(); });
    revealTimer_->start();
}

// One timer tick. The counter drops inside the loop, so a pass can show several tiles when lower
// orders lie in later slots. With orders 2, 0, 1 in slots 0 to 2, the first pass shows slots 0 and
// 2, the second shows slot 1, and the third finds -1 and stops the timer.
void GameView::revealPass() {
    if (revealCounter_ < 0) {
        revealTimer_->stop();
        return;
    }
    const int before = revealCounter_;
    for (const auto& tile : tiles_) {
        if (!tile || tile->addedToBoardAt != revealCounter_) continue;
        tile->setVisible(true);
        if (auto depth = depthImage(tile.get())) depth->setVisible(true);
        --revealCounter_;
    }
    // A deal order that no tile carries (a piece list with gaps) would hold the reveal forever
    // with the rest of the board hidden; step over it.
    if (revealCounter_ == before) --revealCounter_;
}

// Covers both phases, the waiting start call and the running timer; id 0 means no call is waiting.
// Tiles not yet revealed are left hidden.
void GameView::stopReveal() {
    if (revealStartCall_ != 0) {
        tween::library().kill(revealStartCall_);
        revealStartCall_ = 0;
    }
    if (revealTimer_) revealTimer_->stop();
}

// --- fit ------------------------------------------------------------------------------------

std::optional<display::Rectangle> GameView::tileAreaOf(const PieceGrid& levelMap, double tw,
                                                       double th) {
    // The first pass finds the outermost occupied rows and columns over all layers. The second
    // finds the highest layer on the top row and on the left column, since each layer shifts its
    // tiles further up and left.
    bool any = false;
    int r0 = 0, r1 = 0, c0 = 0, c1 = 0;
    for (std::size_t l = 0; l < levelMap.size(); ++l) {
        for (std::size_t r = 0; r < levelMap[l].size(); ++r) {
            for (std::size_t c = 0; c < levelMap[l][r].size(); ++c) {
                if (!levelMap[l][r][c]) continue;
                const int row = static_cast<int>(r), column = static_cast<int>(c);
                // The first occupied cell seeds all four bounds. Starting from the zeros instead
                // would stretch a board that occupies rows 3 to 5 up to row 0.
                if (!any) {
                    r0 = r1 = row, c0 = c1 = column;
                    any = true;
                }
                r0 = std::min(r0, row), r1 = std::max(r1, row);
                c0 = std::min(c0, column), c1 = std::max(c1, column);
            }
        }
    }
    if (!any) return std::nullopt;
    int lr = 0, lc = 0;
    for (std::size_t l = 0; l < levelMap.size(); ++l) {
        const int layer = static_cast<int>(l);
        for (std::size_t r = 0; r < levelMap[l].size(); ++r) {
            for (std::size_t c = 0; c < levelMap[l][r].size(); ++c) {
                if (!levelMap[l][r][c]) continue;
                if (static_cast<int>(r) == r0) lr = std::max(lr, layer);
                if (static_cast<int>(c) == c0) lc = std::max(lc, layer);
            }
        }
    }
    // The same steps as in placeOf(). With 60-wide faces, columns 2 to 6 and layer 1 the highest
    // on column 2, the left edge is 2 * 26 - 6 = 46, the right edge 6 * 26 + 60 = 216 and the
    // width 170.
    const double stepX = tw / 2 - TILE_OVERLAP / 2;
    const double stepY = th / 2 - TILE_OVERLAP / 2;
    display::Rectangle area;
    area.x = c0 * stepX - PIECES_OFFSET_X * lc;
    area.y = r0 * stepY - PIECES_OFFSET_Y * lr;
    // The right and bottom edges take no layer shift.
    area.width = c1 * stepX + tw - area.x;
    area.height = r1 * stepY + th - area.y;
    return area;
}

// Takes the picture for value 0 as the size of every face, so the pictures of a tile set need one
// common size. A missing texture counts as 0 x 0.
std::optional<display::Rectangle> GameView::computeTileArea(const PieceGrid& levelMap) const {
    auto face = gameTexture(Tile::textureNameFor(0));
    return tileAreaOf(levelMap, face ? face->width() : 0, face ? face->height() : 0);
}

void GameView::resizeAndAdjustPosition(const PieceGrid& levelMap, bool animate) {
    const auto area = computeTileArea(levelMap);
    if (!area || area->width <= 0 || area->height <= 0) return;
    tileArea_ = *area;
    const double W = currentStageWidth();
    const double H = currentStageHeight();
    // Fits the width first, then the height if the result is still too tall. For a 700 x 500 area
    // on a 568 x 320 stage the width gives 510 / 700 = 0.73, which is 364 high and exceeds 309, so
    // the scale becomes 309 / 500 = 0.618. The board then stands at x = 48 + (520 - 432.6) / 2 =
    // 91.7 and y = 0 / 2 + 5 = 5. The second scale is below the first, so the width still fits.
    double s = std::min((W - LEFT_BAND - kRightMargin) / area->width, 1.0);
    if (area->height * s > H - kBottomMargin) s = std::min((H - kBottomMargin) / area->height, 1.0);
    const double x = LEFT_BAND + (W - LEFT_BAND - area->width * s) / 2;
    const double y = (H - area->height * s - kBottomMargin) / 2 + kTopMargin;

    auto& tweens = tween::library();
    // An earlier fit still under way would go on writing the same properties and pull the board
    // away from the new place.
    tweens.killTweensOf(tileContainer_);
    tweens.killTweensOf(resizableContainer_);
    if (!animate) {
        // Brings the top left corner of the occupied area to the origin of resizableContainer_, so
        // x and y below are that corner's place on the view.
        tileContainer_->setPosition(-area->x, -area->y);
        resizableContainer_->setPosition(x, y);
        resizableContainer_->setScale(s);
        return;
    }
    tweens.to(tileContainer_, FIT_DURATION,
              {{TweenProperties::x(tileContainer_), -area->x},
               {TweenProperties::y(tileContainer_), -area->y}});
    // Scaling both axes to s is what sizing the board to s times its content comes to, and it
    // also holds while the content has no extent yet.
    tweens.to(resizableContainer_, FIT_DURATION,
              {{TweenProperties::x(resizableContainer_), x},
               {TweenProperties::y(resizableContainer_), y},
               {TweenProperties::scaleX(resizableContainer_), s},
               {TweenProperties::scaleY(resizableContainer_), s}});
}

void GameView::updateTileArea(const PieceGrid& levelMap) {
    const auto area = computeTileArea(levelMap);
    if (!area) return;
    tileArea_ = *area;
    // A point p of the board shows at outer + scale * (inner + p), so moving the inner container
    // by dx is undone by moving the outer one by -dx * scale. If area->x goes from 46 to 72 at
    // scale 0.5, dx is -26 and the outer container moves by +13. Both differences are read before
    // tileContainer_ is moved.
    const double dx = -area->x - tileContainer_->x();
    const double dy = -area->y - tileContainer_->y();
    resizableContainer_->setX(resizableContainer_->x() - dx * resizableContainer_->scaleX());
    resizableContainer_->setY(resizableContainer_->y() - dy * resizableContainer_->scaleY());
    tileContainer_->setPosition(-area->x, -area->y);
}

// --- play -----------------------------------------------------------------------------------

std::shared_ptr<Tile> GameView::tileAt(int id) const {
    return id >= 0 && id < static_cast<int>(tiles_.size()) ? tiles_[id] : nullptr;
}

std::shared_ptr<TileDepth> GameView::depthImage(const Tile* tile) const {
    auto it = depthImages_.find(tile);
    return it == depthImages_.end() ? nullptr : it->second;
}

void GameView::removePieces(const std::shared_ptr<Tile>& firstTileSelected,
                            const std::shared_ptr<Tile>& secondTileSelected) {
    const auto& board = *resizableContainer_;
    // One scale serves both axes, since the fit gives scaleX and scaleY the same value.
    const double s = board.scaleX();
    // Where a board picture stands on the view; a tile that is shaking has its pivot at its
    // centre, so its resting corner is used.
    auto onScreen = [&](const display::DisplayObject& picture) {
        // Undoes the picture's pivot, then applies the inner offset and the board's scale and
        // position. A shaking tile at x = 82 with pivot 30 has its corner at 52; with the inner
        // offset -46, scale 0.5 and the board at 100 it shows at (52 - 46) * 0.5 + 100 = 103.
        const double px = picture.x() - picture.pivotX() * picture.scaleX();
        const double py = picture.y() - picture.pivotY() * picture.scaleY();
        return display::Point{(px + tileContainer_->x()) * s + board.x() - board.pivotX() * s,
                              (py + tileContainer_->y()) * s + board.y() - board.pivotY() * s};
    };

    std::vector<std::shared_ptr<display::DisplayObject>> depthCopies, faceCopies;
    for (const auto& tile : {firstTileSelected, secondTileSelected}) {
        if (!tile) continue;
        auto depth = depthImage(tile.get());
        // Detached, not disposed: its slot, depth entry and position stay for addPieces(). The
        // position is the tile's own, so it can still be read below.
        tile->removeFromParent();
        if (depth) depth->removeFromParent();

        auto face =
            std::make_shared<Tile>(Tile::textureNameFor(tile->value()), tile->id(), tile->value());
        // The copy falls with the picture the tile shows at this moment.
        face->setTexture(tile->texture());
        const display::Point faceAt = onScreen(*tile);
        face->setPosition(faceAt.x, faceAt.y);
        face->setScale(s);
        faceCopies.push_back(face);

        auto depthCopy = gameImage(TileDepth::TEXTURE);
        // A tile without a depth picture still gets a depth copy, at the corner of its face. That
        // keeps both lists equally long, so the index i in the loop below names a matching pair.
        const display::Point depthAt = depth ? onScreen(*depth) : faceAt;
        depthCopy->setPosition(depthAt.x, depthAt.y);
        depthCopy->setScale(s);
        depthCopies.push_back(depthCopy);
    }
    // The copies fall over the board; they must not swallow the taps meant for the tiles
    // under them.
    for (const auto& copy : depthCopies) copy->setTouchable(false);
    for (const auto& copy : faceCopies) copy->setTouchable(false);
    // Depth copies are added first, so both faces are drawn above both depths.
    for (const auto& copy : depthCopies) addChild(copy);
    for (const auto& copy : faceCopies) addChild(copy);

    const double a1 = randomAngle(45);
    const double a2 = randomAngle(45);
    for (std::size_t i = 0; i < faceCopies.size(); ++i) {
        // The first of the pair turns over 1.2 s and leaves the screen still turning.
        const bool first = i == 0 && firstTileSelected;
        // Face and depth share one angle, so they turn as one piece. If the first tile is null,
        // index 0 belongs to the second tile, which is why first also tests the pointer.
        const double angle = first ? a1 : a2;
        // The fall ends after 1.0 of the first tile's 1.2 s, so with linear easing a 45 degree
        // turn has reached 37.5 degrees when the copy is removed.
        const double turn = first ? FIRST_TURN_DURATION : FALL_DURATION;
        dropFallingCopy(depthCopies[i], angle, turn);
        dropFallingCopy(faceCopies[i], angle, turn);
    }
}

void GameView::dropFallingCopy(const std::shared_ptr<display::DisplayObject>& copy, double angle,
                               double turnDuration) {
    // The copies are children of the view and run on the juggler, so a reset() of the board
    // meanwhile does not stop their fall.
    auto& tweens = display::juggler();
    // The turn goes first, so that on the frame where the fall ends the copy has turned for
    // the whole second before it is taken off.
    tween::TweenOptions turn;
    turn.ease = tween::Easing::linear;
    tweens.to(copy, turnDuration, {{TweenProperties::rotation(copy), angle}}, std::move(turn));
    std::weak_ptr<display::DisplayObject> weak = copy;
    tween::TweenOptions fall;
    // Back-in easing lifts the copy slightly before it drops.
    fall.ease = tween::Easing::backIn;
    fall.onComplete = [weak] {
        if (auto c = weak.lock()) c->removeFromParent(true);
    };
    tweens.to(copy, FALL_DURATION, {{TweenProperties::y(copy), currentStageHeight()}},
              std::move(fall));
}

void GameView::addPieces(const MahjongPiecePtr& piece1, const MahjongPiecePtr& piece2) {
    for (const auto& piece : {piece1, piece2}) {
        if (!piece || piece->id < 0) continue;
        auto tile = tileAt(piece->id);
        // A tile taken off by removePieces() is still in its slot with its depth picture and old
        // position, so adding both to their layer is enough. Otherwise the tile is built anew.
        auto depth = tile ? depthImage(tile.get()) : nullptr;
        if (!tile || !depth) {
            // The pair left the board before this board was built (a resumed match).
            if (tile) tile->dispose();
            tile = buildTile(*piece, true);
            depth = depthImage(tile.get());
            depth->setBox(tile->boxWidth(), tile->boxHeight() - 2);
            continue;  // built on top of its layer already
        }
        const int layer = std::max(tile->layer, 0);
        layerContainer(layer)->addChild(tile);
        depthLayers_[layer]->addChild(depth);
    }
}

void GameView::shakeTile(const std::shared_ptr<Tile>& tileSelected) {
    // A second shake of a tile that is still shaking would shift it by half its size again.
    if (!tileSelected || shaking_.count(tileSelected.get())) return;
    shaking_.insert(tileSelected.get());
    std::vector<std::weak_ptr<Tile>> below;
    for (const auto& tile : tiles_) {
        // Takes in tiles on exactly the same cell; one shifted by half a tile is left as it is.
        // They are blocked because the shaking tile lets touches through, and a tap on it would
        // reach the tile beneath.
        if (tile && tile->layer < tileSelected->layer && tile->indexX == tileSelected->indexX &&
            tile->indexY == tileSelected->indexY) {
            tile->setTouchable(false);
            below.push_back(tile);
        }
    }
    auto centre = [](display::DisplayObject& picture, double w, double h) {
        // The pivot moves to the centre so the picture turns about its middle, and the position
        // moves by the same half so it does not jump. A 60 x 80 tile at (46, 30) gets pivot (30,
        // 40) and position (76, 70).
        picture.setPivotX(w / 2);
        picture.setPivotY(h / 2);
        picture.setPosition(picture.x() + w / 2, picture.y() + h / 2);
        picture.setTouchable(false);
    };
    centre(*tileSelected, tileSelected->boxWidth(), tileSelected->boxHeight());
    if (auto depth = depthImage(tileSelected.get())) {
        centre(*depth, depth->boxWidth(), depth->boxHeight());
    }
    shakeStep(tileSelected, 0, std::move(below));
}

// Each step tweens to a fresh angle within 5 degrees of upright and starts the next on completion.
// Steps 0 to 18 make 19 turns of 0.02 s, 0.38 s in all, and the call with step 19 restores the
// tile.
void GameView::shakeStep(const std::shared_ptr<Tile>& tile, int step,
                         std::vector<std::weak_ptr<Tile>> below) {
    if (step == SHAKE_STEPS) {
        endShake(tile, below);
        return;
    }
    // The depth picture follows one step behind.
    if (auto depth = depthImage(tile.get())) depth->setRotation(tile->rotation());
    std::weak_ptr<Tile> weakTile = tile;
    std::weak_ptr<GameView> self = std::static_pointer_cast<GameView>(weak_from_this().lock());
    tween::TweenOptions options;
    options.onComplete = [self, weakTile, step, below = std::move(below)] {
        auto view = self.lock();
        auto t = weakTile.lock();
        // The weak pointers keep a pending step from holding on to the view or the tile; once
        // either is gone, no further step follows.
        if (view && t) view->shakeStep(t, step + 1, below);
    };
    tween::library().to(tile, SHAKE_STEP_DURATION,
                        {{TweenProperties::rotation(tile), randomAngle(5)}}, std::move(options));
}

void GameView::endShake(const std::shared_ptr<Tile>& tile,
                        const std::vector<std::weak_ptr<Tile>>& below) {
    shaking_.erase(tile.get());
    // Read before the pivot is cleared, as these halves are the shift that shakeTile() added to
    // the position.
    const double halfW = tile->pivotX();
    const double halfH = tile->pivotY();
    tile->setPivotX(0);
    tile->setPivotY(0);
    tile->setRotation(0);
    tile->setPosition(tile->x() - halfW, tile->y() - halfH);
    tile->setTouchable(true);
    if (auto depth = depthImage(tile.get())) {
        depth->setPivotX(0);
        depth->setPivotY(0);
        depth->setRotation(0);
        // Copies the tile's position, so it has to follow the tile's own move back to its corner.
        depth->setPosition(tile->x(), tile->y());
        depth->setTouchable(true);
    }
    for (const auto& weak : below) {
        if (auto t = weak.lock()) t->setTouchable(true);
    }
}

// --- pictures and texts ---------------------------------------------------------------------

void GameView::redrawTiles() {
    // The slots include tiles taken off the board, so a pair brought back by undo has the new
    // pictures too.
    for (const auto& tile : tiles_) {
        if (!tile) continue;
        tile->changeImage(Tile::textureNameFor(tile->value()));
        if (auto depth = depthImage(tile.get())) depth->changeImage(TileDepth::TEXTURE);
    }
}

void GameView::changeComboText(int value) {
    const bool shown = value > 1;
    if (shown) {
        combo_->setText(" " + std::to_string(value));
        // The type grows with the square root, ever more slowly: 20 for a multiplier of 2, 22 for
        // 8 and 28 for 50.
        combo_->setFontSize(18 + std::sqrt(2.0 * value));
        // Called after the text and size are set, because it measures the number as drawn.
        placeComboX();
    }
    combo_->setVisible(shown);
    comboX_->setVisible(shown);
}

void GameView::placeComboX() {
    // The number is right-aligned and grows with the multiplier: an "x" left where its field
    // puts it stands far from the number and, in its smaller type, lower. It goes just left of
    // the number as drawn, on the number's baseline.
    const display::Rectangle number = combo_->textBounds();
    const display::Rectangle x = comboX_->textBounds();
    auto font = display::TextField::getBitmapFont(combo_->fontName());
    // Without drawn extents or a usable line height there is nothing to align to, and the division
    // below could be by zero; the "x" then keeps its last place.
    if (number.width <= 0 || x.width <= 0 || !font || font->lineHeight() <= 0) return;
    // The baseline as a fraction of the line height. One fraction serves both fields because
    // text() gives them the same font, whatever their sizes.
    const double baseline = font->base() / font->lineHeight();
    // With the number drawn from 440 on the view and the "x" ending at 10 within its field, the
    // field goes to 440 - 10 - 1 = 429, so the "x" ends at 439, 1 short of the number.
    comboX_->setX(combo_->x() + number.x - x.right() - COMBO_X_GAP);
    comboX_->setY(combo_->y() + number.y + number.height * baseline - x.y - x.height * baseline);
}

void GameView::dispose() {
    // The reveal stops first, so no late call or timer pass reaches a tile already disposed.
    stopReveal();
    revealTimer_.reset();
    tween::library().killTweensOf(tileContainer_);
    tween::library().killTweensOf(resizableContainer_);
    disposeTiles();
    shaking_.clear();
    BaseView::dispose();
}

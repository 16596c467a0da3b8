/*
 * Connects the match model to the board on screen, in both directions. Model events redraw the
 * board, take pairs off it or update the score, while taps and buttons call the model; undo and
 * selection also change the tiles directly. A new deal is always handled in the same order: build
 * the tiles, fit the board, attach the touch handlers, then set the highlights. Pan and zoom share
 * _autoResize and _minScale with that path: the fit sets the zoom floor, and the first gesture
 * stops automatic refitting until the next match starts.
 */
#include "mahjong/mediator/GameMediator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/model/game/RemovedPieces.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "mahjong/view/game/GameView.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/util/Logger.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"
#include "platform/display/TweenProperties.h"
#include "platform/tween/TweenManager.h"

namespace {

double distance(const display::Point& a, const display::Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Gestures are measured in global coordinates, so moving or scaling the board under the finger
// does not change the distances compared with the tap and pan limits.
display::Point stagePoint(const display::Touch& touch) {
    return {touch.globalX(), touch.globalY()};
}

}  // namespace

const di::Handlers<GameMediator>& GameMediator::eventHandlers() {
    static const di::Handlers<GameMediator> handlers{
        {DI_EVENT(GameEvent, GAME_STARTED), &GameMediator::matchStarted},
        {DI_EVENT(GameEvent, PAIR_REMOVED), &GameMediator::onPairRemoved},
        {DI_EVENT(GameEvent, NO_AVAILABLE_MOVES), &GameMediator::noAvailableMoves},
        {DI_EVENT(GameEvent, SHUFFLE), &GameMediator::shuffleRedraw},
        {DI_EVENT(GameEvent, CHANGE_HIGHLIGHT_TILES), &GameMediator::toggleHighlightTiles},
        {DI_EVENT(GameEvent, SCORE_CHANGE), &GameMediator::onScoreChange},
        {DI_EVENT(GameEvent, COMBO_MULTIPLIER_CHANGED), &GameMediator::onComboMultiplierChange},
        {DI_EVENT(PlayerInfoEvent, TILE_TYPE_CHANGED), &GameMediator::onTileChanged},
        {DI_EVENT(GameEvent, GAME_FINISHED), &GameMediator::matchFinished},
    };
    return handlers;
}

std::string GameMediator::tileAtlasName(int tileId) {
    std::string name = "Mahjong_iPhone_Tiles";
    if (tileId > 0) name += std::to_string(tileId + 1);
    return name;
}

// --- the view -------------------------------------------------------------------------------

void GameMediator::viewAdded(const std::shared_ptr<GameView>& view) {
    // Stored before a match is started below, because matchStarted draws nothing while _view is
    // empty.
    _view = view;
    _view->setTouchable(true);
    eventMap.addMap(view->pauseBtn(), events::Event::TRIGGERED, this,
                    &GameMediator::onPauseBtnTouch);
    eventMap.addMap(view->highlightBtn(), events::Event::TRIGGERED, this,
                    &GameMediator::onHighlightBtnTouch);
    eventMap.addMap(view->hintBtn(), events::Event::TRIGGERED, this, &GameMediator::onHintBtnTouch);
    eventMap.addMap(view->undoBtn(), events::Event::TRIGGERED, this, &GameMediator::onUndoBtnTouch);

    if (savedGame && savedGame->hasSavedGame() && savedGame->info().gameState && mahjong) {
        const auto& info = savedGame->info();
        // matchStarted takes difficulty and level from matchConfig, not from its event, so the
        // saved values have to be there before the match continues.
        if (matchConfig) {
            matchConfig->difficulty = info.difficulty;
            matchConfig->level = info.level;
        }
        mahjong->continueMatch(info.gameState, info.difficulty, info.level);
        const auto& state = mahjong->state();
        // onPairRemoved asks for the medium rectangle only when exactly 10 pieces are left. A
        // match resumed with 10 or fewer, say 6, gets no such moment from its next pairs, so the
        // request is made here.
        if (state && state->board && state->board->piecesOnBoard <= MEDIUM_RECT_PIECES) {
            const bool force = matchConfig && matchConfig->level < FORCED_MEDIUM_RECT_LEVELS;
            if (ruderAriController && ruderAriController->banner()) {
                // A banner placement: a configuration has been applied.
                if (mediumRectMode()) preloadMediumRect(force);
            } else if (ruderAriController && !waitingForAdConfiguration_) {
                // The mode is judged when the configuration arrives, not now. The controller
                // sends "complete" once a run, so this acts at most once.
                waitingForAdConfiguration_ = true;
                // The force flag is captured now, from the level being resumed, while the ad mode
                // is read when the event arrives. The waiting flag stays set, so a later view does
                // not add a second listener.
                adConfigurationListener_ = ruderAriController->addEventListener(
                    events::Event::COMPLETE, [this, force](events::Event&) {
                        if (mediumRectMode()) preloadMediumRect(force);
                    });
            }
        }
    } else if (mahjong && matchConfig && matchConfig->difficulty > 0 && matchConfig->level > 0) {
        // Reached only with a positive difficulty and level. With either at zero no match starts
        // and the screen just gets its music.
        mahjong->startMatch(matchConfig->difficulty, matchConfig->level);
    }
    dispatch(SoundEvent(SoundEvent::GAME_MUSIC));
}

void GameMediator::viewRemoved(const std::shared_ptr<GameView>&) {
    // The mediator outlives the view, so the selection, the press point and the pan flag are reset
    // here, or the next view would inherit them. The ad configuration listener is left in place;
    // it uses only the ad objects and can act without a view.
    if (savedGame) savedGame->clear();
    eventMap.removeAllMappedEvents();
    firstTileSelected.reset();
    _pieceTouchPoint.reset();
    _moving = false;
    _view.reset();
}

// --- match flow -----------------------------------------------------------------------------

void GameMediator::matchStarted(events::Event& event) {
    if (!mahjong || !mahjong->state()) return;
    // An event without a payload counts as a new match, not a resumed one.
    const bool resumed = GameEvent::GameStarted::read(event).value_or(false);
    const int difficulty = matchConfig ? matchConfig->difficulty : 0;
    const int level = matchConfig ? matchConfig->level : 0;

    if (playerInfo && playerInfo->firstTime() && level >= ZOOM_TUTORIAL_LEVEL) {
        dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_ZOOM_TUTORIAL));
    }
    AnalyticsController::screenTracker(
        "start game - difficulty: " + MahjongDifficulty::stringValue(difficulty) +
        ", level: " + std::to_string(level));
    // A pan or pinch in the previous match switched refitting off; every match begins with it on
    // again.
    _autoResize = true;
    if (!_view) return;

    const auto state = mahjong->state();
    if (resumed) {
        _view->continueLevel(mahjong->piecesLayerMap(), mahjong->pieces());
        dispatch(GameEvent::ScoreChange::make(state->points));
        // Saved without a free pair: the shuffle's redraw rebuilds the board right here. The
        // new deal's free pair is found before it is saved, or the next start would shuffle
        // the saved board once more.
        if (!state->canMove) {
            mahjong->shuffle();
            mahjong->getAvailableMove();
        }
    } else {
        _view->configLevel(mahjong->piecesLayerMap(), mahjong->pieces());
        dispatch(GameEvent::ScoreChange::make(0));
    }
    fitNewBoard();
    if (firstTileSelected) setSelected(firstTileSelected, false);
    firstTileSelected.reset();
    attachBoard();
    updateHighlightedPieces();

    // One write: a board on file always comes with its own level.
    if (savedGame) savedGame->saveStartedMatch(state, level, difficulty);
}

// Needs a board already built by configLevel. The fitted scale becomes the lower limit for
// pinching: a board fitted at 0.6 can be zoomed between 0.6 and MAX_SCALE. Later refits after
// removed pairs leave this limit as it was for the full deal.
void GameMediator::fitNewBoard() {
    _view->resizeAndAdjustPosition(mahjong->piecesLayerMap(), false);
    _minScale = _view->resizableContainer()->scaleX();
}

// Handlers are tied to the tile objects, so this has to run after each configLevel; tiles from an
// earlier deal do not pass theirs on. Empty entries in the tile list are skipped.
void GameMediator::attachBoard() {
    for (const auto& tile : _view->tiles()) {
        if (tile) {
            eventMap.addMap(tile, display::TouchEvent::TOUCH, this, &GameMediator::onPieceSelected);
        }
    }
    eventMap.addMap(_view, display::TouchEvent::TOUCH, this, &GameMediator::onViewTouch);
}

// Until the player has panned or pinched, the board is fitted again to the remaining pieces. After
// that only the tile area is updated, so the view the player chose is kept, and settleBoard, which
// reads that area, works with the current extent.
void GameMediator::refitOrReanchor() {
    if (_autoResize) {
        _view->resizeAndAdjustPosition(mahjong->piecesLayerMap());
    } else {
        _view->updateTileArea(mahjong->piecesLayerMap());
    }
}

void GameMediator::onPairRemoved(events::Event& event) {
    const RemovedPiecesPtr record = GameEvent::PairRemoved::read(event).value_or(nullptr);
    if (!_view || !mahjong || !record) return;
    // Both tiles are looked up and their touch handlers unmapped before removePieces takes them
    // off the board, so a tile on its way out no longer reacts to taps.
    auto first = _view->tileAt(record->piece1->id);
    auto second = _view->tileAt(record->piece2->id);
    for (const auto& tile : {first, second}) {
        if (tile) {
            eventMap.removeMap(tile, display::TouchEvent::TOUCH, this,
                               &GameMediator::onPieceSelected);
        }
    }
    if (first && second) _view->removePieces(first, second);
    refitOrReanchor();

    const auto& state = mahjong->state();
    // The test is for equality, so the removal that leaves 10 pieces asks for the rectangle and
    // those that leave 8 or 6 do not ask again.
    if (state && state->board && state->board->piecesOnBoard == MEDIUM_RECT_PIECES &&
        mediumRectMode()) {
        preloadMediumRect(matchConfig && matchConfig->level < FORCED_MEDIUM_RECT_LEVELS);
    }
}

void GameMediator::noAvailableMoves(events::Event&) {
    // Touch stays off during the delay and the popup; shuffleRedraw turns it on again once there
    // is a new deal.
    if (_view) _view->setTouchable(false);
    tween::library().delayedCall(
        NO_MOVES_POPUP_DELAY,
        [this] {
            dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_POPUP_SHUFFLE));
        },
        lifetime());
}

void GameMediator::shuffleRedraw(events::Event&) {
    if (!_view || !mahjong) return;
    _view->setTouchable(true);
    // The old board's tiles go with it; a selection among them means nothing any more.
    firstTileSelected.reset();
    // The same steps as for a new match, except that _autoResize keeps its value: the new deal is
    // fitted once, but after an earlier pan later pairs do not refit it.
    _view->configLevel(mahjong->piecesLayerMap(), mahjong->pieces());
    fitNewBoard();
    attachBoard();
    updateHighlightedPieces();
}

void GameMediator::toggleHighlightTiles(events::Event&) {
    updateHighlightedPieces();
}

// Marks the blocked tiles, not the free ones: every tile first gets the mode's state, then the
// removable pieces are cleared. With the mode off both passes clear, which also ends a hint's tint
// early. Each face and its depth image have to change together.
void GameMediator::updateHighlightedPieces() {
    if (!_view || !mahjong) return;
    const bool on = mahjong->highlight();
    for (const auto& tile : _view->tiles()) {
        if (!tile) continue;
        auto depth = _view->depthImage(tile.get());
        if (on) {
            tile->setHighlightColor(TilePicture::DEFAULT_HIGHLIGHT_COLOR);
            if (depth) depth->setHighlightColor(TilePicture::DEFAULT_HIGHLIGHT_COLOR);
        }
        tile->setHighlighted(on);
        if (depth) depth->setHighlighted(on);
    }
    for (const auto& piece : mahjong->removablePieces()) {
        if (!piece) continue;
        if (auto tile = _view->tileAt(piece->id)) {
            tile->setHighlighted(false);
            if (auto depth = _view->depthImage(tile.get())) depth->setHighlighted(false);
        }
    }
}

void GameMediator::onScoreChange(events::Event& event) {
    if (!_view) return;
    _view->score()->setText(std::to_string(GameEvent::ScoreChange::read(event).value_or(0)));
}

void GameMediator::onComboMultiplierChange(events::Event& event) {
    if (!_view) return;
    // Without a payload the multiplier shown is 1; a fractional one is cut to its whole part.
    _view->changeComboText(
        static_cast<int>(GameEvent::ComboMultiplierChanged::read(event).value_or(1)));
}

void GameMediator::onTileChanged(events::Event& event) {
    const auto change = PlayerInfoEvent::TileTypeChanged::read(event);
    if (!_view || !change) return;
    // The old set is released before the new one loads, and the tiles are redrawn only when
    // loading reports completion. The two names count differently: set 0 is the atlas without a
    // number but is loaded as tile1, and set 1 ends in 2 in both.
    if (assets->manager) {
        assets->manager->removeTextureAtlas(tileAtlasName(change->oldTileId), true);
    }
    GameAssets::loadTileAtlas("tile" + std::to_string(change->newTileId + 1),
                              guard([this](double progress) {
                                  if (progress >= 1 && _view) _view->redrawTiles();
                              }));
}

void GameMediator::matchFinished(events::Event& event) {
    const auto result = GameEvent::GameFinished::read(event);
    const int difficulty = matchConfig ? matchConfig->difficulty : 0;
    const int level = matchConfig ? matchConfig->level : 0;
    if (playerInfo) {
        // Progress is added up over all three difficulties, so last unlocked levels of 3, 2 and 1
        // give 6 and reach a threshold of 6.
        const int sum = playerInfo->getLastUnlockedLevel(1) + playerInfo->getLastUnlockedLevel(2) +
                        playerInfo->getLastUnlockedLevel(3);
        // Without an ad mediator the threshold keeps its default, 0.
        const int threshold = adMediator ? adMediator->levelsToEnableFullscreen : 0;
        if (sum >= threshold) {
            Logger::d("AdMediatorADX", "*** enabling ingame fullscreen");
            if (ruderAriController) {
                ruderAriController->setFullbannerEnabled(true);
                // The controller keeps the handle; the popup finds it destroyed.
                if (const auto& mediumRect = ruderAriController->mediumRect())
                    mediumRect->destroy();
            }
        }
    }
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_POPUP_WIN));
    if (playerInfo && result) {
        // The new result takes the place of this level's stored score, so a replay is not counted
        // twice. With a total of 5000, a stored 800 and a result of 900 plus a bonus of 100, 5200
        // is sent.
        sendoScoreToLeaderBord(playerInfo->getTotalScore(difficulty) -
                               playerInfo->getLevelScore(difficulty, level) + result->points +
                               result->bonus);
    }
    if (mahjong && mahjong->highlight()) dispatch(GameEvent(GameEvent::CHANGE_HIGHLIGHT_TILES));
}

void GameMediator::sendoScoreToLeaderBord(double score) {
    dispatch(GameEvent::SubmitScore::make(score));
}

// The rectangle is ruled out only when fullscreen ads are allowed and the setting prefers them
// over it. Without an ad mediator the answer is false, so nothing is preloaded.
bool GameMediator::mediumRectMode() const {
    return adMediator && (adMediator->fullscreenIsDisabled() ||
                          !adMediator->enableFullscreenAndDisableMediumRect);
}

void GameMediator::preloadMediumRect(bool force) {
    if (ruderAriController) ruderAriController->preloadMediumRect(force);
}

// --- buttons --------------------------------------------------------------------------------

void GameMediator::onPauseBtnTouch(events::Event&) {
    if (soundController) soundController->play(SoundController::BUTTON);
    dispatch(GameEvent::GamePause::make(true));
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_POPUP_MENU));
}

void GameMediator::onHighlightBtnTouch(events::Event&) {
    if (!mahjong || !mahjong->state()) return;
    dispatch(GameEvent(GameEvent::BLOCK_REVERSE_HIGHLIGHT));
    // No tile is touched here; the board follows when CHANGE_HIGHLIGHT_TILES reaches
    // toggleHighlightTiles.
    mahjong->setHighlight(!mahjong->highlight());
    if (soundController) soundController->play(SoundController::HIGHLIGHT);
}

void GameMediator::onHintBtnTouch(events::Event&) {
    if (!mahjong || !mahjong->state()) return;
    const auto pair = mahjong->hint();
    // Without a full pair the hint costs nothing: the combo, the freeze and the time bar are still
    // untouched at this point.
    if (pair.size() < 2) return;
    if (soundController) soundController->play(SoundController::HINT);
    dispatch(GameEvent(GameEvent::RESET_COMBO));
    dispatch(GameEvent(GameEvent::UNFREEZE_TIME));
    if (gameTimerModel) {
        // The price follows the speed of the bar: at 0.5 per second a hint takes 8 * 0.5 = 4 off
        // it.
        gameTimerModel->setTimeLeft(gameTimerModel->timeLeft() -
                                    HINT_TICKS * gameTimerModel->downPerSecond());
    }
    dispatch(GameEvent(GameEvent::TIMER_BAR_CHANGE));
    if (!_view) return;
    // Only the ids go into the timer below. The pair may be matched or the board dealt anew before
    // the tint ends, so the tiles are looked up again by id then.
    const int ids[] = {pair[0]->id, pair[1]->id};
    for (int id : ids) {
        if (auto tile = _view->tileAt(id)) {
            auto depth = _view->depthImage(tile.get());
            tile->setHighlighted(true);
            tile->setHighlightColor(HINT_COLOR);
            if (depth) {
                depth->setHighlighted(true);
                depth->setHighlightColor(HINT_COLOR);
            }
        }
    }
    // Whatever tiles then stand in the two slots lose the hint tint.
    std::weak_ptr<GameView> view = _view;
    // The weak reference keeps a waiting timer from holding a closed view; if the view is gone,
    // there is nothing left to reset.
    display::juggler().delayedCall(
        HINT_TINT_SECONDS,
        [view, a = ids[0], b = ids[1]] {
            auto v = view.lock();
            if (!v) return;
            for (int id : {a, b}) {
                auto tile = v->tileAt(id);
                if (!tile) continue;
                tile->setHighlightColor(TilePicture::DEFAULT_HIGHLIGHT_COLOR);
                tile->setHighlighted(false);
                if (auto depth = v->depthImage(tile.get())) {
                    depth->setHighlightColor(TilePicture::DEFAULT_HIGHLIGHT_COLOR);
                    depth->setHighlighted(false);
                }
            }
        },
        lifetime());
}

void GameMediator::onUndoBtnTouch(events::Event&) {
    if (!mahjong || !mahjong->state()) return;
    const auto record = mahjong->undo();
    if (!record) return;
    if (soundController) soundController->play(SoundController::UNDO);
    if (!_view) return;
    _view->addPieces(record->piece1, record->piece2);
    // onPairRemoved unmapped the touch handler when the pair left, so the tiles put back need it
    // mapped again or they would ignore taps.
    for (const auto& piece : {record->piece1, record->piece2}) {
        if (auto tile = _view->tileAt(piece->id)) {
            eventMap.addMap(tile, display::TouchEvent::TOUCH, this, &GameMediator::onPieceSelected);
        }
    }
    if (firstTileSelected) {
        setSelected(firstTileSelected, false);
        firstTileSelected.reset();
    }
    // The returned pieces can cover or block others, so the free set is marked anew, and the board
    // is fitted last, when it has its larger extent again.
    updateHighlightedPieces();
    refitOrReanchor();
}

// --- touch ----------------------------------------------------------------------------------

void GameMediator::setSelected(const std::shared_ptr<Tile>& tile, bool selected) {
    // A tile's face and its depth image are separate objects, so a selection has to be set on
    // both.
    tile->setSelected(selected);
    if (_view) {
        if (auto depth = _view->depthImage(tile.get())) depth->setSelected(selected);
    }
}

MahjongPiecePtr GameMediator::findInRemovablePieces(int id) const {
    if (!mahjong || !mahjong->state()) return nullptr;
    for (const auto& piece : mahjong->removablePieces()) {
        if (piece && piece->id == id) return piece;
    }
    return nullptr;
}

void GameMediator::onPieceSelected(events::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event || !_view || !mahjong || !mahjong->state()) return;
    const display::DisplayObject* board = _view->tileContainer().get();

    if (auto began = event->getTouch(board, display::TouchPhase::BEGAN)) {
        // Press and release arrive in separate calls. The press point is kept between them, and
        // the moves in between leave it alone.
        _pieceTouchPoint = stagePoint(*began);
        return;
    }
    if (!_pieceTouchPoint) return;
    auto ended = event->getTouch(board, display::TouchPhase::ENDED);
    if (!ended) return;
    const double d = distance(*_pieceTouchPoint, stagePoint(*ended));
    // Clearing the point makes one press count once: another call for the same release stops at
    // the check above. Only press and release positions are compared, and a distance of exactly 30
    // is still a tap.
    _pieceTouchPoint.reset();
    if (d > TAP_DISTANCE) return;

    auto* face = dynamic_cast<Tile*>(ended->target());
    if (!face) return;
    // The touched face must be the very tile the view now holds under that id. A face that has
    // been removed or replaced but is still being touched is ignored.
    std::shared_ptr<Tile> t = _view->tileAt(face->id());
    if (!t || t.get() != face) return;

    if (!findInRemovablePieces(t->id())) {
        // Hand the tap up the stack lying exactly on it, to the first free tile.
        bool found = false;
        // Tapping a covered tile can select the one on top. With two pieces stacked on the tapped
        // one, the climb tries the first, then the second, and ends when nothing lies above or a
        // piece has no tile.
        while (auto over = mahjong->getPieceOver(t->id())) {
            auto upper = _view->tileAt(over->id);
            if (!upper) break;
            t = upper;
            if (findInRemovablePieces(t->id())) {
                found = true;
                break;
            }
        }
        if (!found) {
            // The climb has moved t, so the highest tile reached is the one that shakes, not
            // necessarily the one tapped.
            _view->shakeTile(t);
            return;
        }
    }

    setSelected(t, true);
    mahjong->tracePieceById(t->id());
    if (!firstTileSelected) {
        firstTileSelected = t;
    } else if (firstTileSelected != t) {
        // A reference of its own keeps the first tile usable below even if a handler that runs
        // during the match clears firstTileSelected, as shuffleRedraw does.
        auto first = firstTileSelected;
        const bool ok = mahjong->matchPieces(first->id(), t->id());
        if (ok) {
            if (soundController) soundController->play(SoundController::MATCH_PIECE);
            setSelected(first, false);
            setSelected(t, false);
            firstTileSelected.reset();
        } else {
            setSelected(first, false);
            // After a mismatch the second tile stays selected and becomes the first of the next
            // attempt, so tapping A, then B, then B's partner needs no extra tap.
            firstTileSelected = t;
        }
    } else {
        // A second tap on the selected tile takes the selection back.
        setSelected(t, false);
        firstTileSelected.reset();
    }

    // Runs only when the tap leaves a tile selected. If another free piece has the same value, the
    // ad mediator is told once; the break keeps several partners from counting more than once per
    // tap.
    if (firstTileSelected) {
        for (const auto& piece : mahjong->removablePieces()) {
            if (piece && piece->value == firstTileSelected->value() &&
                piece->id != firstTileSelected->id()) {
                if (adMediator) adMediator->registerEventAndTryToShow();
                break;
            }
        }
    }
    updateHighlightedPieces();
}

void GameMediator::onViewTouch(events::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event || !_view) return;
    const auto mine = event->getTouches(_view.get());
    if (mine.empty()) return;
    const auto& t0 = mine.front();

    if (t0->phase() == display::TouchPhase::BEGAN) {
        touchStartPoint = stagePoint(*t0);
        return;
    }
    if (t0->phase() == display::TouchPhase::ENDED) {
        // Only a gesture that really moved the board is settled; a plain tap ends here without
        // starting a tween.
        if (_moving) settleBoard();
        _moving = false;
        return;
    }
    // A single finger has to travel more than 22 units before the board follows, so a slightly
    // shaky tap does not shift it. Two moving fingers, checked next, start the gesture at once.
    if (t0->phase() == display::TouchPhase::MOVED && !_moving &&
        distance(touchStartPoint, stagePoint(*t0)) > PAN_DISTANCE) {
        _moving = true;
        _autoResize = false;
    }
    const auto moved = event->getTouches(_view.get(), display::TouchPhase::MOVED);
    if (moved.size() == 2) {
        _moving = true;
        _autoResize = false;
    }
    if (!_moving || moved.empty()) return;

    const auto& board = _view->resizableContainer();
    if (moved.size() == 2) {
        const display::DisplayObject* space = _view.get();
        const display::Point a = moved[0]->getLocation(space);
        const display::Point b = moved[1]->getLocation(space);
        const display::Point pa = moved[0]->getPreviousLocation(space);
        const display::Point pb = moved[1]->getPreviousLocation(space);
        // The previous finger positions in board coordinates have to be read before the pivot or
        // position changes, since both alter that conversion. Their midpoint becomes the pivot and
        // the current midpoint its place, so the board point between the fingers stays there while
        // it scales.
        const display::Point qa = moved[0]->getPreviousLocation(board.get());
        const display::Point qb = moved[1]->getPreviousLocation(board.get());
        board->setPivotX((qa.x + qb.x) / 2);
        board->setPivotY((qa.y + qb.y) / 2);
        board->setX((a.x + b.x) / 2);
        board->setY((a.y + b.y) / 2);
        const double before = distance(pa, pb);
        // Two fingers on the same spot give a distance of 0; a factor of 1 avoids the division and
        // leaves the scale unchanged.
        double factor = before > 0 ? distance(a, b) / before : 1;
        // Tames sudden jumps outward: fingers going from 100 to 130 apart in one step give 1.3,
        // which is cut to 1.05, while 100 to 112 keeps its 1.12. Steps inward are not limited
        // here.
        if (factor > PINCH_STEP_LIMIT) factor = PINCH_STEP;
        double scale = board->scaleX() * factor;
        // With a floor of 0.6, a result of 1.045 becomes 1 and one of 0.558 becomes 0.6. The floor
        // is applied last, so it wins for a board that was fitted at more than 1.
        if (scale > MAX_SCALE) scale = MAX_SCALE;
        if (scale < _minScale) scale = _minScale;
        board->setScale(scale);
        return;
    }
    const auto& first = moved.front();
    board->setX(board->x() + first->globalX() - first->previousGlobalX());
    board->setY(board->y() + first->globalY() - first->previousGlobalY());
}

void GameMediator::settleBoard() {
    const auto& board = _view->resizableContainer();
    const double W = BaseView::currentStageWidth();
    const double H = BaseView::currentStageHeight();
    const double s = board->scaleX();
    double x = board->x(), y = board->y();
    // A pinch can leave the pivot anywhere on the board, and x and y give the pivot's place.
    // Adding the scaled pivot turns limits for the board's edges into limits for x and y.
    const double px = board->pivotX() * s, py = board->pivotY() * s;
    const double w = _view->tileArea().width * s, h = _view->tileArea().height * s;
    const double b = _view->bottomBar()->height();
    const double fx = (W - RIGHT_ROOM) - w;
    const double fy = H - h;
    const double left = px + EDGE_MARGIN + LEFT_ROOM;
    const double right = px + fx + 2 * EDGE_MARGIN;
    // With W 960 and the pivot at 0, a board 600 wide has fx 315 and limits 53 and 325, so x 20
    // becomes 53 and x 400 becomes 325. One 1200 wide has fx -285 and a right limit of -275; the
    // tests turn round, so x 100 goes back to 53 and x -300 to -275, and no gap opens at either
    // side.
    if (fx > 0) {
        if (x < left)
            x = left;
        else if (x > right)
            x = right;
    } else {
        if (x > left)
            x = left;
        else if (x < right)
            x = right;
    }
    const double top = py + EDGE_MARGIN;
    // The bottom bar's height is kept free as well. With H 640, a board 500 high and a bar of 60,
    // y may lie between 5 and 75; a board 800 high may be drawn up to -225, which brings its last
    // row above the bar.
    const double bottom = py + fy - EDGE_MARGIN - b;
    if (fy > 0) {
        if (y < top)
            y = top;
        else if (y > bottom)
            y = bottom;
    } else {
        if (y > top)
            y = top;
        else if (y < bottom)
            y = bottom;
    }
    // The tween also runs when the board is within its limits; its targets are then the current
    // position.
    tween::library().to(
        board, SETTLE_DURATION,
        {{display::TweenProperties::x(board), x}, {display::TweenProperties::y(board), y}});
}

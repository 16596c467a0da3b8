/*
 * Drives the game screen's mediator through a booted container, with real touches and bus events,
 * and checks what comes out: the events sent, the tints and positions of the tiles, the time left,
 * the sounds and the ad calls. SetUp puts recording doubles into the mediator for sound and ads. A
 * test then either opens a new match with openGame() or resumes a hand-made board with resume(),
 * which stores a saved match first and lets the start delay pass. Tiles are addressed by id, which
 * is a cell's place in the board list. Events land in the shared list `sent` only after record()
 * has named their types, so where that call stands decides what a test sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/MahjongUtils.h"
#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/GameMediator.h"
#include "mahjong/mediator/MediatorFixture.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/game/GameTimerView.h"
#include "mahjong/view/game/GameView.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "platform/display/TextureAtlas.h"
#include "platform/extensions/ExtensionSlot.h"
#include "support/AppState.h"
#include "support/AssetRegistry.h"
#include "support/MatchState.h"
#include "support/PhoneAdController.h"
#include "support/Services.h"
#include "support/doubles/RecordingAnalytics.h"

namespace {

// Half the 80 by 104 pixels of the solid textures that SetUp registers. centre() and the rim taps
// work out points inside a tile from these, so textures and constants have to change together.
constexpr double kTileW = 40, kTileH = 52;  // the face pictures below, in stage units

// Stands in for the sound controller and keeps the names in the order they were played, so a test
// can compare the whole list and also notice a sound that should not have come.
class RecordingSound : public SoundController {
public:
    void play(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

/// The ad controller as the game screen sees it: it records the preloads and the in-game
/// fullscreen switch, and is given a banner or sends "complete" when a test says so.
class RecordingAdController : public testsupport::PhoneAdController {
public:
    // Only notes the call; the base class is not asked to load anything.
    void preloadMediumRect(bool forceLoad) override { preloads.push_back(forceLoad ? 1 : 0); }
    // Notes the value and still passes it on, so that the base controller's own enabled state
    // stays in step with what was recorded.
    void setFullbannerEnabled(bool value) override {
        switched.push_back(value);
        SmartAdController::setFullbannerEnabled(value);
    }
    /// A banner placement: the sign that a configuration has been applied.
    void setBanner(bool present) {
        // Only the presence of the banner counts here, so a handle of 0 and a null second argument
        // will do. Without a banner, a match close to its end does not preload at once.
        if (present) {
            _banner = std::make_shared<SmartBanner>(0, nullptr);
        } else {
            _banner.reset();
        }
    }
    // Sends the event that a mediator still without a configuration is waiting for; the postponed
    // preload is decided inside this call.
    void complete() { dispatchEventWith(events::Event::COMPLETE); }

    std::vector<int> preloads;  // the force flags, 1 for forced
    // One entry for each call, so an empty list means that the switch was never touched, which is
    // not the same as a recorded false.
    std::vector<bool> switched;
};

/// The ad mediator with the player's progress given by the test; it counts player events.
class ScriptedAdMediator : public AdMediatorADX {
public:
    // Counts instead of showing an ad. The count rises when a tile becomes selected and has a free
    // partner.
    void registerEventAndTryToShow() override { ++playerEvents; }
    bool fullscreenIsDisabled() const override { return fullscreenDisabled; }

    // True stands for medium-rectangle mode, given the switch that SetUp turns on. A test sets it
    // before the moment at which the mediator asks.
    bool fullscreenDisabled = false;
    int playerEvents = 0;
};

// One tile of a test board. x and y count half tiles, so tiles side by side are 2 apart and a
// difference of 1 overlaps by half. Equal values make a pair.
struct Cell {
    int layer, x, y, value;
};

// A board on which every touch rule shows: P1 lies exactly on P0; Q1 lies exactly on Q0 and is
// covered by Q2, which lies half a tile aside; R, S, T and U stand alone, R and T alike, S and
// U alike. Ids follow the list.
const std::vector<Cell> kBoard = {
    {0, 0, 0, 5},   // 0 P0, blocked
    {1, 0, 0, 5},   // 1 P1, free
    {0, 10, 0, 6},  // 2 Q0, blocked
    {1, 10, 0, 6},  // 3 Q1, blocked by Q2
    {2, 11, 0, 9},  // 4 Q2, free
    {0, 20, 0, 7},  // 5 R
    {0, 24, 0, 8},  // 6 S
    {0, 28, 0, 7},  // 7 T
    {0, 40, 0, 8},  // 8 U, far right: the board is wider than the screen's room
};
// Places in kBoard, which stateOf() turns into ids. They hold only for kBoard and for boards cut
// from its beginning; tests with other boards use plain numbers.
constexpr int P0 = 0, P1 = 1, Q0 = 2, Q1 = 3, R = 5, S = 6, T = 7;

// Turns a cell list into a match ready to be resumed. The grid is sized to the outermost tile,
// with 2 added because a tile spans two columns and two rows: kBoard, whose last tile is at x 40,
// gets 3 layers, 2 rows and 42 columns. A piece is entered only at its own x and y, not in the
// other cells it covers.
GameStatePtr stateOf(const std::vector<Cell>& cells) {
    int layers = 0, rows = 0, columns = 0;
    for (const auto& c : cells) {
        layers = std::max(layers, c.layer + 1);
        rows = std::max(rows, c.y + 2);
        columns = std::max(columns, c.x + 2);
    }
    auto board = std::make_shared<MahjongBoard>();
    board->piecesLayerMap.assign(layers, std::vector<std::vector<MahjongPiecePtr>>(
                                             rows, std::vector<MahjongPiecePtr>(columns)));
    for (const auto& c : cells) {
        auto p = std::make_shared<MahjongPiece>();
        p->layer = c.layer, p->indexX = c.x, p->indexY = c.y, p->value = c.value;
        // Read before the push_back, so the id equals the piece's index in the list, counted from
        // 0.
        p->id = static_cast<int>(board->pieces.size());
        p->addedToBoardAt = p->id;
        board->pieces.push_back(p);
        board->piecesLayerMap[c.layer][c.y][c.x] = p;
    }
    // Has to follow the loop: whether a piece is free depends on its neighbours and on what lies
    // above it, so the map must be complete.
    board->removablePieces = MahjongUtils::setRemovablePieces(board->piecesLayerMap, board->pieces);
    board->totalPieces = board->piecesOnBoard = static_cast<unsigned>(cells.size());
    auto state = std::make_shared<GameState>();
    state->board = board;
    // Set without looking at the board. A test that expects the match to run out of moves relies
    // on this starting as true.
    state->canMove = true;
    return state;
}

// Holds the game screen with its two views, the beans under test and the doubles. The views are
// created by openGame(), not by SetUp, so a test can still change the configuration, the saved
// match or the doubles before the mediator gets its view.
class GameMediatorTest : public testsupport::MediatorFixture {
protected:
    void SetUp() override {
        MediatorFixture::SetUp();
        // Tile loads that earlier tests left running would hold up the ones of this test.
        auto registry = GameAssets::assetManager();
        // The reset would also drop the asset manager that the base SetUp left in place, so it is
        // held in a local and put back afterwards.
        testsupport::AppState::resetGameAssets();
        GameAssets::assetManager() = registry;
        auto& assets = *GameAssets::assetManager();
        // Faces are counted from 1 to 42 here while textureNameFor() takes an index from 0, hence
        // the minus one. With plain textures under these names the tiles can be drawn without
        // loading an atlas.
        for (int face = 1; face <= 42; ++face) {
            testsupport::AssetRegistry::addTexture(assets, Tile::textureNameFor(face - 1),
                                                   display::Texture::solid(80, 104, 0xF0F0F0FF));
        }
        testsupport::AssetRegistry::addTexture(assets, "Tiles_Depth",
                                               display::Texture::solid(80, 104, 0x603010FF));
        for (const char* icon :
             {"Ingame_Bt_Pause", "Ingame_Bt_Undo", "Ingame_Bt_Hint", "Ingame_Bt_Highlight_On",
              "Ingame_Timer_BG", "Ingame_Timer_Bar", "Ingame_Timer_Star", "Ingame_Timer_Freeze",
              "Ingame_Timer_Star_Freeze", "freeze01"}) {
            testsupport::AssetRegistry::addTexture(assets, icon,
                                                   display::Texture::solid(40, 40, 0xFFFFFFFF));
        }
        // The textures are registered by now, and the doubles below go in before a view is added,
        // so the mediator works with them from the start of the match.
        boot();
        mediator = container->getBean<GameMediator>();
        ASSERT_NE(mediator, nullptr);
        mediator->soundController = sound;
        // With the switch on, medium-rectangle mode is the fullscreen gate alone.
        adMediator->enableFullscreenAndDisableMediumRect = true;
        // A threshold of 0 is reached by every level sum, so the in-game fullscreen is not held
        // back unless a test raises it.
        adMediator->levelsToEnableFullscreen = 0;
        mediator->ruderAriController = ads;
        mediator->adMediator = adMediator;
        mahjong = container->getBean<MahjongGame>();
        matchConfig = container->getBean<MatchConfig>();
        timerModel = container->getBean<GameTimerModel>();
        // What a new match starts with. A resumed match overwrites both values with the saved
        // ones.
        matchConfig->difficulty = 1;
        matchConfig->level = 1;
    }
    void TearDown() override {
        for (auto* v : {static_cast<display::DisplayObject*>(view.get()),
                        static_cast<display::DisplayObject*>(timerView.get())}) {
            // Null when the test never opened a screen, or when it disposed of the views itself
            // and reset the pointers.
            if (v) v->dispose();
        }
        MediatorFixture::TearDown();
    }

    /// The game screen as the registry shows it: the board view, then a new time bar.
    void openGame() {
        // Each view goes on the stage first and is announced to the container second. The match
        // starts inside the first viewAdded(), so `view` must be assigned by then for listeners
        // that look at it during the start.
        view = std::make_shared<GameView>();
        timerView = std::make_shared<GameTimerView>();
        stage->addChild(view);
        container->viewAdded(view);
        stage->addChild(timerView);
        container->viewAdded(timerView);
    }

    /// Resumes a saved match of the board given, up to its start 0.25 s later.
    void resume(const std::vector<Cell>& cells, int level = 1) {
        // The level defaults to 1 and the difficulty is fixed at 1. The final assertion compares
        // pointers: the game plays on the very state built here, so a test may read the board
        // through either.
        state = stateOf(cells);
        stores.savedGame->updateGameState(state);
        stores.savedGame->setLevelAndDifficulty(level, 1);
        testsupport::MatchState::setHasSavedGame(*stores.savedGame, true);
        openGame();
        // Just past the quarter second after which a resumed board is built. Before that, tile()
        // returns null and a tap on a tile could not be aimed.
        runFor(0.3);
        ASSERT_EQ(mahjong->state(), state);
    }

    std::shared_ptr<Tile> tile(int id) const { return view->tileAt(id); }
    // Goes through the tile's current transform, so the point is right after a pan or a zoom too,
    // but it goes stale once the board moves again.
    display::Point centre(int id) const {
        return tile(id)->localToGlobal({kTileW / 2, kTileH / 2});
    }
    // Two equal points: the finger goes down and comes up without moving, so the touch cannot turn
    // into a pan.
    void tap(const display::Point& p) { gesture({p, p}); }
    void tapTile(int id) { tap(centre(id)); }
    // Measured in stage coordinates, which takes in the position and scale of whatever the button
    // sits in.
    void tapButton(const display::DisplayObjectPtr& button) {
        const auto b = button->getBounds(stage.get());
        tap({b.x + b.width / 2, b.y + b.height / 2});
    }
    // Judges by the tint alone. Tests compare mediator->selectedTile() separately, since the
    // picture and the mediator's own record could disagree.
    bool isSelected(int id) const {
        return tile(id)->color() == TilePicture::DEFAULT_SELECTION_COLOR;
    }
    /// The board's left edge on the screen (the tile area's corner is the board's origin).
    double boardLeft() const {
        // The stage position of the container's local x 0. With x 200, pivot 300 and scale 0.5 it
        // is 200 - 150 = 50. The container's x alone would not tell where the tiles are, as it
        // depends on the pivot.
        const auto& b = view->resizableContainer();
        return b->x() - b->pivotX() * b->scaleX();
    }
    /// Both fingers' gestures, frame by frame.
    void pinch(const std::vector<std::pair<display::Point, display::Point>>& frames) {
        // Needs at least two frames, because a single one would only put the fingers down. The
        // last frame lifts them, so callers repeat the final positions to have that distance
        // handled as a move first.
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const display::TouchPhase phase = i == 0                   ? display::TouchPhase::BEGAN
                                              : i + 1 == frames.size() ? display::TouchPhase::ENDED
                                                                       : display::TouchPhase::MOVED;
            touches.enqueue(0, phase, frames[i].first.x, frames[i].first.y);
            touches.enqueue(1, phase, frames[i].second.x, frames[i].second.y);
            // Both fingers are queued before the step, so the mediator sees them move together and
            // not as two changes of distance.
            touches.advance();
        }
    }
    std::size_t indexOf(const std::string& type) const {
        return std::find(sent.begin(), sent.end(), type) - sent.begin();
    }

    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<GameMediator> mediator;
    std::shared_ptr<MahjongGame> mahjong;
    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<GameTimerModel> timerModel;
    std::shared_ptr<GameView> view;
    std::shared_ptr<GameTimerView> timerView;
    GameStatePtr state;
    std::shared_ptr<RecordingAdController> ads = std::make_shared<RecordingAdController>();
    std::shared_ptr<ScriptedAdMediator> adMediator = std::make_shared<ScriptedAdMediator>();
};

// --- match start ----------------------------------------------------------------------------

TEST_F(GameMediatorTest, ANewMatchIsBuiltBeforeTheGameMusicAndSaved) {
    // The order of the two events would not prove that the tiles exist, so the listener looks for
    // tile 0 at the very moment the music is asked for.
    bool builtBeforeMusic = false;
    container->dispatcher()
        ->addEventListener(
            SoundEvent::GAME_MUSIC,
            [&](events::Event&) { builtBeforeMusic = view && view->tileAt(0) != nullptr; })
        .release();
    record({GameEvent::GAME_STARTED, SoundEvent::GAME_MUSIC});
    openGame();
    EXPECT_TRUE(builtBeforeMusic);
    EXPECT_EQ(sent, (std::vector<std::string>{"gameStarted", "gameMusic"}));
    EXPECT_TRUE(view->isRevealing());
    EXPECT_TRUE(mediator->autoResize());
    EXPECT_DOUBLE_EQ(mediator->minScale(), view->resizableContainer()->scaleX());
    // The same pointer, not an equal copy: the saved match follows the one being played.
    EXPECT_EQ(stores.savedGame->info().gameState, mahjong->state());
    EXPECT_EQ(stores.savedGame->info().level, 1);
    EXPECT_EQ(stores.savedGame->info().difficulty, 1);
    EXPECT_FALSE(stores.savedGame->isContinuingGame());
    // Long enough for the reveal to finish, after which no tile may be left hidden.
    runFor(1.5);
    for (const auto& piece : mahjong->pieces()) EXPECT_TRUE(tile(piece->id)->visible());
}

// Stores the match by hand because resume() would run past the delay that is checked here. Level 4
// and difficulty 2 differ from the 1 and 1 of SetUp, so finding them in the configuration shows
// that the saved values won.
TEST_F(GameMediatorTest, AResumedMatchSendsTheMusicFirstAndBuildsTheBoardAQuarterSecondLater) {
    state = stateOf(kBoard);
    state->points = 70;
    stores.savedGame->updateGameState(state);
    stores.savedGame->setLevelAndDifficulty(4, 2);
    testsupport::MatchState::setHasSavedGame(*stores.savedGame, true);
    record({GameEvent::GAME_STARTED, SoundEvent::GAME_MUSIC});
    openGame();
    EXPECT_EQ(sent, std::vector<std::string>{"gameMusic"});
    EXPECT_EQ(matchConfig->difficulty, 2);
    EXPECT_EQ(matchConfig->level, 4);
    EXPECT_EQ(tile(0), nullptr);
    runFor(0.25);
    EXPECT_EQ(sent, (std::vector<std::string>{"gameMusic", "gameStarted"}));
    ASSERT_NE(tile(0), nullptr);
    EXPECT_TRUE(tile(0)->visible());
    EXPECT_EQ(view->score()->text(), "70");
}

// Opening the screen saves the new match, and removing the view drops it again. Tests that open
// several screens in a loop depend on this: the next openGame() finds nothing to resume.
TEST_F(GameMediatorTest, LeavingTheGameScreenAbandonsTheSavedMatch) {
    openGame();
    ASSERT_NE(stores.savedGame->info().gameState, nullptr);
    container->viewRemoved(view);
    EXPECT_EQ(stores.savedGame->info().gameState, nullptr);
    EXPECT_FALSE(stores.savedGame->hasSavedGame());
    EXPECT_EQ(mediator->view(), nullptr);
}

// --- taps -----------------------------------------------------------------------------------

TEST_F(GameMediatorTest, TappingTheRimOfACoveredTileSelectsTheFreeTileExactlyOnIt) {
    // The tap lands on P0 at (38, 50), 2 units inside its right and lower edges, where P1 does not
    // cover it. P0 is blocked, so the mediator looks for a free tile at the same place in the
    // layers above.
    resume(kBoard);
    tap(tile(P0)->localToGlobal({kTileW - 2, kTileH - 2}));
    EXPECT_EQ(mediator->selectedTile(), tile(P1));
    EXPECT_TRUE(isSelected(P1));
    // A tile is drawn as a face and a separate depth picture, and a selection has to tint both.
    EXPECT_EQ(view->depthImage(tile(P1).get())->color(), TilePicture::DEFAULT_SELECTION_COLOR);
    EXPECT_FALSE(isSelected(P0));
}

// Selects R first so that there is a selection to lose. Q2 covers Q1 but lies half a tile aside,
// so it does not belong to the stack of Q0: the top of that stack is Q1, which is blocked, and it
// shakes instead of being selected.
TEST_F(GameMediatorTest, AStackWithoutAFreeTileShakesItsTopTileAndKeepsTheSelection) {
    resume(kBoard);
    tapTile(R);
    tap(tile(Q0)->localToGlobal({kTileW - 2, kTileH - 2}));
    EXPECT_EQ(mediator->selectedTile(), tile(R));
    EXPECT_DOUBLE_EQ(tile(Q1)->pivotX(), kTileW / 2);  // Q1 shakes, about its centre
    EXPECT_DOUBLE_EQ(tile(Q0)->pivotX(), 0);
    EXPECT_FALSE(tile(Q0)->touchable());  // the tile under a shaking one takes no touch
    // The shake must leave no trace: pivot and rotation return to 0 and the tile underneath takes
    // touches again.
    runFor(0.5);
    EXPECT_DOUBLE_EQ(tile(Q1)->pivotX(), 0);
    EXPECT_DOUBLE_EQ(tile(Q1)->rotation(), 0);
    EXPECT_TRUE(tile(Q0)->touchable());
}

TEST_F(GameMediatorTest, SelectionsPairsAndPlayerEvents) {
    // R has its free partner in T, and S has its own in U, so both selections below count as
    // player events.
    resume(kBoard);
    tapTile(R);  // a first selection with a free partner
    EXPECT_TRUE(isSelected(R));
    EXPECT_EQ(adMediator->playerEvents, 1);
    tapTile(S);  // another face: S stays selected, and it has a free partner too
    EXPECT_FALSE(isSelected(R));
    EXPECT_TRUE(isSelected(S));
    EXPECT_EQ(mediator->selectedTile(), tile(S));
    EXPECT_EQ(adMediator->playerEvents, 2);
    tapTile(S);  // the selected tile again: deselected, no player event
    EXPECT_FALSE(isSelected(S));
    EXPECT_EQ(mediator->selectedTile(), nullptr);
    EXPECT_EQ(adMediator->playerEvents, 2);

    tapTile(R);
    EXPECT_EQ(adMediator->playerEvents, 3);
    // Recording starts only now, so the list holds just what the tap on T causes.
    record({GameEvent::PAIR_REMOVED});
    tapTile(T);  // a pair: removed, its sound after the removal, no player event
    EXPECT_EQ(sent, std::vector<std::string>{"pairRemoved"});
    EXPECT_EQ(sound->played, std::vector<std::string>{"wood_stick_hit_log_soft"});
    EXPECT_EQ(adMediator->playerEvents, 3);
    EXPECT_EQ(mediator->selectedTile(), nullptr);
    EXPECT_EQ(tile(R)->parent(), nullptr);
    EXPECT_EQ(tile(T)->parent(), nullptr);
    EXPECT_EQ(mahjong->state()->board->piecesOnBoard, kBoard.size() - 2);
}

// Tap and pan are judged separately, so between 22 and 30 units a touch is both: at 25 the tile is
// selected and the board has moved. At 20 it is only a tap, at 31 only a pan.
TEST_F(GameMediatorTest, ATouchCountsAsATapUpTo30UnitsAndPansFrom22) {
    struct Case {
        double moved;
        bool tap, pan;
    };
    const Case cases[] = {{20, true, false}, {25, true, true}, {31, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        resume(kBoard);
        const display::Point p = centre(R);
        const double before = view->resizableContainer()->x();
        // The first move of 10 units is below the pan limit, and the repeated last point lifts the
        // finger without moving further.
        gesture({p, {p.x + 10, p.y}, {p.x + c.moved, p.y}, {p.x + c.moved, p.y}});
        EXPECT_EQ(isSelected(R), c.tap);
        EXPECT_EQ(!mediator->autoResize(), c.pan);
        if (c.pan) {
            // Once panning begins the board follows the latest step, not the whole way from the
            // start: with 25 units it moves by 25 - 10 = 15, and the first 10 are not made up for.
            EXPECT_DOUBLE_EQ(view->resizableContainer()->x(), before + c.moved - 10);
        }
        runFor(0.5);
        container->viewRemoved(view);
        container->viewRemoved(timerView);
        view->dispose();
        timerView->dispose();
        // The views are already disposed of, and a null pointer keeps TearDown from doing it a
        // second time.
        view.reset();
        timerView.reset();
    }
}

// --- pan and zoom ---------------------------------------------------------------------------

TEST_F(GameMediatorTest, APinchStepIsLimitedTo105PercentAndTheZoomToTheFittedScale) {
    resume(kBoard);
    const double fitted = mediator->minScale();
    // Leaves room below natural size, so that the 5 % step is not cut short by the upper limit:
    // 0.9 times 1.05 is still only 0.945.
    ASSERT_LT(fitted, 0.9);
    pinch({{{200, 280}, {300, 280}},  // 100 apart
           {{190, 280}, {310, 280}},  // 120: a 20 % step zooms by 5 %
           {{190, 280}, {310, 280}}});
    EXPECT_NEAR(view->resizableContainer()->scaleX(), fitted * 1.05, 1e-9);
    EXPECT_DOUBLE_EQ(view->resizableContainer()->scaleY(), view->resizableContainer()->scaleX());
    EXPECT_FALSE(mediator->autoResize());
    // From 100 apart to 50 is a factor of 0.5, which would take the board far below the fitted
    // scale, so it stops exactly there.
    pinch({{{200, 280}, {300, 280}}, {{225, 280}, {275, 280}}, {{225, 280}, {275, 280}}});
    EXPECT_DOUBLE_EQ(view->resizableContainer()->scaleX(), fitted);  // halved, then held
    // Each pinch widens from 10 to 110 units but counts as 5 %. Twelve of them multiply the scale
    // by about 1.8, enough to reach 1 from a fitted scale of 0.56 or more.
    for (int i = 0; i < 12; ++i) {
        pinch({{{250, 280}, {260, 280}}, {{200, 280}, {310, 280}}, {{200, 280}, {310, 280}}});
    }
    EXPECT_DOUBLE_EQ(view->resizableContainer()->scaleX(), 1);  // never above natural size
}

// During the drag the board may leave its band; it slides back only after the finger is lifted.
// The three cases cover a narrow board pushed too far left and a wide one pushed past either
// bound.
TEST_F(GameMediatorTest, ADragEndsWithTheBoardSlidBackIntoItsBand) {
    struct Case {
        std::vector<Cell> board;
        double drag;     // to the right, on the empty screen
        double settled;  // the board's left edge afterwards
    };
    const std::vector<Cell> narrow = {{0, 0, 0, 1}, {0, 4, 0, 1}};  // 104 units wide
    const Case cases[] = {
        {narrow, -236, 53},  // left edge at 20 comes back to 53
        // The fitted wide board (510 units) is just narrower than W - 45, so the same rule
        // holds it between its right bound, left edge 23, and its left bound, 53.
        {kBoard, 100, 23},
        {kBoard, -100, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        resume(c.board);
        const double start = boardLeft();
        // Even the shortest first step, 50 units, is beyond the pan limit, so no part of the drag
        // is lost and the board moves by the full distance.
        gesture({{300, 300}, {300 + c.drag / 2, 300}, {300 + c.drag, 300}, {300 + c.drag, 300}});
        EXPECT_NEAR(boardLeft(), start + c.drag, 1e-9);  // the first step already pans
        // At 0.15 s the slide is still under way and by 0.35 s it is over, so the board neither
        // jumps back nor stays out.
        runFor(0.15);
        EXPECT_NE(boardLeft(), c.settled);
        runFor(0.2);
        EXPECT_NEAR(boardLeft(), c.settled, 1e-9);
        container->viewRemoved(view);
        container->viewRemoved(timerView);
        view->dispose();
        timerView->dispose();
        view.reset();
        timerView.reset();
    }
}

TEST_F(GameMediatorTest, AfterAPanRemovedPairsNoLongerRefitTheBoard) {
    resume(kBoard);
    // A single move of 30 units is enough to pan, and from then on the player's own position of
    // the board is respected.
    gesture({{300, 300}, {330, 300}, {330, 300}});
    runFor(0.5);
    const double x = view->resizableContainer()->x();
    const double left = boardLeft();
    tapTile(R);
    tapTile(T);
    runFor(0.5);
    // Two checks, because a new fit could change the container's x and pivot together. The left
    // edge shows that the tiles did not move on screen, the x that the container was left alone.
    EXPECT_NEAR(boardLeft(), left, 1e-9);  // the tiles stay where they are on screen
    EXPECT_DOUBLE_EQ(view->resizableContainer()->x(), x) << "the board was not fitted again";
    EXPECT_DOUBLE_EQ(view->resizableContainer()->scaleX(), mediator->minScale());
}

// --- buttons --------------------------------------------------------------------------------

TEST_F(GameMediatorTest, AHintTintsItsPairForAWhileAndCostsEightTicks) {
    resume(kBoard);
    // Set before record(), so whatever this call may send stays out of the list compared below.
    timerModel->setTimeLeft(0.9);
    record({GameEvent::RESET_COMBO, GameEvent::UNFREEZE_TIME, GameEvent::TIMER_BAR_CHANGE});
    tapButton(view->hintBtn());
    EXPECT_EQ(sent, (std::vector<std::string>{"resetCombo", "unfreezeTime", "timerBarChange",
                                              "timerBarChange"}));
    // The cost is eight times what the clock takes in one second. The tolerance is tiny because no
    // game time passes between setting the bar and reading it.
    EXPECT_NEAR(timerModel->timeLeft(), 0.9 - 8 * timerModel->downPerSecond(), 1e-12);
    EXPECT_EQ(sound->played, std::vector<std::string>{"dica"});
    // S and U would be a free pair as well; on this board the hint picks R and T.
    for (int id : {R, T}) {
        EXPECT_EQ(tile(id)->color(), GameMediator::HINT_COLOR);
        EXPECT_EQ(view->depthImage(tile(id).get())->color(), GameMediator::HINT_COLOR);
    }
    // The tint is still there at 1.3 s and gone by 1.45 s, when white, meaning no tint, is back.
    runFor(1.3);
    EXPECT_EQ(tile(R)->color(), GameMediator::HINT_COLOR);
    runFor(0.15);
    for (int id : {R, T}) EXPECT_EQ(tile(id)->color(), 0xFFFFFFu);
}

TEST_F(GameMediatorTest, UndoPutsThePairBackAndItsTilesCanBeTappedAgain) {
    resume(kBoard);
    tapTile(R);
    tapTile(T);
    // Leaves a tile selected while the undo comes, to show that the undo also clears the
    // selection.
    tapTile(S);
    tapButton(view->undoBtn());
    EXPECT_EQ(sound->played.back(), "undo");
    EXPECT_NE(tile(R)->parent(), nullptr);
    EXPECT_EQ(mediator->selectedTile(), nullptr);
    EXPECT_FALSE(isSelected(S));
    // Gives the tiles time to return before one of them is tapped again.
    runFor(0.5);
    tapTile(T);
    EXPECT_TRUE(isSelected(T));
}

// Greyed are the tiles that cannot be played: P0 under P1, Q0 under Q1, and Q1 under the half
// overlap of Q2. Switching the highlight on takes 0.3 off a full bar; switching it off and on
// again takes nothing more.
TEST_F(GameMediatorTest, TheHighlightGreysEveryBlockedTileAndCostsTimeOnce) {
    resume(kBoard);
    timerModel->setTimeLeft(1);
    record({GameEvent::BLOCK_REVERSE_HIGHLIGHT, GameEvent::CHANGE_HIGHLIGHT_TILES});
    tapButton(view->highlightBtn());
    EXPECT_EQ(sent, (std::vector<std::string>{"blockReverseHighlight", "changeHighlightTiles"}));
    EXPECT_EQ(sound->played, std::vector<std::string>{"highlight"});
    for (int id : {P0, Q0, Q1}) EXPECT_EQ(tile(id)->color(), 0x999999u) << id;
    for (int id : {P1, R, S, T}) EXPECT_EQ(tile(id)->color(), 0xFFFFFFu) << id;
    EXPECT_NEAR(timerModel->timeLeft(), 0.7, 1e-12);
    tapButton(view->highlightBtn());
    for (int id : {P0, Q0, Q1}) EXPECT_EQ(tile(id)->color(), 0xFFFFFFu) << id;
    tapButton(view->highlightBtn());
    EXPECT_NEAR(timerModel->timeLeft(), 0.7, 1e-12);
}

// The pause has to go out before the popup is asked for, so the expected list is compared in
// order.
TEST_F(GameMediatorTest, ThePauseButtonStopsTheClocksAndAsksForTheMenu) {
    resume(kBoard);
    record({GameEvent::GAME_PAUSE, ScreenNavigationEvent::NAVIGATE_TO_POPUP_MENU});
    tapButton(view->pauseBtn());
    EXPECT_EQ(sound->played, std::vector<std::string>{"botao"});
    EXPECT_EQ(sent, (std::vector<std::string>{"gamePause", "navigate_to_popup_menu"}));
}

// --- bus events -----------------------------------------------------------------------------

TEST_F(GameMediatorTest, TheScoreShowsNegativePointsWithAMinusSign) {
    // The score label follows the event alone; the points of the match itself are not changed
    // here.
    resume(kBoard);
    container->dispatcher()->dispatchEvent(GameEvent::ScoreChange::make(-20));
    EXPECT_EQ(view->score()->text(), "-20");
}

// A value of another type than its event's own is read as no value: the screen falls back as
// for none, and nothing throws.
TEST_F(GameMediatorTest, PayloadsOfAWrongTypeAreReadAsAbsent) {
    resume(kBoard);
    auto& bus = *container->dispatcher();
    // The multiplier is carried as an unsigned value. It is shown properly first, so that the int
    // 4 sent next has something visible to hide.
    bus.dispatchEvent(GameEvent::ComboMultiplierChanged::make(4u));
    ASSERT_TRUE(view->combo()->visible());
    bus.dispatchEvent(GameEvent(GameEvent::COMBO_MULTIPLIER_CHANGED, false, 4));  // an int
    EXPECT_FALSE(view->combo()->visible());

    bus.dispatchEvent(GameEvent::ScoreChange::make(120));
    ASSERT_EQ(view->score()->text(), "120");
    bus.dispatchEvent(GameEvent(GameEvent::SCORE_CHANGE, false, 120.0));  // a double
    EXPECT_EQ(view->score()->text(), "0");

    // A copy of the tile list from before the bad events, compared afterwards to show that no tile
    // was removed or replaced.
    const auto tiles = view->tiles();
    EXPECT_NO_THROW(
        bus.dispatchEvent(GameEvent(GameEvent::PAIR_REMOVED, false, std::string("a pair"))));
    EXPECT_NO_THROW(
        bus.dispatchEvent(PlayerInfoEvent(PlayerInfoEvent::TILE_TYPE_CHANGED, false, 3)));
    EXPECT_EQ(view->tiles(), tiles);
}

// The board is locked at once, while the popup follows between 0.45 and 0.55 s later. The test
// then shuffles directly, as no popup is open to do it; the redraw unlocks the view and fits the
// board anew.
TEST_F(GameMediatorTest, NoMovesBlocksTheBoardUntilTheShuffleRedrawsIt) {
    resume(kBoard);
    record({ScreenNavigationEvent::NAVIGATE_TO_POPUP_SHUFFLE});
    GameEvent event(GameEvent::NO_AVAILABLE_MOVES);
    container->dispatcher()->dispatchEvent(event);
    EXPECT_FALSE(view->touchable());
    runFor(0.45);
    EXPECT_TRUE(sent.empty());
    runFor(0.1);
    EXPECT_EQ(sent, std::vector<std::string>{"navigateToPopupShuffle"});
    mahjong->shuffle();
    EXPECT_TRUE(view->touchable());
    EXPECT_TRUE(view->isRevealing());
    EXPECT_DOUBLE_EQ(mediator->minScale(), view->resizableContainer()->scaleX());
    // Lets the reveal end before the tap. The shuffle changes which tiles are free, so the id is
    // asked for and not taken from the constants.
    runFor(1);
    tapTile(mahjong->removablePieces().front()->id);
    EXPECT_NE(mediator->selectedTile(), nullptr);
}

// What is submitted is the sum of the bests with this level's best replaced by the points just
// made: 700 - 300 + 200 = 600, and 700 - 300 + 150 = 550. The replacement happens even though both
// results are below the stored 300.
TEST_F(GameMediatorTest, TheMatchEndAsksForThePopupAndSendsTheLeaderboardScore) {
    struct Case {
        int points;
        bool highlight;
        double expected;
    };
    // Stored bests of the difficulty sum to 700, 300 of them for this level.
    const Case cases[] = {{200, false, 600}, {150, true, 550}};
    stores.playerInfo->setLevelScore(1, 1, 300);
    stores.playerInfo->setLevelScore(1, 2, 400);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        sent.clear();
        resume(kBoard);
        // Comes before record(), so only the event that turns the highlight off at the end of the
        // match is noted, and it follows the score.
        mahjong->setHighlight(c.highlight);
        // No case expects -1, so it remains when the event never comes or its value cannot be
        // read.
        double submitted = -1;
        auto listener = container->dispatcher()->addEventListener(
            GameEvent::SUBMIT_SCORE,
            [&](events::Event& e) { submitted = GameEvent::SubmitScore::read(e).value_or(-1); });
        record({ScreenNavigationEvent::NAVIGATE_TO_POPUP_WIN, GameEvent::SUBMIT_SCORE,
                GameEvent::CHANGE_HIGHLIGHT_TILES});
        GameEvent event = GameEvent::GameFinished::make({c.points, 0});
        container->dispatcher()->dispatchEvent(event);
        listener.disconnect();
        EXPECT_DOUBLE_EQ(submitted, c.expected);
        std::vector<std::string> expected = {"navigate_to_popup_win", "submitScore"};
        if (c.highlight) expected.push_back("changeHighlightTiles");
        // Looks only at the tail of the list, where the events of the match end stand.
        EXPECT_EQ(std::vector<std::string>(sent.end() - expected.size(), sent.end()), expected);
        // Otherwise the first case's recorders would go on listening and the second case would
        // find its events entered twice.
        container->dispatcher()->removeEventListeners(ScreenNavigationEvent::NAVIGATE_TO_POPUP_WIN);
        container->dispatcher()->removeEventListeners(GameEvent::SUBMIT_SCORE);
        container->dispatcher()->removeEventListeners(GameEvent::CHANGE_HIGHLIGHT_TILES);
        container->viewRemoved(view);
        container->viewRemoved(timerView);
    }
}

// The first set has no number; the others carry their index plus one.
TEST_F(GameMediatorTest, TileSetAtlasNames) {
    EXPECT_EQ(GameMediator::tileAtlasName(0), "Mahjong_iPhone_Tiles");
    EXPECT_EQ(GameMediator::tileAtlasName(1), "Mahjong_iPhone_Tiles2");
    EXPECT_EQ(GameMediator::tileAtlasName(2), "Mahjong_iPhone_Tiles3");
}

// --- advertising hooks ----------------------------------------------------------------------

TEST_F(GameMediatorTest, AResumedMatchNearItsEndPreloadsTheMediumRectangle) {
    struct Case {
        int level;
        bool banner, mode;
        std::vector<int> expected;  // the force flags of the preloads, 1 for forced
    };
    // A preload at the start needs both a banner and medium-rectangle mode; the last two cases
    // each take one of them away. Level 2 forces the load and level 5 does not.
    const Case cases[] = {
        {2, true, true, {1}}, {5, true, true, {0}}, {2, true, false, {}}, {2, false, true, {}}};
    // Without U, eight pieces are left, few enough for the match to count as near its end. The ids
    // of the others stay as they were.
    const std::vector<Cell> eight(kBoard.begin(), kBoard.begin() + 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ads->preloads.clear();
        // Banner and mode must be set before the match is resumed, because the preload is decided
        // during the start.
        ads->setBanner(c.banner);
        adMediator->fullscreenDisabled = c.mode;
        resume(eight, c.level);
        EXPECT_EQ(ads->preloads, c.expected);
        container->viewRemoved(view);
        container->viewRemoved(timerView);
    }
}

}  // namespace

namespace {

TEST_F(GameMediatorTest, ATileSetChangeSwapsTheAtlasAndRedrawsTheTiles) {
    resume(kBoard);
    auto& assets = *GameAssets::assetManager();
    assets.addTextureAtlas("Mahjong_iPhone_Tiles",
                           std::make_shared<display::TextureAtlas>(
                               display::Texture::solid(8, 8, 0xFFFFFFFF), "<TextureAtlas/>"));
    // Kept for comparison: the new set uses the same face names, so only a different texture
    // object shows that the tile was redrawn.
    const auto oldTexture = tile(R)->texture();
    // Only the new set's atlas holds the faces from now on.
    for (int face = 1; face <= 42; ++face)
        testsupport::AssetRegistry::removeTexture(assets, Tile::textureNameFor(face - 1));
    // The values are the old set and the new one: the atlas of 0 is dropped at once and that of 2,
    // whose name ends in 3, is loaded.
    container->dispatcher()->dispatchEvent(PlayerInfoEvent::TileTypeChanged::make({0, 2}));
    EXPECT_EQ(assets.getTextureAtlas("Mahjong_iPhone_Tiles"), nullptr);
    // The atlas is really loaded and needs a number of frames. The loop stops as soon as it is
    // there and gives up after 100 rounds of 0.1 s.
    for (int i = 0; i < 100 && !assets.getTextureAtlas("Mahjong_iPhone_Tiles3"); ++i) runFor(0.1);
    ASSERT_NE(assets.getTextureAtlas("Mahjong_iPhone_Tiles3"), nullptr);
    // R has the value 7, so its picture must now be the face of that index taken from the new
    // atlas.
    ASSERT_NE(BaseView::gameTexture(Tile::textureNameFor(7)), nullptr);
    EXPECT_NE(tile(R)->texture(), oldTexture);
    EXPECT_EQ(tile(R)->texture(), BaseView::gameTexture(Tile::textureNameFor(7)));
}

TEST_F(GameMediatorTest, TheMatchEndSwitchesTheInGameFullscreenOnFromTheThreshold) {
    // A first start has two open levels in each difficulty: the level sum is 6.
    struct Case {
        int threshold;
        std::vector<bool> switched;
    };
    // With a level sum of 6, a threshold of 6 is just reached and 7 is not. Below the threshold
    // the switch is not called at all, so the list stays empty and holds no false.
    for (const Case& c : {Case{6, {true}}, Case{7, {}}, Case{0, {true}}}) {
        SCOPED_TRACE(c.threshold);
        adMediator->levelsToEnableFullscreen = c.threshold;
        ads->switched.clear();
        resume(kBoard);
        GameEvent event = GameEvent::GameFinished::make({100, 0});
        container->dispatcher()->dispatchEvent(event);
        EXPECT_EQ(ads->switched, c.switched);
        container->viewRemoved(view);
        container->viewRemoved(timerView);
    }
}

TEST_F(GameMediatorTest, ThePreloadAfterAPairComesOnlyAtExactlyTenPiecesLeft) {
    // Twelve pieces: six lone pairs side by side.
    std::vector<Cell> twelve;
    // Columns 4 apart leave a gap of two between tiles, so each one is free. The values run 0, 0,
    // 1, 1 and so on, which makes ids 0 and 1 a pair, then 2 and 3.
    for (int i = 0; i < 12; ++i) twelve.push_back({0, 4 * i, 0, i / 2});
    const auto& preloads = ads->preloads;
    adMediator->fullscreenDisabled = true;  // medium-rectangle mode
    resume(twelve, 4);
    EXPECT_TRUE(preloads.empty());
    tapTile(0);
    tapTile(1);  // 10 left
    EXPECT_EQ(preloads, std::vector<int>{0});
    // Going back to 12 asks for nothing, but reaching 10 a second time preloads again: the rule
    // looks at the count after a removal and does not remember an earlier preload. The step to 8
    // adds nothing.
    tapButton(view->undoBtn());  // back to 12
    runFor(0.5);
    tapTile(0);
    tapTile(1);  // 10 again
    tapTile(2);
    tapTile(3);  // 8
    EXPECT_EQ(preloads, (std::vector<int>{0, 0}));
}

TEST_F(GameMediatorTest, WithoutAnAdConfigurationThePreloadWaitsAndJudgesTheModeWhenItComes) {
    const auto& preloads = ads->preloads;
    adMediator->fullscreenDisabled = false;  // no medium-rectangle mode when the view is added
    // No banner has been set, so the decision is put off and not dropped, although eight pieces
    // and level 2 would otherwise qualify.
    resume(std::vector<Cell>(kBoard.begin(), kBoard.begin() + 8), 2);
    EXPECT_TRUE(preloads.empty());
    adMediator->fullscreenDisabled = true;  // it holds by the time the configuration arrives
    ads->complete();
    // Had the mode been judged when the view was added, nothing would be loaded now. The 1 is the
    // forced load of level 2.
    EXPECT_EQ(preloads, std::vector<int>{1});
}

// --- rules of the screen --------------------------------------------------------------------

TEST_F(GameMediatorTest, AFirstTimePlayerGetsTheZoomTutorialFromLevelThreeOn) {
    struct Case {
        bool firstTime;
        int level;
        bool tutorial;
    };
    const Case cases[] = {{true, 2, false}, {true, 3, true}, {true, 9, true}, {false, 3, false}};
    // Registered once for the four cases, so the list is emptied before each of them.
    record({ScreenNavigationEvent::NAVIGATE_TO_ZOOM_TUTORIAL});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first time " << c.firstTime << ", level " << c.level);
        stores.playerInfo->setFirstTime(c.firstTime);
        // Taken into account because each pass starts a new match: removing the view at the end of
        // the previous one has dropped its saved match.
        matchConfig->level = c.level;
        sent.clear();
        openGame();
        EXPECT_EQ(sent.size(), c.tutorial ? 1u : 0u);
        container->viewRemoved(view);
        container->viewRemoved(timerView);
        view->dispose();
        timerView->dispose();
        view.reset();
        timerView.reset();
    }
}

TEST_F(GameMediatorTest, AStartIsReportedAsAScreenWithItsDifficultyAndLevel) {
    auto analytics = std::make_shared<extensions::RecordingAnalytics>();
    testsupport::Services::install<extensions::AnalyticsExtension>(analytics);
    AnalyticsController::init("UA-test-1", "GAME", "1.0");
    // Clears what the initialisation itself may have reported, so that only hits from opening the
    // game remain.
    analytics->hits.clear();
    matchConfig->difficulty = 1;
    matchConfig->level = 4;
    openGame();
    std::vector<std::string> screens;
    for (const auto& hit : analytics->hits) {
        // Other kinds of hits may come along with the start; only the screen views are compared.
        if (hit.screenView) screens.push_back(hit.screen);
    }
    testsupport::Services::install<extensions::AnalyticsExtension>(nullptr);
    EXPECT_EQ(screens, std::vector<std::string>{"start game - difficulty: EASY, level: 4"});
}

// The label puts a space before the number. A multiplier of 1 is no bonus and hides the label
// again.
TEST_F(GameMediatorTest, TheComboMultiplierReachesTheViewThroughTheBus) {
    resume(kBoard);
    EXPECT_FALSE(view->combo()->visible());
    container->dispatcher()->dispatchEvent(GameEvent::ComboMultiplierChanged::make(4u));
    EXPECT_TRUE(view->combo()->visible());
    EXPECT_EQ(view->combo()->text(), " 4");
    container->dispatcher()->dispatchEvent(GameEvent::ComboMultiplierChanged::make(1u));
    EXPECT_FALSE(view->combo()->visible());
}

TEST_F(GameMediatorTest, ThePauseButtonsPauseSaysItCameFromThePlayer) {
    resume(kBoard);
    std::vector<bool> data;
    container->dispatcher()
        ->addEventListener(GameEvent::GAME_PAUSE,
                           [&](events::Event& e) {
                               // A pause without a readable value would be entered as false, so
                               // the single true shows that the button sent the flag itself.
                               data.push_back(GameEvent::GamePause::read(e).value_or(false));
                           })
        .release();
    tapButton(view->pauseBtn());
    EXPECT_EQ(data, std::vector<bool>{true});
}

TEST_F(GameMediatorTest, AHintWithoutAPairAndAnUndoWithNothingToUndoDoNothing) {
    // Four lone tiles of four faces: no pair at all, and nothing played yet.
    resume({{0, 0, 0, 1}, {0, 4, 0, 2}, {0, 8, 0, 3}, {0, 12, 0, 4}});
    // Taken before the two taps. An unchanged bar shows that a hint with nothing to show costs no
    // time, unlike one that finds its pair.
    const double bar = timerModel->timeLeft();
    record({GameEvent::RESET_COMBO, GameEvent::UNFREEZE_TIME, GameEvent::TIMER_BAR_CHANGE,
            GameEvent::PAIR_REMOVED, GameEvent::SCORE_CHANGE});
    sound->played.clear();
    tapButton(view->hintBtn());
    runFor(0.1);
    tapButton(view->undoBtn());
    runFor(0.1);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(sound->played.empty());
    EXPECT_DOUBLE_EQ(timerModel->timeLeft(), bar);
    EXPECT_EQ(mahjong->state()->board->piecesOnBoard, 4u);
}

// The tiles touch side by side, so only the two ends of the row are free. Taking away both 1s
// leaves 2 3 2 3, whose free ends are 2 and 3: pairs remain, but none can be played.
TEST_F(GameMediatorTest, ARemovalThatLeavesNoFreePairSaysSo) {
    // One row: the ends are a pair; without them A B A B stays, its free ends unlike.
    resume({{0, 0, 0, 1}, {0, 2, 0, 2}, {0, 4, 0, 3}, {0, 6, 0, 2}, {0, 8, 0, 3}, {0, 10, 0, 1}});
    record({GameEvent::NO_AVAILABLE_MOVES});
    // Goes straight to the game and not through taps, so the event comes from the removal itself.
    ASSERT_TRUE(mahjong->matchPieces(0, 5));
    EXPECT_EQ(sent, std::vector<std::string>{GameEvent::NO_AVAILABLE_MOVES});
    EXPECT_FALSE(mahjong->state()->canMove);
}

}  // namespace

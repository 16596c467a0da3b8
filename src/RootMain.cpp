/*
 * Runs the program from the loading screen to the first screen and through later suspends and
 * resumes. start() shows the splash and loads the first queue; a full bar schedules initClass(),
 * which starts the game textures loading, builds the container and chooses between the home screen
 * and the saved match. For a saved match two callbacks, tiles and textures, meet through a pair of
 * flags, and the later one opens the game. Screens and sounds are driven by events dispatched on
 * this root, and removeSplash() must have run before suspend and resume are listened for.
 */
#include "RootMain.h"

#include <utility>

#include "App.h"
#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/configuration/ContainerPackages.h"
#include "mahjong/configuration/ControllerConfig.h"
#include "mahjong/configuration/MediatorsConfig.h"
#include "mahjong/controller/MahjongGame.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "mahjong/screen/MahjongScreens.h"
#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/AdView.h"
#include "mahjong/view/BackgroundView.h"
#include "mobile/review/ReviewBoxHelper.h"
#include "mobile/util/PushWoosh.h"
#include "platform/di/ContentLayer.h"
#include "platform/extensions/DeviceIdentifiers.h"
#include "platform/extensions/InstallAttribution.h"
#include "platform/extensions/KeepAwake.h"
#include "platform/extensions/SessionTracker.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Trace.h"

std::function<ModelConfig::Stores()> RootMain::modelStores;

namespace {

/// Every object of the subtree at `object`, parents first.
void collectSubtree(const std::shared_ptr<display::DisplayObject>& object,
                    std::vector<std::shared_ptr<display::DisplayObject>>& out) {
    // The parent goes in before its children are visited, and an object that is no container ends
    // the recursion.
    out.push_back(object);
    if (auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(object)) {
        for (const auto& child : container->children()) collectSubtree(child, out);
    }
}

}  // namespace

RootMain::RootMain() {
    setAlpha(0.999);
    // Views entering and leaving the tree under the root are announced to their mediators; the
    // removal is announced while the view is still in the tree.
    addEventListener(events::Event::ADDED, [this](events::Event& e) {
        announce(e, true);
    }).release();
    addEventListener(events::Event::REMOVED, [this](events::Event& e) {
        announce(e, false);
    }).release();
}

RootMain::~RootMain() {
    // A win whose end is still waiting for its delay is stored before the program goes.
    if (container) {
        // A destructor is noexcept by default, so an exception leaving it would terminate the
        // program; a std::exception is logged here and the teardown below still runs.
        try {
            if (auto game = container->getBean<MahjongGame>()) game->settleBeforeStop();
        } catch (const std::exception& e) {
            runtime::Console::log(std::string("uncaught error: ") + e.what());
        }
    }
    // The loader callbacks, delayed calls and listeners capture this, so they are cut off before
    // the members they use are destroyed.
    lifetime_.end();
    cancelPendingResumes();
    connections_.clear();
    tilesListener_.disconnect();
}

void RootMain::announce(events::Event& event, bool added) {
    // Views added before the container exists are not announced, which covers the splash image,
    // the progress bar and the content layer.
    if (!container) return;
    auto* target = dynamic_cast<display::DisplayObject*>(event.target());
    // The root hears these events for itself as well as for its descendants; its own are ignored.
    if (!target || target == this) return;
    std::vector<std::shared_ptr<display::DisplayObject>> subtree;
    // The subtree is collected into a list of owning pointers first, so a mediator that adds or
    // removes children while being told cannot upset the walk or free an object still to be
    // announced.
    collectSubtree(target->shared_from_this(), subtree);
    for (const auto& object : subtree) {
        if (added) {
            container->viewAdded(object);
        } else {
            container->viewRemoved(object);
        }
    }
}

void RootMain::send(events::Event&& event) {
    // The named parameter is an lvalue here, which lets callers hand over a temporary event.
    dispatchEvent(event);
}

void RootMain::start(std::shared_ptr<display::Texture> background) {
    // Without an engine the layout falls back to a stage of 568 x 320.
    const double stageW = engine_ ? engine_->stage()->stageWidth() : 568;
    const double stageH = engine_ ? engine_->stage()->stageHeight() : 320;
    splashTexture_ = std::move(background);

    // The splash art is portrait: turned by -90 degrees it fills the landscape stage.
    if (splashTexture_) {
        loadingImage_ = std::make_shared<display::Image>(splashTexture_);
        loadingImage_->setAlpha(0.999);
        loadingImage_->setWidth(stageH);
        loadingImage_->setHeight(stageW);
        // On a 568 x 320 stage the image is 320 wide and 568 high. The turn about its origin maps
        // (x, y) to (y, -x), so it covers x 0..568 and y -320..0; moving it down by 320 brings it
        // onto the stage.
        loadingImage_->setRotation(-M_PI / 2);
        loadingImage_->setY(stageH);
        addChild(loadingImage_);
    }
    App::removeSplash();

    progressBar_ = std::make_shared<ProgressBar>(175, 20, contentScale_);
    progressBar_->setX((stageW - 175) * 0.5);
    // On a 568 x 320 stage the bar lands at x 196.5, y 268, so its lower edge is at nine tenths of
    // the height.
    progressBar_->setY(stageH * 0.9 - 20);
    addChild(progressBar_);

    // A registry that already exists is kept, so whatever was put in it before start() stays
    // available.
    if (!GameAssets::assetManager()) GameAssets::create(2);
    GameAssets::assetManager()->loadQueue(
        lifetime_.guard([this](double ratio) { onLoadProgress(ratio); }));
}

void RootMain::onLoadProgress(double ratio) {
    if (progressBar_) progressBar_->setRatio(ratio);
    if (ratio == 1) {
        // The full ratio may be reported more than once; a second initClass() would build a second
        // container and content layer.
        if (initScheduled_) return;
        initScheduled_ = true;
        auto& frames = runtime::Timeline::instance().frameClock();
        // The wiring runs from the frame clock, not inside the loader's callback. Holding the
        // connection in connections_ lets the destructor drop a call that has not run yet.
        connections_ += frames.hold(frames.delayedCall(INIT_DELAY, [this] { initClass(); }));
        return;
    }
    // At most two collections while the first queue loads: about a third and two thirds in.
    if (!collectedAtThird_ && ratio >= 0.33) {
        collectedAtThird_ = true;
        requestCollection();
    } else if (collectedAtThird_ && !collectedAtTwoThirds_ && ratio >= 0.66) {
        // One report triggers at most one request: with 0.2, 0.7, 0.8 the first comes at 0.7 and
        // the second at 0.8. A jump from 0.2 straight to 1 requests none, as the full ratio
        // returns above.
        collectedAtTwoThirds_ = true;
        requestCollection();
    }
}

// Runs once, after the first queue is loaded, which the fonts need. The view manager must exist
// before the container, because it is one of the beans and removeSplash() adds the background
// through it.
void RootMain::initClass() {
    if (engine_) engine_->setFrameRate(45);
    BitmapFonts::initialize();
    GameAssets::createGameAssets(
        lifetime_.guard([this](double ratio) { onGameAssetsLoaded(ratio); }));

    contentLayer_ = std::make_shared<display::Sprite>();
    addChild(contentLayer_);
    viewManager_ =
        std::make_shared<di::ViewManager>(std::make_shared<di::ContentLayer>(contentLayer_));

    di::BeanList beans;
    beans.append(std::move(beans_));
    // The default model is built only when no store factory is set, so a factory set in
    // modelStores must be in place before this point.
    beans.append(std::move((modelStores ? ModelConfig(modelStores()) : ModelConfig()).beans));
    beans.append(std::move(ControllerConfig(engine_ ? &engine_->nativeStage() : nullptr).beans));
    beans.append(std::move(MediatorsConfig().beans));
    beans.add(std::make_shared<MahjongScreens>())
        .dispatcher(&MahjongScreens::dispatcher)
        .postConstruct(&MahjongScreens::postContruct);
    beans.add(viewManager_);
    // The member stays null until the constructor returns, so views added to the tree while the
    // beans are being wired are not announced.
    container = std::make_unique<di::Container>(*this, ContainerPackages::configuration(),
                                                std::move(beans));

    // A won match that the last run stopped within its end's delay has its result stored now;
    // it is then no match to resume.
    if (auto game = container->getBean<MahjongGame>()) game->settleSavedWin();
    // The audio playback mode is ambient on phones; the desktop mixer has no such mode.
    auto savedGame = container->getBean<LocalFileSavedGame>("savedGame");
    // A saved match is resumed only if its continuing flag is not set yet. With the flag already
    // set, the other branch clears the match and opens the home screen. On the resume path the
    // splash stays up until tiles and textures are both there.
    if (savedGame && savedGame->hasSavedGame() && !savedGame->isContinuingGame()) {
        savedGame->setIsContinuingGame(true);
        tilesListener_ = container->dispatcher()->addEventListener(
            GameEvent::TILES_LOADED, [this](events::Event&) { onTilesLoaded(); });
    } else {
        // This comes before the navigation, so the background, the ad view and the activation
        // listeners are in place when the home screen is asked for.
        removeSplash();
        if (savedGame) {
            savedGame->clear();
            savedGame->setIsContinuingGame(false);
        }
        send(ScreenNavigationEvent::NavigateToHome::make(true));
        runtime::trace::mark("home");
        send(SoundEvent(SoundEvent::LOBBY_MUSIC));
    }
    PushWoosh::init();
}

void RootMain::onTilesLoaded() {
    // Later boards may load tiles too; without the disconnect each of them would reach this
    // start-up step again.
    tilesListener_.disconnect();
    if (gameAssetsLoaded_) {
        removeSplash();
        send(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_GAME));
        runtime::trace::mark("game");
    } else {
        // The textures are still loading: the flag leaves the opening of the game to
        // onGameAssetsLoaded(). If they came first, gameAssetsLoaded_ is already true and the
        // branch above opens it.
        tilesLoaded_ = true;
    }
}

void RootMain::onGameAssetsLoaded(double) {
    gameAssetsLoaded_ = true;
    if (tilesLoaded_) {
        tilesLoaded_ = false;  // the game screen opens once
        removeSplash();
        send(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_GAME));
        runtime::trace::mark("game");
    }
    GameAssets::createGameSoundFX([](double) { runtime::Console::log("sound effects loaded"); });
}

void RootMain::removeSplash() {
    // The progress bar doubles as the mark that the splash is still up. Without this return a
    // second call would add another background and ad view and register the activation listeners
    // twice.
    if (!progressBar_) {
        runtime::Console::log("JA REMOVIDO");
        return;
    }
    removeChild(progressBar_, true);
    progressBar_.reset();
    if (loadingImage_) removeChild(loadingImage_, true);
    loadingImage_.reset();
    // The image and this member both hold the splash texture, so both references are dropped
    // before the collection is requested.
    splashTexture_.reset();
    requestCollection();

    if (viewManager_) viewManager_->addView(std::make_shared<BackgroundView>());
    // The ad view is a child of the root itself, added after the content layer, not a view inside
    // that layer.
    addChild(std::make_shared<AdView>());

    if (engine_) {
        auto& nativeStage = engine_->nativeStage();
        // Activation is listened for only from here on, so a suspend during the loading screen
        // does not reach onAppSuspend().
        connections_ += nativeStage.addEventListener(events::Event::ACTIVATE,
                                                     [this](events::Event& e) { onAppResume(e); });
        connections_ += nativeStage.addEventListener(events::Event::DEACTIVATE,
                                                     [this](events::Event& e) { onAppSuspend(e); });
    }

    const Config& config = App::config;
    auto& attribution = extensions::InstallAttribution::instance();
    // Runs under a debugger are not measured. On iOS the advertising identifier, when there is
    // one, is set before the session is measured.
    if (!runtime::Device::facts().debugger && attribution.isSupported()) {
        attribution.init(config.mobileAppTrackerAdvertiserId, config.mobileAppTrackerKey);
        if (runtime::Device::facts().manufacturer.find("iOS") != std::string::npos) {
            if (auto id = extensions::DeviceIdentifiers::instance().advertisingIdentifier()) {
                attribution.setAdvertisingIdentifier(*id, true);
            }
        }
        attribution.measureSession();
    }

    ReviewBoxConfig review;
    review.setCoolDownInDaysToShowBox(1);
    review.setMinDaysToShowBox(0);
    review.setMinEventsCountToShowBox(0);
    review.setMinLaunchAppToShowBox(2);
    if (runtime::Device::facts().manufacturer.find("iOS") != std::string::npos) {
        review.setIosAppId(config.appId);
    }
    review.setTitle(LocaleManager::getString("game.ratebox.title", {"Mahjong Pelorika"}));
    review.setMessage(LocaleManager::getString("game.ratebox.subtitle", {"Mahjong Pelorika"}));
    review.setRateNowLabel(LocaleManager::getString("game.ratebox.ratenow"));
    review.setDeclineLabel(LocaleManager::getString("game.ratebox.asklater"));
    review.setNeverAgainLabel(LocaleManager::getString("game.ratebox.neveragain"));
    ReviewBoxHelper::init(review);
}

void RootMain::onAppSuspend(events::Event&) {
    runtime::Console::log("SUSPEND");
    extensions::KeepAwake::instance().setKeepAwake(false);
    // A resume still waiting for its delay belongs to an activation that is now over: the game
    // must not resume, nor its music play, while the app is away.
    cancelPendingResumes();
    send(GameEvent(GameEvent::GAME_PAUSE));
    send(ScreenNavigationEvent(ScreenNavigationEvent::HANDLE_LOST_CONTEXT));
    send(SoundEvent(SoundEvent::MUSIC_SWITCHED_OFF));
    // The engine stops after the pause, context and music events have been sent; onAppResume()
    // mirrors this by starting it before their counterparts.
    if (engine_) engine_->stop();
    extensions::SessionTracker::instance().endSession();
}

void RootMain::cancelPendingResumes() {
    // The vector holds the connections of the delayed calls, so emptying it drops every resume
    // still waiting.
    resumeCalls_.clear();
}

void RootMain::onAppResume(events::Event&) {
    runtime::Console::log("RESUME");
    extensions::KeepAwake::instance().setKeepAwake(true);
    // Every activation runs its own resume; only a new suspend cancels the waiting ones.
    auto& clock = runtime::Timeline::instance().runtimeClock();
    // Two activations with no suspend between them leave two entries here and resume twice, each
    // 300 ms after its own activation. The wait uses the runtime clock, and the engine is started
    // only inside the call.
    resumeCalls_.push_back(clock.hold(clock.delayedCallMs(RESUME_DELAY_MS, [this, &clock] {
        // The running call is no longer pending: its connection goes, the others stay.
        std::erase_if(resumeCalls_,
                      [&clock](const runtime::Connection& c) { return !clock.isPending(c.id()); });
        if (engine_) engine_->start();
        send(GameEvent(GameEvent::GAME_RESUME));
        send(ScreenNavigationEvent(ScreenNavigationEvent::HANDLE_RECREATED_CONTEXT));
        send(SoundEvent(SoundEvent::MUSIC_SWITCHED_ON));
        extensions::SessionTracker::instance().startSession(App::config.flurryAppKey);
    })));
}

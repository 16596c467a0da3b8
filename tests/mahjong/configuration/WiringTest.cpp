/*
 * Builds the program's dependency container from its real configuration classes and checks which
 * beans are listed, what each one is given and which events reach it. The fixture owns the stores,
 * the dispatchers and the content layer and hands them to the container, so a test can compare a
 * bean's field with the very object it should hold. Events enter on three dispatchers: the root,
 * the container's shared one and the native stage that carries the keys. Settings, services, the
 * exit flag and the timeline outlive a single test, so the tests that touch them put them back.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "AndroidRootMain.h"
#include "mahjong/assets/GameAssetRegistry.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/configuration/ContainerPackages.h"
#include "mahjong/configuration/ControllerConfig.h"
#include "mahjong/configuration/MediatorsConfig.h"
#include "mahjong/configuration/ModelConfig.h"
#include "mahjong/controller/GameCenterController.h"
#include "mahjong/controller/GoogleGamesController.h"
#include "mahjong/controller/KeyboardController.h"
#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/MoreGamesController.h"
#include "mahjong/controller/ScreenNavigationController.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/AgePopupMediator.h"
#include "mahjong/mediator/BackgroundMediator.h"
#include "mahjong/mediator/DifficultySelectionMediator.h"
#include "mahjong/mediator/FeedbackMediator.h"
#include "mahjong/mediator/GameMediator.h"
#include "mahjong/mediator/GameTimerMediator.h"
#include "mahjong/mediator/GenderPopupMediator.h"
#include "mahjong/mediator/HelpMediator.h"
#include "mahjong/mediator/HomeMediator.h"
#include "mahjong/mediator/InfoMediator.h"
#include "mahjong/mediator/LevelListItensContainerMediator.h"
#include "mahjong/mediator/MenuMediator.h"
#include "mahjong/mediator/ShufflePopupMediator.h"
#include "mahjong/mediator/WinGameMediator.h"
#include "mahjong/mediator/ZoomTutorialMediator.h"
#include "mahjong/model/ScreenState.h"
#include "mahjong/model/game/GameCombo.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/screen/MahjongScreens.h"
#include "mahjong/view/AdView.h"
#include "mahjong/view/AgePopupView.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/DifficultySelectionView.h"
#include "mahjong/view/FeedbackView.h"
#include "mahjong/view/GenderPopupView.h"
#include "mahjong/view/HelpView.h"
#include "mahjong/view/HomeView.h"
#include "mahjong/view/InfoView.h"
#include "mahjong/view/MenuView.h"
#include "mahjong/view/ShufflePopupView.h"
#include "mahjong/view/WinGameView.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "mahjong/view/game/GameTimerView.h"
#include "mahjong/view/game/GameView.h"
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"
#include "mobile/ads/controller/AdTargetingAnswers.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/crosspromotion/Crosspromotion.h"
#include "mobile/crosspromotion/CrosspromotionEvent.h"
#include "mobile/crosspromotion/ImageCache.h"
#include "mobile/sharedObject/SharedObjectStore.h"
#include "platform/di/Container.h"
#include "platform/di/ContentLayer.h"
#include "platform/di/ViewManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/AppExit.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Timeline.h"
#include "support/AlertRecorder.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingGameServices.h"

namespace {

// Handlers of the ad layer and of the cross-promotion, as their beans will declare them.
struct AdAndPromoListener {
    // Type strings in order of arrival. The test compares the whole list, so a handler called
    // twice for one event would show as an extra entry.
    std::vector<std::string> heard;
    // One method can serve events of two classes because it takes the base event and needs just
    // its type string.
    static di::Handlers<AdAndPromoListener> eventHandlers() {
        return {{DI_EVENT(AdEvent, HIDE_ALL), &AdAndPromoListener::on},
                {DI_EVENT(AdEvent, BANNER_VISIBLE), &AdAndPromoListener::on},
                {DI_EVENT(CrosspromotionEvent, CLOSED), &AdAndPromoListener::on}};
    }
    void on(events::Event& event) { heard.push_back(event.type()); }
};

class WiringTest : public ::testing::Test {
protected:
    // The timeline is a single instance for the process, so work left by one test could run on the
    // frames of the next. It is reset on both sides, and the second reset comes before the
    // fixture's members are destroyed.
    void SetUp() override { testsupport::PlatformState::resetTimeline(); }
    void TearDown() override { testsupport::PlatformState::resetTimeline(); }

    // Builds the container in the order of the start-up: `extra` first, then the model, controller
    // and mediator beans, then the screens and the view manager. The game service beans are left
    // out unless a test passes them as `extra`. The container works with the fixture's own
    // dispatchers, so it must go before them; each test holds it in a local variable, which sees
    // to that.
    std::unique_ptr<di::Container> boot(di::BeanList extra = {}) {
        di::BeanList beans = std::move(extra);
        beans.append(ModelConfig(stores).beans);
        // The same native stage on which the tests send the Back key, so the keyboard handling
        // here can be driven without a window.
        beans.append(ControllerConfig(&nativeStage).beans);
        beans.append(MediatorsConfig().beans);
        // Registered by the start-up root after the providers' beans.
        beans.add(std::make_shared<MahjongScreens>())
            .dispatcher(&MahjongScreens::dispatcher)
            .postConstruct(&MahjongScreens::postContruct);
        // Screens opened through the view manager become children of `layer`, where the tests look
        // for them.
        beans.add(std::make_shared<di::ViewManager>(std::make_shared<di::ContentLayer>(layer)));
        return std::make_unique<di::Container>(root, ContainerPackages::configuration(),
                                               std::move(beans));
    }

    // Members are built from top to bottom, so the temporary storage is in place before the stores
    // are made and is removed after they are gone.
    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
    // Player info and saved game are new for each test, so progress from one cannot leak into
    // another. The level provider is the program's single one. Keeping the pointers here lets the
    // tests compare them with what the beans received.
    ModelConfig::Stores stores{testsupport::FreshStores::playerInfo(),
                               ModelConfig::Stores::singletons().levelProvider,
                               testsupport::FreshStores::savedGame()};
    // Two separate objects: navigation is sent on the root, keys on the native stage.
    events::EventDispatcher root;
    events::EventDispatcher nativeStage;
    std::shared_ptr<display::Sprite> layer = std::make_shared<display::Sprite>();
};

// Reads the bean list without building a container. A bean added to, removed from or moved within
// one of the configurations needs the same change in the tables below, at the same position. The
// screens and the view manager are absent because they come from the start-up root and not from
// these configurations.
TEST_F(WiringTest, TheBeanListAndTheMediatorTableKeepTheirOrder) {
    di::BeanList list = AndroidRootMain::gameServiceBeans();
    list.append(ModelConfig(stores).beans);
    list.append(ControllerConfig(&nativeStage).beans);
    list.append(MediatorsConfig().beans);
    // take() empties the list for good, hence the move; the beans now belong to this deque.
    const std::deque<di::Bean> beans = std::move(list).take();

    // type_index stands in for type_info, which cannot be copied into a table. An empty id means
    // that the bean is registered without one.
    struct Entry {
        std::type_index type;
        std::optional<std::string> id;
    };
    // Row i is compared with bean i, and the messages count from 1: "playerInfo" sits at index 6
    // and is reported as bean 7.
    const std::vector<Entry> table = {
        {typeid(GameCenterController), {}},
        {typeid(MoreGamesController), {}},
        {typeid(GoogleGamesController), {}},
        {typeid(MatchConfig), {}},
        {typeid(MahjongGame), {}},
        {typeid(SharedObjectStore), {}},
        {typeid(LocalFilePlayerInfo), "playerInfo"},
        {typeid(EmbeddedLevelProvider), "levelProvider"},
        {typeid(LocalFileSavedGame), "savedGame"},
        {typeid(GameTimerModel), {}},
        {typeid(GameCombo), {}},
        // The screen flags that navigation, the time bar and the ad layer share.
        {typeid(ScreenState), {}},
        {typeid(ScreenNavigationController), {}},
        {typeid(KeyboardController), {}},
        // The asset registry the views, the game screen, the popup and the sounds look up.
        {typeid(GameAssetRegistry), {}},
        {typeid(SoundController), {}},
        {typeid(Crosspromotion), {}},
        // The player's targeting answers that the controller and the question popups share.
        {typeid(AdTargetingAnswers), {}},
        {typeid(SmartAdController), {}},
    };
    // Each mediator with the one view class it serves.
    const std::vector<std::pair<std::type_index, std::type_index>> mediators = {
        {typeid(HomeMediator), typeid(HomeView)},
        {typeid(BackgroundMediator), typeid(BackgroundView)},
        {typeid(DifficultySelectionMediator), typeid(DifficultySelectionView)},
        {typeid(LevelListItensContainerMediator), typeid(LevelListItensContainerView)},
        {typeid(GameMediator), typeid(GameView)},
        {typeid(MenuMediator), typeid(MenuView)},
        {typeid(WinGameMediator), typeid(WinGameView)},
        {typeid(GameTimerMediator), typeid(GameTimerView)},
        {typeid(AdMediatorADX), typeid(AdView)},
        {typeid(ShufflePopupMediator), typeid(ShufflePopupView)},
        {typeid(InfoMediator), typeid(InfoView)},
        {typeid(FeedbackMediator), typeid(FeedbackView)},
        {typeid(HelpMediator), typeid(HelpView)},
        {typeid(ZoomTutorialMediator), typeid(ZoomTutorialView)},
        {typeid(GenderPopupMediator), typeid(GenderPopupView)},
        {typeid(AgePopupMediator), typeid(AgePopupView)},
    };
    // Both loops index `beans` up to this sum, so a wrong count has to stop the test here. With 19
    // rows and 16 mediators the list holds 35 beans.
    ASSERT_EQ(beans.size(), table.size() + mediators.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(beans[i].type(), table[i].type)
            << "bean " << i + 1 << ": " << table[i].type.name();
        EXPECT_EQ(beans[i].id(), table[i].id) << "bean " << i + 1;
    }
    for (std::size_t m = 0; m < mediators.size(); ++m) {
        // The mediators follow the table directly: HomeMediator, with m = 0, is at index 19.
        const di::Bean& bean = beans[table.size() + m];
        EXPECT_EQ(bean.type(), mediators[m].first) << "mediator " << m + 1;
        // One operation means one view class per mediator. It is asserted because the next line
        // reads element 0.
        ASSERT_EQ(bean.viewOperations().size(), 1u) << "mediator " << m + 1;
        EXPECT_EQ(bean.viewOperations()[0].view, mediators[m].second) << "mediator " << m + 1;
    }
}

// Compares addresses, not contents: a second combo, timer or store with equal values would still
// fail, since the match would then write to an object nobody else reads.
TEST_F(WiringTest, TheMatchControllerGetsItsModelAndTheStoresById) {
    auto container = boot();
    auto game = container->getBean<MahjongGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->dispatcher, container->dispatcher());
    EXPECT_EQ(game->gameCombo, container->getBean<GameCombo>());
    EXPECT_EQ(game->gameTimerModel, container->getBean<GameTimerModel>());
    // The controller's field is of the interface type while the fixture keeps the concrete store,
    // so both sides are compared as interface pointers.
    EXPECT_EQ(game->playerInfo.get(), static_cast<PlayerInfo*>(stores.playerInfo.get()));
    EXPECT_EQ(game->levelProvider.get(), static_cast<LevelProvider*>(stores.levelProvider.get()));
    EXPECT_EQ(game->savedGame, stores.savedGame);
}

TEST_F(WiringTest, TheModelBeansGetTheirDependencies) {
    auto container = boot();
    auto combo = container->getBean<GameCombo>();
    auto timer = container->getBean<GameTimerModel>();
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(combo->dispatcher, container->dispatcher());
    EXPECT_EQ(combo->soundController, container->getBean<SoundController>());
    // The comparison above would also hold for two null pointers, so this line proves that a sound
    // controller was really there to inject.
    EXPECT_NE(combo->soundController, nullptr);
    EXPECT_EQ(combo->savedGame, stores.savedGame);
    EXPECT_EQ(timer->dispatcher, container->dispatcher());
    EXPECT_EQ(timer->savedGame, stores.savedGame);
    // The stores are made by the fixture, before the container exists, and still have their own
    // fields filled when it is built, because they are registered as beans like the rest.
    EXPECT_EQ(stores.playerInfo->dispatcher, container->dispatcher());
    EXPECT_EQ(stores.playerInfo->levelProvider.get(),
              static_cast<LevelProvider*>(stores.levelProvider.get()));
}

TEST_F(WiringTest, NavigationTheTimeBarAndTheAdComponentsShareOneScreenState) {
    auto container = boot();
    auto state = container->getBean<ScreenState>();
    // Asserted first: with no ScreenState registered, the comparisons below could succeed as null
    // against null.
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(container->getBean<ScreenNavigationController>()->screenState, state);
    EXPECT_EQ(container->getBean<GameTimerModel>()->screenState, state);
    EXPECT_EQ(container->getBean<AdMediatorADX>()->screenState, state);
    EXPECT_EQ(container->getBean<WinGameMediator>()->screenState, state);
}

TEST_F(WiringTest, TheAdControllerAndTheQuestionPopupsShareTheRecordTheStaticNameServes) {
    auto container = boot();
    auto answers = container->getBean<AdTargetingAnswers>();
    ASSERT_NE(answers, nullptr);
    // The bean must be the very record behind the static name. With two records, an answer given
    // in a popup would be missed by code that reads through SmartAdController.
    EXPECT_EQ(answers.get(), &SmartAdController::_info());
    EXPECT_EQ(container->getBean<SmartAdController>()->adAnswers, answers);
    EXPECT_EQ(container->getBean<AgePopupMediator>()->adAnswers, answers);
    EXPECT_EQ(container->getBean<GenderPopupMediator>()->adAnswers, answers);
    EXPECT_EQ(container->getBean<WinGameMediator>()->adAnswers, answers);
}

TEST_F(WiringTest, TheGameScreenAndThePopupShareTheAssetRegistryTheStaticNameServes) {
    auto container = boot();
    auto assets = container->getBean<GameAssetRegistry>();
    ASSERT_NE(assets, nullptr);
    // The static name serves the manager inside the registry, not the registry itself, so the
    // addresses compared are those of the manager.
    EXPECT_EQ(&assets->manager, &GameAssets::assetManager());
    EXPECT_EQ(container->getBean<GameMediator>()->assets, assets);
    EXPECT_EQ(container->getBean<Crosspromotion>()->assets, assets);
}

TEST_F(WiringTest, EveryListedBeanIsRegisteredAndTheStoresOnlyByTheirIds) {
    auto container = boot();
    EXPECT_NE(container->getBean<MatchConfig>(), nullptr);
    EXPECT_NE(container->getBean<SharedObjectStore>(), nullptr);
    EXPECT_NE(container->getBean<ScreenNavigationController>(), nullptr);
    EXPECT_NE(container->getBean<PlayerInfo>("playerInfo"), nullptr);
    EXPECT_NE(container->getBean<LevelProvider>("levelProvider"), nullptr);
    EXPECT_NE(container->getBean<LocalFileSavedGame>("savedGame"), nullptr);
    // A bean with an id is not found by its type alone. A lookup that forgets the id gets null,
    // even when it names the exact class.
    EXPECT_EQ(container->getBean<LocalFilePlayerInfo>(), nullptr);
    EXPECT_EQ(container->getBean<EmbeddedLevelProvider>(), nullptr);
    EXPECT_EQ(container->getBean<LocalFileSavedGame>(), nullptr);
}

// The fixture has already made the stores when the test starts, yet no file exists; the files
// appear while the container is built. Making a store therefore leaves the disk alone, and the
// reading belongs to the container's start.
TEST_F(WiringTest, TheStoresHaveReadTheirFilesWhenTheContainerIsReady) {
    auto& files = runtime::Storage::instance();
    ASSERT_FALSE(files.exists(LocalFileSavedGame::FILE_NAME));
    ASSERT_FALSE(files.exists(LocalFilePlayerInfo::FILE_NAME));
    auto container = boot();
    EXPECT_TRUE(files.exists(LocalFileSavedGame::FILE_NAME));
    EXPECT_TRUE(files.exists(LocalFilePlayerInfo::FILE_NAME));
    // With no earlier files the stores hold the state of a first start: no game to resume, and 2
    // as the last unlocked level for difficulty 1.
    EXPECT_FALSE(stores.savedGame->hasSavedGame());
    EXPECT_EQ(stores.playerInfo->getLastUnlockedLevel(1), 2);
}

TEST_F(WiringTest, ModelHandlersHearTheRootAndTheSharedDispatcher) {
    auto container = boot();
    int changes = 0;
    // release() lets go of the returned handle and the listener stays registered; the count below
    // depends on it.
    container->dispatcher()
        ->addEventListener(GameEvent::COMBO_MULTIPLIER_CHANGED, [&](events::Event&) { ++changes; })
        .release();
    root.dispatchEventWith(GameEvent::RESET_COMBO);
    container->dispatcher()->dispatchEventWith(GameEvent::RESET_COMBO);
    // One change for each dispatcher. A handler wired to just one of them would give 1, and an
    // event passed on from one to the other would be counted again and give more than 2.
    EXPECT_EQ(changes, 2);
}

// The two events take different routes, one over the shared dispatcher and one over the root,
// while the listener's table names no dispatcher at all. Both must arrive, in the order sent.
TEST_F(WiringTest, AdAndCrossPromotionHandlersCanBeDeclared) {
    auto listener = std::make_shared<AdAndPromoListener>();
    di::BeanList extra;
    // The test keeps its own pointer to the listener, to read `heard` after the container has
    // called it.
    extra.add(listener);
    auto container = boot(std::move(extra));
    container->dispatcher()->dispatchEventWith(AdEvent::HIDE_ALL);
    root.dispatchEventWith(CrosspromotionEvent::CLOSED);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hideAll", "promo_closed"}));
}

TEST_F(WiringTest, TheGameServiceControllersHearTheRankingButtonAndTheWins) {
    // The recording service and the settings are in place before the container is built, so the
    // controllers find them from their first call on.
    auto service = std::make_shared<extensions::RecordingGameServices>();
    service->signedIn = true;
    testsupport::Services::install<extensions::GameServices>(service);
    testsupport::PlatformState::setSettings({{"leaderboardEasy", {"board-easy"}}});
    auto container = boot(AndroidRootMain::gameServiceBeans());
    auto google = container->getBean<GoogleGamesController>();
    // Difficulty 1 decides where the score goes: it leads to the setting "leaderboardEasy", and
    // from there to "board-easy". The 900.0 of the event arrives at the service as the integer
    // 900.
    stores.playerInfo->setSelectedDifficulty(1);
    ASSERT_NE(google, nullptr);
    EXPECT_EQ(google->playerInfo.get(), static_cast<PlayerInfo*>(stores.playerInfo.get()));
    container->dispatcher()->dispatchEventWith(MenuEvent::OPEN_GAME_CENTER);
    container->dispatcher()->dispatchEvent(GameEvent::SubmitScore::make(900.0));
    // Service and settings are shared by the process, so they are cleared as soon as the events
    // are through. The test still holds `service` and can read its records afterwards.
    testsupport::Services::install<extensions::GameServices>(nullptr);
    testsupport::PlatformState::setSettings({});
    EXPECT_EQ(service->scores, (std::vector<std::pair<std::string, int>>{{"board-easy", 900}}));
    EXPECT_EQ(service->calls,
              (std::vector<std::string>{"create", "showAllLeaderboards", "submitScore"}));
    EXPECT_TRUE(console.contains("game center android"));
}

TEST_F(WiringTest, TheBackKeyOnTheStartUpHomeScreenAsksToLeave) {
    // The exit request is kept in static state; one left by another test would spoil the check
    // that opening the question alone does not leave.
    testsupport::PlatformState::resetAppExit();
    auto container = boot();
    // The start-up root sends on itself.
    root.dispatchEvent(ScreenNavigationEvent::NavigateToHome::make(true));
    // Asserted because the next line reads child 0. The event was sent on the root, so this also
    // shows that navigation from there puts a screen on the layer.
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<HomeView>(layer->getChildAt(0)), nullptr);

    testsupport::AlertRecorder alerts;
    display::KeyboardEvent back(display::KeyboardEvent::BACK);
    nativeStage.dispatchEvent(back);
    // The key is claimed during the dispatch itself, before a frame has run, which keeps the
    // system's own Back action from happening.
    EXPECT_TRUE(back.isDefaultPrevented());
    // Runs a frame before counting, so that a question put off to the next frame is seen too.
    runtime::Timeline::instance().frame(1);
    ASSERT_EQ(alerts.open(), 1u);
    // The open question changes nothing yet; the exit is requested when its first button, index 0,
    // is pressed, and with code 0.
    EXPECT_FALSE(runtime::AppExit::exitRequested());
    alerts.press(0);
    EXPECT_TRUE(runtime::AppExit::exitRequested());
    EXPECT_EQ(runtime::AppExit::exitCode(), 0);
    testsupport::PlatformState::resetAppExit();
}

TEST_F(WiringTest, BackWithTheCampaignUpClosesItAndAsksToLeave) {
    testsupport::PlatformState::resetAppExit();
    // A campaign due now, with its picture, from an earlier start.
    {
        // Written under the store name that Crosspromotion uses. The block ends this store's life
        // before the container is built, so the promotion has to work from what was saved.
        SharedObjectStore promoStore(Crosspromotion::kStoreName);
        Campain campain;
        campain.id = "7";
        campain.interval = 0;
        campain.maxVisualization = 5;
        campain.updateDateToShow = 0;
        promoStore.writeObject("campain", campain);
        // The pixel list must match the size: 4 x 2 = 8 values.
        runtime::BitmapData picture{4, 2, std::vector<std::uint32_t>(8, 0xFF336699)};
        promoStore.writeObject("null", ImageCache::fromBitmapData(picture));
    }
    auto overlay = std::make_shared<display::Sprite>();
    // Set before the container is built, so that the promotion draws on `overlay` and not on a
    // real stage. It names the same native stage that the keyboard controller got in boot(), so a
    // single Back press reaches both.
    Crosspromotion::nativeStageSource = [&] {
        return Crosspromotion::NativeStage{overlay, &nativeStage};
    };
    auto container = boot();
    std::vector<std::string> heard;
    container->dispatcher()
        ->addEventListener(CrosspromotionEvent::CLOSED,
                           [&](events::Event& e) { heard.push_back(e.type()); })
        .release();
    root.dispatchEvent(ScreenNavigationEvent::NavigateToHome::make(true));
    // The home mediator asks for the campaign as its view is added (its own tests show it).
    auto promo = container->getBean<Crosspromotion>();
    promo->showPromotion();
    // Without a panel on show, the Back key below would test no more than the plain home screen
    // does.
    ASSERT_TRUE(promo->isShown());

    testsupport::AlertRecorder alerts;
    display::KeyboardEvent back(display::KeyboardEvent::BACK);
    nativeStage.dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());
    // The panel counts as closed at once, before a frame has run; the overlay is checked for
    // leftovers after the frames below.
    EXPECT_FALSE(promo->isShown());
    // Sixty frames of 10 give 600 on the timeline, time for the closing to finish. One alert and
    // one CLOSED event after that show that the single key press was not handled twice.
    for (int i = 0; i < 60; ++i) runtime::Timeline::instance().frame(10);
    EXPECT_EQ(alerts.open(), 1u);
    EXPECT_EQ(heard, std::vector<std::string>{"promo_closed"});
    EXPECT_EQ(overlay->numChildren(), 0);
    // The function refers to the local `overlay`, so it must be taken away before the test
    // returns.
    Crosspromotion::nativeStageSource = nullptr;
    testsupport::PlatformState::resetAppExit();
}

// Code that calls instance() and code that gets its store injected must see the same progress, so
// the addresses have to match and not just the types. The saved game's instance() is compared as a
// pointer, the other two return references.
TEST_F(WiringTest, TheProgramWiresTheSingleStores) {
    auto singletons = ModelConfig::Stores::singletons();
    EXPECT_EQ(singletons.playerInfo.get(), &LocalFilePlayerInfo::instance());
    EXPECT_EQ(singletons.levelProvider.get(), &EmbeddedLevelProvider::instance());
    EXPECT_EQ(singletons.savedGame, LocalFileSavedGame::instance());
}

TEST_F(WiringTest, TheAdMediatorGetsThePlacementControllerAndThePlayerStore) {
    auto container = boot();
    auto controller = container->getBean<SmartAdController>();
    ASSERT_NE(controller, nullptr);
    auto mediator = container->getBean<AdMediatorADX>();
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->ruderAriController, controller);
    EXPECT_EQ(mediator->playerInfo, container->getBean<PlayerInfo>("playerInfo"));
    // Without the ads extension the controller asks for nothing and applies nothing.
    EXPECT_FALSE(controller->isSupported());
    // Lets time pass, so that a delayed initialisation would have its chance to run before the
    // check.
    runtime::Timeline::instance().advance(1000);
    EXPECT_FALSE(controller->initialized());
    // The campaign panel's events are wired to it on the root and on the shared dispatcher.
    for (const char* type : {CrosspromotionEvent::SHOWED, CrosspromotionEvent::CLOSED}) {
        EXPECT_TRUE(root.hasEventListener(type)) << type;
        EXPECT_TRUE(container->dispatcher()->hasEventListener(type)) << type;
    }
    // Hearing the panel open must not start the controller either, so the flag is read once more
    // afterwards.
    root.dispatchEventWith(CrosspromotionEvent::SHOWED);  // and without the extension is quiet
    EXPECT_FALSE(controller->initialized());
}

}  // namespace

/*
 * Registers the 16 screen mediators as beans and states what the container has to put into them.
 * Each entry follows the same pattern: create the mediator, give it the shared dispatcher, list
 * its injected members, and name the two callbacks for its view appearing and disappearing. The
 * constructor only describes this wiring; the injected members are filled by the container, not
 * here. The stores of ModelConfig are asked for by the ids "playerInfo", "levelProvider" and
 * "savedGame", which must stay spelled as they are there. The other members are given without an
 * id.
 */
#include "mahjong/configuration/MediatorsConfig.h"

#include <memory>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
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
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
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
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/crosspromotion/Crosspromotion.h"

// The mediators, in the order of their registration; every one gets the
// shared dispatcher through BaseMediator::eventDispatcher() and serves exactly one view class.
MediatorsConfig::MediatorsConfig() {
    // An injection without an id gives the container just the member pointer, so the member's
    // declared type has to lead to the right bean. HomeMediator is the one mediator that takes the
    // cross-promotion bean, which ControllerConfig adds.
    beans.add(std::make_shared<HomeMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&HomeMediator::crosspromotion)
        .inject(&HomeMediator::mahjongGame)
        .inject(&HomeMediator::matchConfig)
        .inject(&HomeMediator::soundController)
        .inject(&HomeMediator::playerInfo, "playerInfo")
        .inject(&HomeMediator::savedGame, "savedGame")
        .views(&HomeMediator::viewAdded, &HomeMediator::viewRemoved);
    // The callbacks are passed as member pointers, so it makes no difference that they are called
    // onViewAdded here and viewAdded in most other mediators.
    beans.add(std::make_shared<BackgroundMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&BackgroundMediator::playerInfo, "playerInfo")
        .views(&BackgroundMediator::onViewAdded, &BackgroundMediator::onViewRemoved);
    // The level provider is registered in ModelConfig under its id and also made reachable as
    // LevelProvider; the id is what picks it here.
    beans.add(std::make_shared<DifficultySelectionMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&DifficultySelectionMediator::matchConfig)
        .inject(&DifficultySelectionMediator::soundController)
        .inject(&DifficultySelectionMediator::playerInfo, "playerInfo")
        .inject(&DifficultySelectionMediator::levelProvider, "levelProvider")
        .views(&DifficultySelectionMediator::onViewAdded,
               &DifficultySelectionMediator::onViewRemoved);
    using LevelListMediator = LevelListItensContainerMediator;
    // The view behind this mediator has a view package of its own in ContainerPackages,
    // mahjong/view/levelSelector, apart from the other menu screens.
    beans.add(std::make_shared<LevelListMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&LevelListMediator::soundController)
        .inject(&LevelListMediator::matchConfig)
        .inject(&LevelListMediator::levelProvider, "levelProvider")
        .inject(&LevelListMediator::playerInfo, "playerInfo")
        .inject(&LevelListMediator::smartAdController)
        .inject(&LevelListMediator::adMediator)
        .views(&LevelListMediator::viewAdded, &LevelListMediator::viewRemoved);
    // The game screen draws on the match, its timer, the saved game, sound, ads and assets
    // together. Its gameTimerModel is asked for again by GameTimerMediator; ModelConfig registers
    // a single GameTimerModel, so the screen and the time bar work on the same timer.
    beans.add(std::make_shared<GameMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&GameMediator::mahjong)
        .inject(&GameMediator::matchConfig)
        .inject(&GameMediator::gameTimerModel)
        .inject(&GameMediator::soundController)
        .inject(&GameMediator::savedGame, "savedGame")
        .inject(&GameMediator::playerInfo, "playerInfo")
        .inject(&GameMediator::ruderAriController)
        .inject(&GameMediator::adMediator)
        .inject(&GameMediator::assets)
        .views(&GameMediator::viewAdded, &GameMediator::viewRemoved);
    // The menu receives the match and the match settings but no saved game; of the mediators, only
    // those of the home and game screens ask for that store.
    beans.add(std::make_shared<MenuMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&MenuMediator::mahjong)
        .inject(&MenuMediator::matchConfig)
        .inject(&MenuMediator::soundController)
        .inject(&MenuMediator::playerInfo, "playerInfo")
        .views(&MenuMediator::viewAdded, &MenuMediator::viewRemoved);
    // adAnswers is also injected into the age and gender popups. ControllerConfig registers one
    // shared record, so what the player answered there is visible here at the end of a match.
    beans.add(std::make_shared<WinGameMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&WinGameMediator::adMediator)
        .inject(&WinGameMediator::adAnswers)
        .inject(&WinGameMediator::mahjong)
        .inject(&WinGameMediator::matchConfig)
        .inject(&WinGameMediator::smartAdController)
        .inject(&WinGameMediator::soundController)
        .inject(&WinGameMediator::levelProvider, "levelProvider")
        .inject(&WinGameMediator::playerInfo, "playerInfo")
        .inject(&WinGameMediator::screenState)
        .views(&WinGameMediator::viewAdded, &WinGameMediator::viewRemoved);
    // The time bar takes the level provider by id but neither the player info nor the sound
    // controller.
    beans.add(std::make_shared<GameTimerMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&GameTimerMediator::matchConfig)
        .inject(&GameTimerMediator::gameTimerModel)
        .inject(&GameTimerMediator::mahjong)
        .inject(&GameTimerMediator::levelProvider, "levelProvider")
        .views(&GameTimerMediator::viewAdded, &GameTimerMediator::viewRemoved);
    // screenState is the record that navigation writes, which lets the ad mediator know what is on
    // screen without asking the views.
    beans.add(std::make_shared<AdMediatorADX>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&AdMediatorADX::ruderAriController)
        .inject(&AdMediatorADX::playerInfo, "playerInfo")
        .inject(&AdMediatorADX::screenState)
        .views(&AdMediatorADX::viewAdded, &AdMediatorADX::viewRemoved);
    // A shuffle has to act on the match being played, hence the injected match controller rather
    // than one created for the popup.
    beans.add(std::make_shared<ShufflePopupMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&ShufflePopupMediator::mahjong)
        .inject(&ShufflePopupMediator::soundController)
        .views(&ShufflePopupMediator::viewAdded, &ShufflePopupMediator::viewRemoved);
    // Needs the player's record and the sound controller only; it is wired to neither the match
    // nor its settings.
    beans.add(std::make_shared<InfoMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&InfoMediator::playerInfo, "playerInfo")
        .inject(&InfoMediator::soundController)
        .views(&InfoMediator::viewAdded, &InfoMediator::viewRemoved);
    // Nothing is injected: this mediator is given just the shared dispatcher and its view
    // callbacks. Should it need a model later, an inject call has to be added here.
    beans.add(std::make_shared<FeedbackMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .views(&FeedbackMediator::viewAdded, &FeedbackMediator::viewRemoved);
    // Wired like the feedback screen, with no beans of its own.
    beans.add(std::make_shared<HelpMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .views(&HelpMediator::viewAdded, &HelpMediator::viewRemoved);
    // The player info is its single dependency, again fetched by id.
    beans.add(std::make_shared<ZoomTutorialMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&ZoomTutorialMediator::playerInfo, "playerInfo")
        .views(&ZoomTutorialMediator::viewAdded, &ZoomTutorialMediator::viewRemoved);
    // Takes the ad controller in addition to the shared answers, unlike the age popup below.
    beans.add(std::make_shared<GenderPopupMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&GenderPopupMediator::smartAdController)
        .inject(&GenderPopupMediator::adAnswers)
        .views(&GenderPopupMediator::viewAdded, &GenderPopupMediator::viewRemoved);
    // Works on the same answers record as the gender popup, so the two questions add to one set of
    // targeting data.
    beans.add(std::make_shared<AgePopupMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&AgePopupMediator::adAnswers)
        .views(&AgePopupMediator::viewAdded, &AgePopupMediator::viewRemoved);
}

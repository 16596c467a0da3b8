/*
 * Builds the lists that tell the component container which event classes handlers may name and
 * which view classes it announces. The event packages pair a class with its name, while the view
 * packages identify classes by typeid alone. A new event or screen has to be entered here as well
 * as in its handler or mediator, since the wiring works from these lists.
 */
#include "mahjong/configuration/ContainerPackages.h"

#include <typeindex>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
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
#include "mobile/ads/events/AdEvent.h"
#include "mobile/crosspromotion/CrosspromotionEvent.h"

namespace {

using di::EventPackage;

// Handler tables depend on these entries: GoogleGamesController, for example, names MenuEvent for
// OPEN_GAME_CENTER and GameEvent for SUBMIT_SCORE.
EventPackage gameEvents() {
    return {"mahjong/event",
            {EventPackage::classOf<ScreenNavigationEvent>("ScreenNavigationEvent"),
             EventPackage::classOf<SoundEvent>("SoundEvent"),
             EventPackage::classOf<GameEvent>("GameEvent"),
             EventPackage::classOf<MenuEvent>("MenuEvent"),
             EventPackage::classOf<PlayerInfoEvent>("PlayerInfoEvent")}};
}

EventPackage crosspromotionEvents() {
    return {"mobile/crosspromotion/events",
            {EventPackage::classOf<CrosspromotionEvent>("CrosspromotionEvent")}};
}

// The ad layer's mediator handles AdEvent: without this package its handlers could not be
// resolved and wiring would stop the start-up.
EventPackage adEvents() {
    return {"mobile/ads/events", {EventPackage::classOf<AdEvent>("AdEvent")}};
}

}  // namespace

// The three view packages hold 13, 1 and 2 classes, 16 in total, which matches the 16 mediator
// beans of MediatorsConfig. A mediator whose view is absent here would not hear of that view being
// added or removed.
di::ContainerConfig ContainerPackages::configuration() {
    const di::ViewPackage views{
        "mahjong/view",
        {typeid(HomeView), typeid(BackgroundView), typeid(DifficultySelectionView),
         typeid(MenuView), typeid(WinGameView), typeid(ShufflePopupView), typeid(InfoView),
         typeid(FeedbackView), typeid(HelpView), typeid(ZoomTutorialView), typeid(AgePopupView),
         typeid(GenderPopupView), typeid(AdView)}};
    const di::ViewPackage levelSelector{"mahjong/view/levelSelector",
                                        {typeid(LevelListItensContainerView)}};
    const di::ViewPackage game{"mahjong/view/game", {typeid(GameView), typeid(GameTimerView)}};
    // The event packages form the first group and the view packages the second.
    return {{gameEvents(), crosspromotionEvents(), adEvents()}, {views, levelSelector, game}};
}

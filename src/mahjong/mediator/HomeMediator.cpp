#include "mahjong/mediator/HomeMediator.h"

#include "mahjong/controller/SoundController.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/view/HomeView.h"
#include "mobile/crosspromotion/Crosspromotion.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"

void HomeMediator::viewAdded(const std::shared_ptr<HomeView>& view) {
    view_ = view;
    if (crosspromotion) crosspromotion->showPromotion();
    eventMap.addMap(view->tapToPlayBtn, display::TouchEvent::TOUCH, this,
                    &HomeMediator::onTapToPlay);
    eventMap.addMap(view->gameLogo, display::TouchEvent::TOUCH, this, &HomeMediator::onTapToPlay);
    eventMap.addMap(view->infoBtn, events::Event::TRIGGERED, this, &HomeMediator::onInfo);
    eventMap.addMap(view->gameCenterBtn, events::Event::TRIGGERED, this,
                    &HomeMediator::onGameCenter);
}

void HomeMediator::viewRemoved(const std::shared_ptr<HomeView>&) {
    eventMap.removeAllMappedEvents();
    view_.reset();
}

void HomeMediator::onTapToPlay(events::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    auto* picture = dynamic_cast<const display::DisplayObject*>(e.currentTarget());
    if (!event || !picture || !event->getTouch(picture, display::TouchPhase::ENDED)) return;
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_DIFFICULTY_SELECTION));
}

void HomeMediator::onInfo(events::Event&) {
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_INFO));
}

void HomeMediator::onGameCenter(events::Event&) {
    playButtonSound();
    dispatch(MenuEvent(MenuEvent::OPEN_GAME_CENTER));
}

void HomeMediator::playButtonSound() {
    if (soundController) soundController->play(SoundController::BUTTON);
}

#include "mahjong/mediator/ZoomTutorialMediator.h"

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"

const di::Handlers<ZoomTutorialMediator>& ZoomTutorialMediator::eventHandlers() {
    static const di::Handlers<ZoomTutorialMediator> handlers{
        {DI_EVENT(GameEvent, QUIT_ZOOM_TUTORIAL), &ZoomTutorialMediator::onQuitZoomTutorial},
        {DI_EVENT(GameEvent, GAME_RESUME), &ZoomTutorialMediator::onGameResume},
    };
    return handlers;
}

void ZoomTutorialMediator::viewAdded(const std::shared_ptr<ZoomTutorialView>& view) {
    view_ = view;
    dispatch(GameEvent(GameEvent::GAME_PAUSE));
    view->init();
    eventMap.addMap(view, display::TouchEvent::TOUCH, this, &ZoomTutorialMediator::onTouch);
}

void ZoomTutorialMediator::viewRemoved(const std::shared_ptr<ZoomTutorialView>&) {
    eventMap.removeAllMappedEvents();
    view_.reset();
}

void ZoomTutorialMediator::onTouch(events::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event || !view_ || !event->getTouch(view_.get(), display::TouchPhase::ENDED)) return;
    endTutorial();
}

void ZoomTutorialMediator::onQuitZoomTutorial(events::Event&) {
    // The back key only quits a tutorial that is showing.
    if (view_) endTutorial();
}

void ZoomTutorialMediator::onGameResume(events::Event&) {
    // Only the tutorial's own end lets the match go on: a resume of the app while it shows
    // would start the bar and the combo behind it.
    if (view_ && !ending_) dispatch(GameEvent(GameEvent::GAME_PAUSE));
}

void ZoomTutorialMediator::endTutorial() {
    if (playerInfo) playerInfo->setFirstTime(false);
    ending_ = true;
    dispatch(GameEvent(GameEvent::GAME_RESUME));
    ending_ = false;
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_ZOOM_TUTORIAL));
}

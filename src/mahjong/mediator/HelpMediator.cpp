#include "mahjong/mediator/HelpMediator.h"

#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/view/HelpView.h"

void HelpMediator::viewAdded(const std::shared_ptr<HelpView>& view) {
    view_ = view;
    eventMap.addMap(view->back, display::Event::TRIGGERED, this, &HelpMediator::onBack);
    eventMap.addMap(view->next, display::Event::TRIGGERED, this, &HelpMediator::onNext);
    eventMap.addMap(view->previous, display::Event::TRIGGERED, this, &HelpMediator::onPrevious);
}

void HelpMediator::viewRemoved(const std::shared_ptr<HelpView>&) {
    eventMap.removeAllMappedEvents();
    view_.reset();
}

void HelpMediator::onNext(display::Event&) {
    if (view_) view_->goToSecondPage();
}

void HelpMediator::onPrevious(display::Event&) {
    if (view_) view_->goToFirstPage();
}

void HelpMediator::onBack(display::Event&) {
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::BACK_TO_INFO));
}

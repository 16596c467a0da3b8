#include "mahjong/mediator/HelpMediator.h"

#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/view/HelpView.h"

void HelpMediator::viewAdded(const std::shared_ptr<HelpView>& view) {
    view_ = view;
    eventMap.addMap(view->back, events::Event::TRIGGERED, this, &HelpMediator::onBack);
    eventMap.addMap(view->next, events::Event::TRIGGERED, this, &HelpMediator::onNext);
    eventMap.addMap(view->previous, events::Event::TRIGGERED, this, &HelpMediator::onPrevious);
}

void HelpMediator::viewRemoved(const std::shared_ptr<HelpView>&) {
    eventMap.removeAllMappedEvents();
    view_.reset();
}

void HelpMediator::onNext(events::Event&) {
    if (view_) view_->goToSecondPage();
}

void HelpMediator::onPrevious(events::Event&) {
    if (view_) view_->goToFirstPage();
}

void HelpMediator::onBack(events::Event&) {
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::BACK_TO_INFO));
}

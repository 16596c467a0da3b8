#include "mahjong/mediator/GenderPopupMediator.h"

#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/view/GenderPopupView.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/ads/model/Gender.h"

void GenderPopupMediator::viewAdded(const std::shared_ptr<GenderPopupView>& view) {
    view_ = view;
    eventMap.addMap(view->femaleBtn, events::Event::TRIGGERED, this,
                    &GenderPopupMediator::onFemaleBtnClicked);
    eventMap.addMap(view->maleBtn, events::Event::TRIGGERED, this,
                    &GenderPopupMediator::onMaleBtnClicked);
    dispatch(AdEvent(AdEvent::HIDE_ALL));
}

void GenderPopupMediator::viewRemoved(const std::shared_ptr<GenderPopupView>&) {
    eventMap.removeAllMappedEvents();
    if (smartAdController) {
        if (auto banner = smartAdController->banner()) banner->setEnabled(true);
    }
    view_.reset();
}

void GenderPopupMediator::onFemaleBtnClicked(events::Event&) {
    answer(Gender::FEMALE);
}
void GenderPopupMediator::onMaleBtnClicked(events::Event&) {
    answer(Gender::MALE);
}

void GenderPopupMediator::answer(int gender) {
    dispatch(AdEvent(AdEvent::SHOW_ALL));
    adAnswers->setGender(gender);
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_POPUP_GENDER));
}

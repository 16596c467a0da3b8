/*
 * Links the seven age buttons to one stored answer. Adding the view hides the ads and maps each
 * button to its own handler; every handler passes its range constant to answer(), which records it
 * and requests the popup's removal. Removing the view drops the mappings and brings the ads back.
 */
#include "mahjong/mediator/AgePopupMediator.h"

#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/view/AgePopupView.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/ads/model/AgeRange.h"

void AgePopupMediator::viewAdded(const std::shared_ptr<AgePopupView>& view) {
    view_ = view;
    dispatch(AdEvent(AdEvent::HIDE_ALL));
    using M = AgePopupMediator;
    const auto triggered = events::Event::TRIGGERED;
    eventMap.addMap(view->ageUPto17, triggered, this, &M::onUpTo17Clicked);
    eventMap.addMap(view->age18to24, triggered, this, &M::on18to24Clicked);
    eventMap.addMap(view->age25to34, triggered, this, &M::on25to34Clicked);
    eventMap.addMap(view->age35to44, triggered, this, &M::on35to44Clicked);
    eventMap.addMap(view->age45to54, triggered, this, &M::on45to54Clicked);
    eventMap.addMap(view->age55to64, triggered, this, &M::on55to64Clicked);
    eventMap.addMap(view->age65toMORE, triggered, this, &M::onMoreThan65Clicked);
}

void AgePopupMediator::viewRemoved(const std::shared_ptr<AgePopupView>&) {
    // Listeners go before the view is released, so a late tap cannot reach the handlers. SHOW_ALL
    // is sent here rather than in answer(), so the ads return however the popup was closed.
    eventMap.removeAllMappedEvents();
    dispatch(AdEvent(AdEvent::SHOW_ALL));
    view_.reset();
}

void AgePopupMediator::onUpTo17Clicked(events::Event&) {
    answer(AgeRange::RANGE_UNTIL_17);
}
void AgePopupMediator::on18to24Clicked(events::Event&) {
    answer(AgeRange::RANGE_18_24);
}
void AgePopupMediator::on25to34Clicked(events::Event&) {
    answer(AgeRange::RANGE_25_34);
}
void AgePopupMediator::on35to44Clicked(events::Event&) {
    answer(AgeRange::RANGE_35_44);
}
void AgePopupMediator::on45to54Clicked(events::Event&) {
    answer(AgeRange::RANGE_45_54);
}
void AgePopupMediator::on55to64Clicked(events::Event&) {
    answer(AgeRange::RANGE_55_64);
}
void AgePopupMediator::onMoreThan65Clicked(events::Event&) {
    answer(AgeRange::RANGE_65_MORE);
}

void AgePopupMediator::answer(int ageRange) {
    // Stored before the removal request, so whatever reacts to that event already finds the new
    // age.
    adAnswers->setAge(ageRange);
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_POPUP_AGE));
}

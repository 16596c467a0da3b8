/*
 * Ties the popup's one button to the match while the view is up: a tap plays the button sound, has
 * the match shuffled and then asks navigation to take the popup off.
 */
#include "mahjong/mediator/ShufflePopupMediator.h"

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/view/ShufflePopupView.h"

void ShufflePopupMediator::viewAdded(const std::shared_ptr<ShufflePopupView>& view) {
    view_ = view;
    eventMap.addMap(view->shuffle(), events::Event::TRIGGERED, this,
                    &ShufflePopupMediator::onShuffle);
}

void ShufflePopupMediator::viewRemoved(const std::shared_ptr<ShufflePopupView>&) {
    // Undoes the mapping made in viewAdded, so a tap on a removed popup no longer reaches
    // onShuffle.
    eventMap.removeAllMappedEvents();
    view_.reset();
}

void ShufflePopupMediator::onShuffle(events::Event&) {
    if (soundController) soundController->play(SoundController::BUTTON);
    // The new deal is announced ("shuffle") and drawn before the popup starts to leave.
    if (mahjong) mahjong->shuffle();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_POPUP_SHUFFLE));
}

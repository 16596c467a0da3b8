#include "mahjong/mediator/InfoMediator.h"

#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/view/InfoView.h"
#include "platform/extensions/UrlOpener.h"
#include "platform/runtime/Settings.h"

const di::Handlers<InfoMediator>& InfoMediator::eventHandlers() {
    static const di::Handlers<InfoMediator> handlers{
        {DI_EVENT(ScreenNavigationEvent, REMOVE_FEEDBACK_SCREEN), &InfoMediator::onRemoveFeedback},
    };
    return handlers;
}

std::string InfoMediator::storeLink() {
    const std::string id = runtime::Settings::instance().text(STORE_ID_SETTING);
    return id.empty() ? std::string() : std::string(STORE_LINK) + id;
}

void InfoMediator::viewAdded(const std::shared_ptr<InfoView>& view) {
    view_ = view;
    if (playerInfo) view->config(playerInfo->soundOn(), playerInfo->musicOn());
    eventMap.addMap(view->soundToggle, events::Event::TRIGGERED, this,
                    &InfoMediator::onSoundToggle);
    eventMap.addMap(view->musicToggle, events::Event::TRIGGERED, this,
                    &InfoMediator::onMusicToggle);
    eventMap.addMap(view->rateApp, events::Event::TRIGGERED, this, &InfoMediator::onRateApp);
    eventMap.addMap(view->back, events::Event::TRIGGERED, this, &InfoMediator::onBack);
    eventMap.addMap(view->comment, events::Event::TRIGGERED, this, &InfoMediator::onComment);
    eventMap.addMap(view->help, events::Event::TRIGGERED, this, &InfoMediator::onHelp);
    view->comment->setTouchable(true);
}

void InfoMediator::viewRemoved(const std::shared_ptr<InfoView>&) {
    eventMap.removeAllMappedEvents();
    view_.reset();
}

void InfoMediator::onRateApp(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    const std::string link = storeLink();
    if (!link.empty()) extensions::UrlOpener::instance().open(link);
}

void InfoMediator::onComment(events::Event&) {
    if (applyTouchBlocked()) return;
    // Untouchable until the page closes, so it cannot be opened twice at once.
    if (view_) view_->comment->setTouchable(false);
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_FEEDBACK));
}

void InfoMediator::onHelp(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_HELP));
}

void InfoMediator::onBack(events::Event&) {
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_HOME));
}

// The switch flips itself right after this; the click plays under the old setting, so
// switching sounds off is heard and switching them on is not.
void InfoMediator::onSoundToggle(events::Event&) {
    playButtonSound();
    if (playerInfo) playerInfo->setSoundOn(!playerInfo->soundOn());
}

void InfoMediator::onMusicToggle(events::Event&) {
    playButtonSound();
    if (playerInfo) playerInfo->setMusicOn(!playerInfo->musicOn());
}

void InfoMediator::onRemoveFeedback(events::Event&) {
    if (view_) view_->comment->setTouchable(true);
}

void InfoMediator::playButtonSound() {
    if (soundController) soundController->play(SoundController::BUTTON);
}

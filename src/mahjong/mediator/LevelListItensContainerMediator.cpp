#include "mahjong/mediator/LevelListItensContainerMediator.h"

#include <cmath>
#include <vector>

#include "App.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"
#include "platform/runtime/Timeline.h"

using display::TouchPhase;

void LevelListItensContainerMediator::viewAdded(
    const std::shared_ptr<LevelListItensContainerView>& view) {
    view_ = view;
    const int d = matchConfig ? matchConfig->difficulty : -1;

    std::vector<LevelListItemData> items;
    auto levels = levelProvider ? levelProvider->getLevels(static_cast<unsigned>(d)) : nullptr;
    if (levels) {
        items.reserve(levels->size());
        for (std::size_t p = 0; p < levels->size(); ++p) {
            const MahjongLevelPtr& level = (*levels)[p];
            const int number = static_cast<int>(p) + 1;
            const int difficulty = level ? level->difficulty : d;
            const int stars = playerInfo ? playerInfo->getLevelStars(difficulty, number) : 0;
            const bool locked = !App::config.unlockAllLevels && level && level->locked;
            items.emplace_back(number, difficulty, stars, locked);
        }
    }
    view->setListCollection(items);

    eventMap.addMap(view->list, events::Event::SCROLL, this,
                    &LevelListItensContainerMediator::list_scrollHandler);
    eventMap.addMap(view->pageIndicator, events::Event::CHANGE, this,
                    &LevelListItensContainerMediator::pageIndicator_changeHandler);
    eventMap.addMap(view->backBtn, events::Event::TRIGGERED, this,
                    &LevelListItensContainerMediator::onBackBtn);
    eventMap.addMap(view->previousPageButton, events::Event::TRIGGERED, this,
                    &LevelListItensContainerMediator::onPreviousPage);
    eventMap.addMap(view->nextPageButton, events::Event::TRIGGERED, this,
                    &LevelListItensContainerMediator::onNextPage);
    eventMap.addMap(view, LevelListItensContainerView::LEVEL_SELECTED, this,
                    &LevelListItensContainerMediator::onLevelSelect);
    eventMap.addMap(view, display::TouchEvent::TOUCH, this,
                    &LevelListItensContainerMediator::onTouchScreen);

    configPageButtons();
    view->setTitle(d);

    const int lastOpen = playerInfo ? playerInfo->getLastUnlockedLevel(d) : 0;
    view->list->scrollToDisplayIndex(lastOpen - 1);
    // The list reports no scroll when it opens on its first page; the dots are set anyway.
    events::Event scrolled(events::Event::SCROLL);
    list_scrollHandler(scrolled);

    const int count = static_cast<int>(items.size());
    view->setTotalLevelStars(playerInfo ? playerInfo->getDifficultyStarCount(d) : 0,
                             count * STARS_PER_LEVEL);
    view->setTotalLevelsUnlocked(lastOpen, count);

    dispatch(AdEvent(AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED));
}

void LevelListItensContainerMediator::viewRemoved(
    const std::shared_ptr<LevelListItensContainerView>& view) {
    eventMap.removeAllMappedEvents();
    if (view) view->dispose();
    view_.reset();
    touchStartX_ = -1;
    swiping_ = false;
}

void LevelListItensContainerMediator::list_scrollHandler(events::Event&) {
    if (!view_) return;
    // The count goes first: the dots clamp their selection to the pages they have, and the
    // count they were made with is that of the empty list.
    followingList_ = true;
    view_->pageIndicator->setPageCount(view_->list->horizontalPageCount());
    view_->pageIndicator->setSelectedIndex(view_->list->horizontalPageIndex());
    followingList_ = false;
}

void LevelListItensContainerMediator::pageIndicator_changeHandler(events::Event&) {
    if (!view_) return;
    hidePageButtonsTemporarily();
    // A change that only follows the list's own scrolling (a drag or a throw under way) must
    // not send the list anywhere: it is going to that page already.
    if (followingList_) return;
    view_->list->scrollToPageIndex(view_->pageIndicator->selectedIndex(), PAGE_SCROLL_DURATION);
}

void LevelListItensContainerMediator::onPreviousPage(events::Event&) {
    turnPage(-1);
}

void LevelListItensContainerMediator::onNextPage(events::Event&) {
    turnPage(1);
}

void LevelListItensContainerMediator::turnPage(int step) {
    if (!view_) return;
    hidePageButtonsTemporarily();
    const int target = view_->pageIndicator->selectedIndex() + step;
    view_->list->scrollToPageIndex(target, PAGE_SCROLL_DURATION);
    view_->pageIndicator->setSelectedIndex(target);
}

void LevelListItensContainerMediator::onTouchScreen(events::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event || !view_) return;
    const auto touches = event->getTouches(view_.get());
    if (touches.empty()) return;
    const auto& touch = touches.front();
    const double x = touch->globalX();
    if (touch->phase() == TouchPhase::BEGAN) {
        touchStartX_ = x;
    } else if (touch->phase() == TouchPhase::MOVED && touchStartX_ >= 0 &&
               std::abs(x - touchStartX_) > SWIPE_DISTANCE) {
        hidePageButtons();
        swiping_ = true;
    } else if (touch->phase() == TouchPhase::ENDED && swiping_) {
        hidePageButtonsTemporarily();
        swiping_ = false;
        touchStartX_ = -1;
    }
}

void LevelListItensContainerMediator::onLevelSelect(events::Event& event) {
    const auto level = LevelListItensContainerView::LevelSelected::read(event);
    if (!level) return;
    playButtonSound();
    if (matchConfig) matchConfig->level = *level;
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_GAME));
    if (adMediator && adMediator->startAndEndAndMediumIsEnabled() && smartAdController) {
        smartAdController->showStartMatchFullbannerSP();
    }
}

void LevelListItensContainerMediator::onBackBtn(events::Event&) {
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::BACK_TO_DIFFICULTY_SELECTION));
}

void LevelListItensContainerMediator::configPageButtons() {
    if (!view_) return;
    view_->setTouchable(true);
    view_->ablePageBtns();
    const int selected = view_->pageIndicator->selectedIndex();
    if (selected == 0) {
        view_->disablePreviousBtn();
    } else if (selected == view_->pageIndicator->pageCount() - 1) {
        view_->disableNextBtn();
    }
}

void LevelListItensContainerMediator::hidePageButtons() {
    view_->disablePreviousBtn();
    view_->disableNextBtn();
}

void LevelListItensContainerMediator::hidePageButtonsTemporarily() {
    if (!view_) return;
    hidePageButtons();
    view_->setTouchable(false);
    runtime::Timeline::instance().frameClock().delayedCall(PAGE_BUTTONS_PAUSE,
                                                           guard([this] { configPageButtons(); }));
}

void LevelListItensContainerMediator::playButtonSound() {
    if (soundController) soundController->play(SoundController::BUTTON);
}

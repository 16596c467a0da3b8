/*
 * Makes the views behind each screen and hands them out as lists. Until postContruct has run the
 * cached lists are empty, and gameScreens would give a time bar without a board. The methods below
 * it return lists by value, so a caller can change its list without touching a cached one.
 */
#include "mahjong/screen/MahjongScreens.h"

#include "mahjong/event/MenuEvent.h"
#include "mahjong/view/AgePopupView.h"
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

namespace {

// Every call makes a new view, so running postContruct again would replace the cached ones.
template <class View>
MahjongScreens::ScreenList one() {
    return {std::make_shared<View>()};
}

}  // namespace

void MahjongScreens::postContruct() {
    // A fixed order: the board first, the popups of the end-of-match questions last.
    game_ = one<GameView>();
    home_ = one<HomeView>();
    difficultySelection_ = one<DifficultySelectionView>();
    menu_ = one<MenuView>();
    shufflePopup_ = one<ShufflePopupView>();
    info_ = one<InfoView>();
    help_ = one<HelpView>();
    genderPopup_ = one<GenderPopupView>();
    agePopup_ = one<AgePopupView>();
    // Sent last, so that a listener finds all cached lists filled.
    if (dispatcher) dispatcher->dispatchEvent(MenuEvent(MenuEvent::SCREENS_AVAILABLE));
}

MahjongScreens::ScreenList MahjongScreens::gameScreens() const {
    // Copies the list but shares the board in it: game_ keeps its one entry, so a second call
    // again returns two entries, not three.
    ScreenList screens = game_;
    screens.push_back(std::make_shared<GameTimerView>());
    return screens;
}

MahjongScreens::ScreenList MahjongScreens::levelSelectionScreen() const {
    return one<LevelListItensContainerView>();
}

MahjongScreens::ScreenList MahjongScreens::winScreens() const {
    return one<WinGameView>();
}

MahjongScreens::ScreenList MahjongScreens::feedbackScreens() const {
    return one<FeedbackView>();
}

MahjongScreens::ScreenList MahjongScreens::zoomTutorialScreens() const {
    return one<ZoomTutorialView>();
}

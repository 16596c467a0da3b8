/*
 * Checks which views the screen registry hands out, and whether a view is shared between calls or
 * made afresh. The fixture gives the registry an event dispatcher, listens for its announcement
 * and then starts it, so every test begins with a started registry. Two table-driven tests cover
 * getters that return a single view, one test for each lifetime, and the last test covers the game
 * screen, which mixes both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/event/MenuEvent.h"
#include "mahjong/screen/MahjongScreens.h"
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

using ScreenList = MahjongScreens::ScreenList;

// The size test comes first, so front() is never reached on an empty list. The cast accepts T and
// classes derived from it, and gives null for a null entry or for another view type.
template <class T>
bool holdsOne(const ScreenList& list) {
    return list.size() == 1 && std::dynamic_pointer_cast<T>(list.front()) != nullptr;
}

class MahjongScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        screens.dispatcher = bus;
        // Must be registered before postContruct() runs: the first test reads the count straight
        // after SetUp, and an event sent before the listener exists would leave announced at 0.
        bus->addEventListener(MenuEvent::SCREENS_AVAILABLE,
                              [this](events::Event&) {
                                  // Every cached view exists by the time the registry says so.
                                  availableWithViews =
                                      !screens.homeScreens().empty() && !screens.agePopup().empty();
                                  ++announced;
                              })
            .release();
        screens.postContruct();
    }

    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    MahjongScreens screens;
    int announced = 0;
    // Samples two getters at the moment of the event, so an announcement sent before those views
    // exist leaves this false even if they are built later.
    bool availableWithViews = false;
};

TEST_F(MahjongScreensTest, AnnouncesItselfOnceItsViewsAreBuilt) {
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(availableWithViews);
}

TEST_F(MahjongScreensTest, CachedScreensHandOutTheSameViewEveryTime) {
    struct Case {
        const char* what;
        std::function<ScreenList()> get;
        std::function<bool(const ScreenList&)> isRightView;
    };
    const Case cases[] = {
        {"home", [&] { return screens.homeScreens(); }, holdsOne<HomeView>},
        {"difficulty", [&] { return screens.difficultySelectionScreen(); },
         holdsOne<DifficultySelectionView>},
        {"pause popup", [&] { return screens.menuScreens(); }, holdsOne<MenuView>},
        {"no-moves popup", [&] { return screens.shufflePopupScreens(); },
         holdsOne<ShufflePopupView>},
        {"info", [&] { return screens.infoScreens(); }, holdsOne<InfoView>},
        {"help", [&] { return screens.helpScreens(); }, holdsOne<HelpView>},
        {"age", [&] { return screens.agePopup(); }, holdsOne<AgePopupView>},
        {"gender", [&] { return screens.genderPopup(); }, holdsOne<GenderPopupView>},
    };
    for (const auto& c : cases) {
        const ScreenList first = c.get();
        EXPECT_TRUE(c.isRightView(first)) << c.what;
        // Comparing the lists compares their shared pointers, so this passes only if the second
        // call returns the very same object, not merely another view of the same type.
        EXPECT_EQ(c.get(), first) << c.what << ": built once";
    }
}

TEST_F(MahjongScreensTest, ScreensBuiltPerVisitHandOutANewViewEveryTime) {
    struct Case {
        const char* what;
        std::function<ScreenList()> get;
        std::function<bool(const ScreenList&)> isRightView;
    };
    const Case cases[] = {
        {"level list", [&] { return screens.levelSelectionScreen(); },
         holdsOne<LevelListItensContainerView>},
        {"end-of-match popup", [&] { return screens.winScreens(); }, holdsOne<WinGameView>},
        {"feedback page", [&] { return screens.feedbackScreens(); }, holdsOne<FeedbackView>},
        {"zoom tutorial", [&] { return screens.zoomTutorialScreens(); },
         holdsOne<ZoomTutorialView>},
    };
    for (const auto& c : cases) {
        const ScreenList first = c.get();
        // The first list is still held here, so its view cannot be freed and its address reused;
        // different pointers therefore prove different objects.
        const ScreenList second = c.get();
        EXPECT_TRUE(c.isRightView(first)) << c.what;
        EXPECT_TRUE(c.isRightView(second)) << c.what;
        EXPECT_NE(first.front(), second.front()) << c.what;
    }
}

TEST_F(MahjongScreensTest, TheGameScreenIsTheCachedBoardAndANewTimeBar) {
    const ScreenList first = screens.gameScreens();
    const ScreenList second = screens.gameScreens();
    // Fatal checks, because reading [0] and [1] from a shorter list would be undefined.
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<GameView>(first[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameTimerView>(first[1]), nullptr);
    EXPECT_EQ(first[0], second[0]) << "one board for the run";
    EXPECT_NE(first[1], second[1]) << "a time bar per match";
}

}  // namespace

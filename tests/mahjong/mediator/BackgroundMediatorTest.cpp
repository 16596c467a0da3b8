/*
 * Boots the container, takes the background mediator from it and checks which picture its view
 * ends up showing. Match starts and navigation events go in through the dispatcher, the player
 * store supplies the skin or the automatic setting, and the mediator answers by changing the
 * view's texture. Pictures are compared through settled(), because a fade keeps two of them on the
 * view until it ends. The themeChanged events a test causes collect in sent.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/BackgroundMediator.h"
#include "mahjong/mediator/MediatorFixture.h"
#include "mahjong/view/BackgroundView.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"

namespace {

class BackgroundMediatorTest : public testsupport::MediatorFixture {
protected:
    void SetUp() override {
        MediatorFixture::SetUp();
        boot();
        record({GameEvent::THEME_CHANGED});
        mediator = container->getBean<BackgroundMediator>();
        view = std::make_shared<BackgroundView>();
        container->viewAdded(view);
        player = stores.playerInfo;
    }

    void send(const char* type, std::any data = {}) {
        container->dispatcher()->dispatchEventWith(type, false, std::move(data));
    }
    /// The picture the background shows once every fade under way is over.
    std::shared_ptr<display::Texture> settled() {
        // Half a second outlasts the fade; the single child left shows that the outgoing picture
        // has been taken off the view.
        runFor(0.5);
        EXPECT_EQ(view->numChildren(), 1);
        return view->background->texture();
    }
    static std::shared_ptr<display::Texture> picture(const std::string& name) {
        return BaseView::gameTexture(name);
    }

    std::shared_ptr<BackgroundMediator> mediator;
    std::shared_ptr<BackgroundView> view;
    std::shared_ptr<LocalFilePlayerInfo> player;
};

TEST_F(BackgroundMediatorTest, TheChosenThemeShowsWhenAMatchStarts) {
    ASSERT_EQ(mediator->view(), view);
    player->setAutoThemeOn(false);
    // Skin ids count from 0 and picture names from 1, so skin 3 shows Ingame_BG04.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Ingame_BG01"}, {3, "Ingame_BG04"}, {5, "Ingame_BG06"}};
    for (const auto& [skin, name] : cases) {
        player->setSkinId(skin);
        send(GameEvent::GAME_STARTED);
        EXPECT_EQ(settled(), picture(name)) << skin;
    }
}

TEST_F(BackgroundMediatorTest, TheAutomaticThemeDrawsOneToFiveAndKeepsItQuietly) {
    player->setAutoThemeOn(true);
    // The draw cuts 0 to 1 into five equal parts: 0.19999 times 5 is 0.99995 and gives theme 1,
    // while 0.2 times 5 reaches 1 and gives theme 2.
    testsupport::PlatformState::setRandomSource(std::make_shared<runtime::SequenceRandomSource>(
        std::vector<double>{0.0, 0.19999, 0.2, 0.5, 0.99999}));
    const std::vector<int> drawn = {1, 1, 2, 3, 5};
    for (int theme : drawn) {
        send(GameEvent::GAME_STARTED);
        EXPECT_EQ(settled(), picture(BackgroundView::themeTextureName(theme))) << theme;
        EXPECT_EQ(player->skinIdDispatchingEvent(), theme - 1);
    }
    EXPECT_TRUE(sent.empty()) << "no themeChanged for an automatic pick";
    // The stored theme is in the file: a fresh store reads it back.
    auto reread = testsupport::FreshStores::playerInfo();
    reread->postConstruct();
    EXPECT_EQ(reread->skinIdDispatchingEvent(), 4);
}

TEST_F(BackgroundMediatorTest, AThemePickedWhileTheAutomaticThemeIsOnShowsATenthOfASecondLater) {
    player->setAutoThemeOn(true);
    // A draw of 0.0 would show theme 1, so ending on Ingame_BG06 proves that the pick was used and
    // not a draw.
    testsupport::PlatformState::setRandomSource(
        std::make_shared<runtime::SequenceRandomSource>(std::vector<double>{0.0}));
    // As the pause menu does it: store the theme (which announces it), then switch off.
    player->setSkinIdDispatchingEvent(5);
    player->setAutoThemeOn(false);
    EXPECT_EQ(sent, std::vector<std::string>{"themeChanged"});
    EXPECT_EQ(view->numChildren(), 1);
    // Frames are in milliseconds: 90 stays short of the delay, and 20 more makes 110, by which
    // time the automatic setting is off.
    runtime::Timeline::instance().frame(90);
    EXPECT_EQ(view->backgroundReplacement, nullptr) << "nothing before 0.1 s";
    runtime::Timeline::instance().frame(20);
    ASSERT_NE(view->backgroundReplacement, nullptr);
    EXPECT_EQ(settled(), picture("Ingame_BG06"));
}

TEST_F(BackgroundMediatorTest, LeavingPlayFadesBackToTheHomePictureButNotAtStartUp) {
    struct Case {
        const char* type;
        std::any data;
        bool fades;
    };
    // A home event carrying true stands for start-up and must not fade; with false or no data it
    // is a return from play.
    const std::vector<Case> cases = {
        {ScreenNavigationEvent::NAVIGATE_TO_HOME, true, false},
        {ScreenNavigationEvent::NAVIGATE_TO_HOME, {}, true},
        {ScreenNavigationEvent::NAVIGATE_TO_HOME, false, true},
        {ScreenNavigationEvent::BACK_TO_LEVEL_SELECTION, {}, true},
        {ScreenNavigationEvent::BACK_TO_LEVEL_SELECTION, false, true},
    };
    for (const auto& c : cases) {
        auto before = view->background;
        send(c.type, c.data);
        EXPECT_EQ(view->numChildren(), c.fades ? 2 : 1) << c.type;
        EXPECT_EQ(settled(), picture("Inicial_BG")) << c.type;
        // These fades go from the home picture to the same picture, so the texture can't prove one
        // ran; the swapped background object does.
        EXPECT_EQ(view->background != before, c.fades) << c.type;
    }
}

TEST_F(BackgroundMediatorTest, TheRootsEventsAreHeardAndAnAbsentViewIsLeftAlone) {
    player->setAutoThemeOn(false);
    player->setSkinId(1);
    root.dispatchEventWith(GameEvent::GAME_STARTED);
    EXPECT_EQ(settled(), picture("Ingame_BG02"));

    container->viewRemoved(view);
    EXPECT_EQ(mediator->view(), nullptr);
    player->setAutoThemeOn(true);
    send(GameEvent::GAME_STARTED);  // still drawn and stored, nothing shown
    send(ScreenNavigationEvent::NAVIGATE_TO_HOME);
    EXPECT_EQ(settled(), picture("Ingame_BG02"));
    // No random source is set in this test, so only the range is checked: themes 1 to 5 are stored
    // as 0 to 4.
    EXPECT_LT(player->skinIdDispatchingEvent(), 5);
}

}  // namespace

// Every picture on every screen has its texture, from the first normal start on: a view made
// before the folder holding its picture has loaded shows nothing and never gets it later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/model/game/MatchConfig.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "startup/StartupHarness.h"

namespace startuptest {
namespace {

using Nav = ScreenNavigationEvent;

/// The pictures without a texture under `object`, each named by the classes on its way down.
void collectBlankPictures(const display::DisplayObject& object, const std::string& path,
                          std::vector<std::string>& out) {
    // The type name comes from the object itself, not from the reference's static type, and its
    // spelling depends on the compiler, so the path serves only to be read in a failure message.
    const std::string here = path + "/" + typeid(object).name();
    if (const auto* image = dynamic_cast<const display::Image*>(&object)) {
        if (!image->texture()) out.push_back(here);
    }
    // A second if rather than an else, so an object that is both a picture and a container has its
    // children searched too.
    if (const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            collectBlankPictures(*container->getChildAt(i), here, out);
        }
    }
}

class PicturesOnEveryScreenTest : public StartupTest {
protected:
    // The walk starts at the stage rather than at the content layer, so layers beside the screens
    // count as well. A blank picture that stays in the tree is therefore reported again under each
    // later screen name.
    std::vector<std::string> blankPictures() const {
        std::vector<std::string> out;
        collectBlankPictures(*app->engine()->stage(), "", out);
        return out;
    }
    // Sends the event through the shared dispatcher, then runs 2.5 seconds of frames so that the
    // new screen can be built and settle before it is looked at. The container is null until the
    // components are wired, so boot() has to come first.
    void go(const char* type) {
        Nav event(type);
        root()->container->dispatcher()->dispatchEvent(event);
        runFor(2500);
    }
    void expectEveryPictureShown(const char* screen) {
        const auto blank = blankPictures();
        EXPECT_TRUE(blank.empty())
            << screen << ": " << blank.size() << " pictures without texture, first "
            << (blank.empty() ? "" : blank.front());
    }
};

TEST_F(PicturesOnEveryScreenTest, FromTheFirstStartEveryScreenShowsAllItsPictures) {
    boot();
    ASSERT_NE(root(), nullptr);
    runFor(2000);
    expectEveryPictureShown("home, with the ad layer");

    go(Nav::NAVIGATE_TO_INFO);
    expectEveryPictureShown("info");
    go(Nav::NAVIGATE_TO_HELP);
    expectEveryPictureShown("help");
    // The steps without an expectation only lead to the next screen or take one away.
    go(Nav::BACK_TO_INFO);
    go(Nav::NAVIGATE_TO_FEEDBACK);
    expectEveryPictureShown("feedback");
    go(Nav::REMOVE_FEEDBACK_SCREEN);
    go(Nav::NAVIGATE_TO_HOME);

    go(Nav::NAVIGATE_TO_DIFFICULTY_SELECTION);
    expectEveryPictureShown("difficulty selection");
    auto config = root()->container->getBean<MatchConfig>();
    // The choice is written straight into the shared bean before the screen that follows it opens:
    // difficulty 1, the easy one, and further down level 3.
    config->difficulty = 1;
    go(Nav::NAVIGATE_TO_LEVEL_SELECTION);
    expectEveryPictureShown("level selection");

    config->level = 3;
    go(Nav::NAVIGATE_TO_GAME);
    expectEveryPictureShown("game, under the zoom tutorial");
    // Each overlay is removed before the next one opens, so the tutorial, the pause menu and the
    // popup are not stacked when their pictures are collected.
    go(Nav::REMOVE_ZOOM_TUTORIAL);
    go(Nav::NAVIGATE_TO_POPUP_MENU);
    expectEveryPictureShown("pause menu");
    go(Nav::REMOVE_POPUP_MENU);
    go(Nav::NAVIGATE_TO_POPUP_SHUFFLE);
    expectEveryPictureShown("no-moves popup");
}

}  // namespace
}  // namespace startuptest

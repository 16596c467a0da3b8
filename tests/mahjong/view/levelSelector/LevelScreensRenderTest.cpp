// The difficulty screen and two pages of the level list over the home background, drawn
// headless from the built art into the build folder (difficulty.png, levels-easy.png,
// levels-hard-page3.png), as a phone of 1136 x 640 pixels shows them, for a player who has
// won some levels with one to three stars.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "App.h"
#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/DifficultySelectionMediator.h"
#include "mahjong/mediator/LevelListItensContainerMediator.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/DifficultySelectionView.h"
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"
#include "mahjong/view/levelSelector/LevelScreensFixture.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "support/AppState.h"
#include "support/PhoneAdController.h"
#include "support/PlatformState.h"
#include "support/RealAssets.h"

namespace fs = std::filesystem;

namespace {

class LevelScreensRenderTest : public testsupport::LevelScreensFixture {
protected:
    void SetUp() override {
        LevelScreensFixture::SetUp();
        // The real lobby art, the English text pictures and the bitmap fonts.
        testsupport::AppState::resetGameAssets();
        GameAssets::create(2);
        GameAssets::createLocalizedTextures("en");
        bool loaded = false;
        GameAssets::assetManager()->loadQueue([&](double ratio) { loaded = loaded || ratio == 1; });
        for (int i = 0; i < 2000 && !loaded; ++i) runtime::Timeline::instance().advance(5);
        ASSERT_TRUE(loaded);
        BitmapFonts::initialize();
        for (const char* name : {"Txt_SelectDifficulty", "Txt_BtEasy", "Txt_NewLevels",
                                 "Txt_DifficultyEasy", "Txt_DifficultyHard", "Level_BtHard02"}) {
            ASSERT_NE(BaseView::gameTexture(name), nullptr) << name;
        }

        // Won so far: the first easy levels and the first three pages of hard, with one to
        // three stars each; a few of them replayed for no stars yet.
        for (int n = 1; n <= 7; ++n) playerInfo->setLevelStars(1, n, 1 + n % 3);
        playerInfo->setLevelUnlocked(1, 8);
        for (int n = 1; n <= 44; ++n) playerInfo->setLevelStars(3, n, n % 7 == 0 ? 0 : 1 + n % 3);
        playerInfo->setLevelUnlocked(3, 45);
        playerInfo->setLevelStars(2, 1, 3);
        playerInfo->setLevelUnlocked(2, 2);

        engine = std::make_unique<display::DisplayEngine>(568, 320);
        engine->stage()->addChild(std::make_shared<BackgroundView>());
    }

    void TearDown() override {
        engine.reset();
        for (const char* font : {BitmapFonts::DEFAULT_FONT, BitmapFonts::STAR_NUMBERS_FONT}) {
            testsupport::PlatformState::unregisterBitmapFont(font);
        }
        testsupport::AppState::resetGameAssets();
        LevelScreensFixture::TearDown();
    }

    void save(const std::string& name) {
        runtime::Timeline::instance().frame(10);
        display::OffscreenCanvas canvas(1136, 640);
        display::Painter painter(canvas.renderer(), 2.0);
        engine->nextFrame(&painter);
        const fs::path file = testsupport::renderOutput(name);
        ASSERT_TRUE(canvas.savePng(file.string())) << file;
        // The background fills the picture: no pixel of the cleared black stage is left.
        for (const auto& corner : {display::Point{1, 1}, {567, 1}, {1, 319}, {567, 319}}) {
            EXPECT_NE(canvas.pixel(int(corner.x * 2), int(corner.y * 2)) >> 8, 0u) << name;
        }
    }

    /// A level list for the difficulty, filled by its mediator as a visit does it.
    std::shared_ptr<LevelListItensContainerView> levelList(int difficulty) {
        matchConfig->difficulty = difficulty;
        levelMediator.matchConfig = matchConfig;
        levelMediator.playerInfo = playerInfo;
        levelMediator.levelProvider = levels;
        levelMediator.smartAdController = std::make_shared<testsupport::PhoneAdController>();
        levelMediator.adMediator = std::make_shared<AdMediatorADX>();
        auto view = std::make_shared<LevelListItensContainerView>();
        engine->stage()->addChild(view);
        levelMediator.viewAdded(view);
        // Past the pause that follows the opening page change.
        for (int i = 0; i < 60; ++i) runtime::Timeline::instance().frame(10);
        return view;
    }

    std::unique_ptr<display::DisplayEngine> engine;
    std::shared_ptr<MatchConfig> matchConfig = std::make_shared<MatchConfig>();
    LevelListItensContainerMediator levelMediator;
};

TEST_F(LevelScreensRenderTest, TheDifficultyScreen) {
    DifficultySelectionMediator mediator;
    mediator.playerInfo = playerInfo;
    mediator.levelProvider = levels;
    mediator.matchConfig = matchConfig;
    auto view = std::make_shared<DifficultySelectionView>();
    engine->stage()->addChild(view);
    mediator.onViewAdded(view);
    EXPECT_EQ(view->easyBtn->starText()->text(), "14/180");
    EXPECT_EQ(view->hardBtn->starText()->text(), "77/495");
    save("difficulty.png");
}

TEST_F(LevelScreensRenderTest, TheFirstPageOfEasy) {
    auto view = levelList(1);
    EXPECT_EQ(view->list->horizontalPageIndex(), 0);
    EXPECT_EQ(view->unlockedTotalText->text(), "8/60");
    save("levels-easy.png");
}

TEST_F(LevelScreensRenderTest, TheThirdPageOfHard) {
    auto view = levelList(3);
    EXPECT_EQ(view->list->horizontalPageIndex(), 2);
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 2);
    EXPECT_EQ(view->unlockedTotalText->text(), "45/165");
    save("levels-hard-page3.png");
}

}  // namespace

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/mediator/MediatorFixture.h"
#include "mahjong/model/game/MatchConfig.h"
#include "platform/extensions/ExtensionSlot.h"
#include "support/AppState.h"
#include "support/AssetRegistry.h"
#include "support/Services.h"
#include "support/doubles/RecordingAnalytics.h"

namespace testsupport {

/// The pictures of the match's popups, at sizes of their art.
inline std::vector<FakeTexture> popupTextures() {
    return {{"Popup_9slice", 40, 40},
            {"Txt_NoMoves", 140, 24},
            {"Popup_BtShuffe", 148, 38},
            {"Popup_BtShuffe_Down", 148, 38},
            {"Txt_BtShuffle", 50, 16},
            {"Ingame_PintchMobile", 260, 150},
            {"Ingame_PintchTiles", 150, 80},
            {"Ingame_PintchHand01", 60, 60},
            {"Ingame_PintchHand02", 62, 60},
            {"Ingame_PintchHand03", 64, 60},
            {"Txt_GamePaused", 180, 32},
            {"Options_LineVertical", 2, 220},
            {"Options_LineHorizontal", 204, 2},
            {"Txt_OptionsMusic", 40, 16},
            {"Txt_OptionsSounds", 46, 16},
            {"Txt_OptionsHighlight", 60, 16},
            {"Txt_OptionsTiles", 32, 16},
            {"Txt_OptionsThemes", 50, 16},
            {"Txt_OptionsAuto", 26, 14},
            {"Options_Tile01", 64, 48},
            {"Options_Tile02", 64, 48},
            {"Options_Tile03", 64, 48},
            {"Options_Tile_Selecionado", 14, 14},
            {"Options_Theme01", 72, 44},
            {"Options_Theme02", 72, 44},
            {"Options_Theme03", 72, 44},
            {"Options_Theme04", 72, 44},
            {"Options_Theme05", 72, 44},
            {"Options_Theme06", 72, 44},
            {"Options_Theme_Selecionado", 14, 14},
            {"Options_Bt_Continue", 20, 20},
            {"Options_Bt_Reset", 20, 20},
            {"Options_Bt_Levels", 20, 20},
            {"Options_Bt_Home", 20, 20},
            {"Txt_DifficultyEasy", 50, 20},
            {"Txt_DifficultyMedium", 80, 20},
            {"Txt_DifficultyHard", 55, 20},
            {"Txt_LevelCompleated", 190, 30},
            {"Endgame_StarEmpty", 64, 62},
            {"Endgame_Star", 64, 62},
            {"Endgame_Stars01", 90, 90},
            {"Endgame_Stars02", 90, 90},
            {"Endgame_Stars03", 90, 90},
            {"Endgame_Bt_Next", 20, 20}};
}

/// The program's beans in a real container with the popups' pictures, a recording analytics
/// service and, in place of the sound player, one that writes "sound:<name>" into `log`, where
/// the bus events of the types given to listen() and the analytics events ("analytics:<action>
/// <category>") go as well.
class PopupFixture : public MediatorFixture {
protected:
    class RecordingSound : public SoundController {
    public:
        explicit RecordingSound(std::vector<std::string>& log) : log_(log) {}
        void play(const std::string& name) override { log_.push_back("sound:" + name); }

    private:
        std::vector<std::string>& log_;
    };

    void SetUp() override {
        MediatorFixture::SetUp();
        for (const auto& t : popupTextures()) {
            testsupport::AssetRegistry::addTexture(
                *GameAssets::assetManager(), t.name,
                display::Texture::solid(int(t.width * 2), int(t.height * 2), 0x808080FF));
        }
        testsupport::AppState::resetAnalytics();
        testsupport::Services::install<extensions::AnalyticsExtension>(analytics);
        AnalyticsController::init("UA-test", "game", "1.0");
        analytics->hits.clear();
        bootOnStage();
        mahjong = container->getBean<MahjongGame>();
        matchConfig = container->getBean<MatchConfig>();
        playerInfo = stores.playerInfo;
    }

    void TearDown() override {
        testsupport::Services::install<extensions::AnalyticsExtension>(nullptr);
        testsupport::AppState::resetAnalytics();
        MediatorFixture::TearDown();
    }

    /// The program's beans as the start-up root lists them, with the hardware keys coming from
    /// `nativeStage` and the screens' layer on the stage, so that the navigation's views take
    /// touches.
    void bootOnStage() {
        di::BeanList beans;
        beans.append(ModelConfig(stores).beans);
        beans.append(ControllerConfig(&nativeStage).beans);
        beans.append(MediatorsConfig().beans);
        beans.add(std::make_shared<MahjongScreens>())
            .dispatcher(&MahjongScreens::dispatcher)
            .postConstruct(&MahjongScreens::postContruct);
        beans.add(std::make_shared<di::ViewManager>(std::make_shared<di::ContentLayer>(layer)));
        stage->addChild(layer);
        container = std::make_unique<di::Container>(root, ContainerPackages::configuration(),
                                                    std::move(beans));
        // As the start-up root does: what enters or leaves the layer is announced.
        for (const auto& [type, added] :
             {std::pair{events::Event::ADDED, true}, std::pair{events::Event::REMOVED, false}}) {
            layer
                ->addEventListener(type,
                                   [this, added = added](events::Event& e) {
                                       auto* target =
                                           dynamic_cast<display::DisplayObject*>(e.target());
                                       if (!target || target == layer.get() || !container) return;
                                       if (added) {
                                           container->viewAdded(target->shared_from_this());
                                       } else {
                                           container->viewRemoved(target->shared_from_this());
                                       }
                                   })
                .release();
        }
    }

    /// Sends an event on the bus, as the other screens do.
    void send(events::Event&& event) { container->dispatcher()->dispatchEvent(event); }

    /// Bus events of these types go into `log`.
    void listen(const std::vector<std::string>& types) {
        for (const auto& type : types) {
            container->dispatcher()
                ->addEventListener(type, [this](events::Event& e) { log.push_back(e.type()); })
                .release();
        }
    }

    /// The analytics events since the last call, as "analytics:<action> <category>".
    std::vector<std::string> analyticsEvents() {
        std::vector<std::string> events;
        for (const auto& hit : analytics->hits) {
            if (!hit.screenView) events.push_back("analytics:" + hit.action + " " + hit.category);
        }
        analytics->hits.clear();
        return events;
    }

    /// A tap in the middle of a control on the stage.
    void tap(const display::DisplayObjectPtr& control) {
        const display::Rectangle b = control->getBounds(stage.get());
        const display::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        gesture({centre, centre});
    }

    /// A new match of that level, as the level list starts it.
    void startMatch(int difficulty, int level) {
        matchConfig->difficulty = difficulty;
        matchConfig->level = level;
        mahjong->startMatch(difficulty, level);
    }

    events::EventDispatcher nativeStage;
    std::shared_ptr<display::Sprite> layer = std::make_shared<display::Sprite>();
    std::shared_ptr<extensions::RecordingAnalytics> analytics =
        std::make_shared<extensions::RecordingAnalytics>();
    std::shared_ptr<MahjongGame> mahjong;
    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<LocalFilePlayerInfo> playerInfo;
    std::vector<std::string> log;
};

}  // namespace testsupport

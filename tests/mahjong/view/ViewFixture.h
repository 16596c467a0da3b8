#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/view/BaseView.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/display/StageSize.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchPhase.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/AssetRegistry.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace testsupport {

/// A picture of the registry: its name and its size in stage units.
struct FakeTexture {
    std::string name;
    double width, height;
};

/// The pictures the lobby widgets and screens name, at sizes of the lobby art.
inline std::vector<FakeTexture> lobbyTextures() {
    return {{"Inicial_Bt", 46, 46},
            {"Inicial_Bt_Configs", 26, 26},
            {"Inicial_Bt_Ranking", 26, 26},
            {"Inicial_LogoPelorika", 124, 36},
            {"Txt_Mahjong", 266, 90},
            {"Txt_TapToPlay", 113, 34},
            {"Options_ToggleOn", 46, 22},
            {"Options_ToggleOff", 46, 22},
            {"Options_ToggleHandler", 26, 28},
            {"Inicial_BG", 100, 60},
            {"Ingame_BG01", 100, 60},
            {"Ingame_BG02", 100, 60},
            {"Ingame_BG03", 100, 60},
            {"Ingame_BG04", 100, 60},
            {"Ingame_BG05", 100, 60},
            {"Ingame_BG06", 100, 60}};
}

/// A stage of 568 x 320 with a touch processor, a registry of solid pictures, an Android phone
/// as the device and a timeline that only the test moves.
class ViewFixture : public ::testing::Test {
protected:
    // Whatever a view or mediator stores goes to a fresh folder, never the player's own.
    TempStorage storage;

    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(568, 320);
        setDevice("Android Linux", 800, 480, 240);  // a phone
        GameAssets::assetManager() = std::make_shared<display::AssetManager>(2.0);
        for (const auto& t : lobbyTextures()) {
            testsupport::AssetRegistry::addTexture(
                *GameAssets::assetManager(), t.name,
                display::Texture::solid(int(t.width * 2), int(t.height * 2), 0x808080FF));
        }
    }
    void TearDown() override {
        GameAssets::assetManager().reset();
        runtime::Device::setFacts({});
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
        testsupport::PlatformState::resetTimeline();
    }

    static void setDevice(const std::string& manufacturer, int widthPx, int heightPx, double dpi) {
        runtime::DeviceFacts facts;
        facts.manufacturer = manufacturer;
        facts.screenWidthPx = widthPx;
        facts.screenHeightPx = heightPx;
        facts.dpi = dpi;
        runtime::Device::setFacts(facts);
        testsupport::AppState::resetDeviceInfo();
    }

    /// One finger's whole gesture, a frame per point: began at the first, moved through the
    /// middle ones, ended at the last.
    void gesture(const std::vector<display::Point>& points, int finger = 0) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const display::TouchPhase phase = i == 0                   ? display::TouchPhase::BEGAN
                                              : i + 1 == points.size() ? display::TouchPhase::ENDED
                                                                       : display::TouchPhase::MOVED;
            touches.enqueue(finger, phase, points[i].x, points[i].y);
            touches.advance();
        }
    }

    /// Moves every clock by `seconds`, one frame per 10 ms.
    static void runFor(double seconds) {
        const int frames = int(seconds * 100 + 0.5);
        for (int i = 0; i < frames; ++i) runtime::Timeline::instance().frame(10);
    }

    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(568, 320);
    display::TouchProcessor touches{stage};
};

}  // namespace testsupport

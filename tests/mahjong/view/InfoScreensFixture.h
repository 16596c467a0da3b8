#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/ViewFixture.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/runtime/PreferredLocales.h"
#include "support/AssetRegistry.h"
#include "support/PlatformState.h"

namespace testsupport {

/// The pictures of the info, help, feedback and question screens, at the sizes of their art.
inline std::vector<FakeTexture> infoScreenTextures() {
    return {{"Txt_Info", 60, 44},          {"Txt_InfoRate", 280, 30},
            {"Txt_InfoComments", 280, 30}, {"Txt_InfoRules", 280, 30},
            {"Txt_OptionsSounds", 70, 24}, {"Txt_OptionsMusic", 60, 24},
            {"Info_Line", 260, 2.5},       {"Level_Bt_Voltar", 46, 40},
            {"Txt_Help", 120, 44},         {"Txt_Help01", 360, 190},
            {"Txt_Help02", 360, 190},      {"Level_Page01", 10, 10},
            {"Level_Page02", 10, 10},      {"Level_Bt_Left", 34, 46},
            {"Level_Bt_Right", 34, 46},    {"popup_Idade9slices", 48, 48},
            {"btn_Idade", 150, 28}};
}

/// The views' fixture with those pictures in the registry, and an English device.
class InfoScreensFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        testsupport::PlatformState::setPreferredLocales(std::vector<std::string>{"en"});
        // No texts loaded: every text shows its key.
        LocaleManager::initLocaleManager();
        for (const auto& t : infoScreenTextures()) {
            testsupport::AssetRegistry::addTexture(
                *GameAssets::assetManager(), t.name,
                display::Texture::solid(int(t.width * 2), int(t.height * 2), 0x808080FF));
        }
    }
    void TearDown() override {
        testsupport::PlatformState::setPreferredLocales(std::nullopt);
        ViewFixture::TearDown();
    }

    /// A tap in the middle of an object on the stage.
    void tap(const display::DisplayObjectPtr& object) {
        const display::Rectangle b = object->getBounds(stage.get());
        const display::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        gesture({centre, centre});
    }

    display::Rectangle boundsOf(const display::DisplayObjectPtr& object) const {
        return object->getBounds(stage.get());
    }
};

}  // namespace testsupport

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mahjong/configuration/ContainerPackages.h"
#include "mahjong/configuration/ControllerConfig.h"
#include "mahjong/configuration/MediatorsConfig.h"
#include "mahjong/configuration/ModelConfig.h"
#include "mahjong/screen/MahjongScreens.h"
#include "mahjong/view/ViewFixture.h"
#include "platform/di/Container.h"
#include "platform/di/ContentLayer.h"
#include "platform/di/ViewManager.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Random.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace testsupport {

/// The views' fixture plus the program's own bean list in a real container, over stores in a
/// fresh storage directory. Views reach their mediators through the container's view
/// announcements; every event sent on the bus is recorded.
class MediatorFixture : public ViewFixture {
protected:
    void TearDown() override {
        container.reset();
        testsupport::PlatformState::setRandomSource(nullptr);
        ViewFixture::TearDown();
    }

    void boot() {
        di::BeanList beans;
        beans.append(ModelConfig(stores).beans);
        beans.append(ControllerConfig().beans);
        beans.append(MediatorsConfig().beans);
        beans.add(std::make_shared<MahjongScreens>())
            .dispatcher(&MahjongScreens::dispatcher)
            .postConstruct(&MahjongScreens::postContruct);
        beans.add(std::make_shared<di::ViewManager>(
            std::make_shared<di::ContentLayer>(std::make_shared<display::Sprite>())));
        container = std::make_unique<di::Container>(root, ContainerPackages::configuration(),
                                                    std::move(beans));
    }

    /// Records the bus events of these types, in order.
    void record(const std::vector<std::string>& types) {
        for (const auto& type : types) {
            container->dispatcher()
                ->addEventListener(type, [this](events::Event& e) { sent.push_back(e.type()); })
                .release();
        }
    }

    TempStorage storage;
    ConsoleCapture console;
    ModelConfig::Stores stores{testsupport::FreshStores::playerInfo(),
                               ModelConfig::Stores::singletons().levelProvider,
                               testsupport::FreshStores::savedGame()};
    events::EventDispatcher root;
    std::unique_ptr<di::Container> container;
    std::vector<std::string> sent;
};

}  // namespace testsupport

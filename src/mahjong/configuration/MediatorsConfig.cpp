#include "mahjong/configuration/MediatorsConfig.h"

// Each mediator is listed here, in screen order, as its screen is built:
//     beans.add(std::make_shared<HomeMediator>())
//         .dispatcher(&HomeMediator::dispatcher)
//         .views(&HomeMediator::viewAdded, &HomeMediator::viewRemoved);
MediatorsConfig::MediatorsConfig() = default;

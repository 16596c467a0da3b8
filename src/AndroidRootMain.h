#pragma once

#include "RootMain.h"
#include "platform/di/BeanList.h"

/// The root of the Android build: the game-service controllers come before the common beans.
class AndroidRootMain : public RootMain {
public:
    AndroidRootMain();

    /// The game service (leaderboards), its ranking-button twin and the more-games link.
    static di::BeanList gameServiceBeans();
};

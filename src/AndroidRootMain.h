#pragma once

#include "RootMain.h"

/// The root of the Android build: the game-service controllers come before the common beans.
class AndroidRootMain : public RootMain {
public:
    AndroidRootMain();
};

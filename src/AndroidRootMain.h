#pragma once

#include "RootMain.h"

/// The root of the Android build. The game-service controllers it lists first join when the
/// outside services are built.
class AndroidRootMain : public RootMain {
public:
    AndroidRootMain();
};

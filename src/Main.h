#pragma once

#include "App.h"

/// The entry of the Android build, which the desktop build is: it fills the configuration
/// and makes the Android root.
class Main : public App {
public:
    Main();
};

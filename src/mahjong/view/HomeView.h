#pragma once

#include "mahjong/view/BaseView.h"

/// The home screen.
class HomeView : public BaseView {};

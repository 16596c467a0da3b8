#pragma once

#include "mahjong/view/BaseView.h"

/// The themed background under every screen.
class BackgroundView : public BaseView {};

#pragma once

#include "mahjong/view/BaseView.h"

/// The ad layer above every screen.
class AdView : public BaseView {};

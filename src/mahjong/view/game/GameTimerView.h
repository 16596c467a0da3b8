#pragma once

#include "mahjong/view/BaseView.h"

/// The time bar over the board.
class GameTimerView : public BaseView {};

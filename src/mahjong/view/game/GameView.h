#pragma once

#include "mahjong/view/BaseView.h"

/// The board of a match.
class GameView : public BaseView {};

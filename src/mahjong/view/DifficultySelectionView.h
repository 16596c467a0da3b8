#pragma once

#include "mahjong/view/BaseView.h"

/// The choice of easy, medium or hard.
class DifficultySelectionView : public BaseView {};

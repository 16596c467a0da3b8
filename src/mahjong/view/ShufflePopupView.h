#pragma once

#include "mahjong/view/MahjongPopup.h"

/// The popup shown when no pair can be taken.
class ShufflePopupView : public MahjongPopup {};

#pragma once

#include "mahjong/view/MahjongPopup.h"

/// The age question.
class AgePopupView : public MahjongPopup {};

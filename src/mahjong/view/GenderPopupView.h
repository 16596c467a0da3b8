#pragma once

#include "mahjong/view/MahjongPopup.h"

/// The gender question.
class GenderPopupView : public MahjongPopup {};

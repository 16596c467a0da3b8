#pragma once

#include "mahjong/view/MahjongPopup.h"

/// The pause popup.
class MenuView : public MahjongPopup {};

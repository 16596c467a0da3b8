#pragma once

#include "mahjong/view/MahjongPopup.h"

/// The end-of-match popup.
class WinGameView : public MahjongPopup {};

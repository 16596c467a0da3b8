#pragma once

#include "mahjong/view/BaseView.h"

/// The base of the popup views; it adds nothing to BaseView.
class MahjongPopup : public BaseView {};

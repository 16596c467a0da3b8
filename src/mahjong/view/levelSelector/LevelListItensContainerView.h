#pragma once

#include "mahjong/view/BaseView.h"

/// The paged list of the levels of one difficulty.
class LevelListItensContainerView : public BaseView {};

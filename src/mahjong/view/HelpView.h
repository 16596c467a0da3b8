#pragma once

#include "mahjong/view/BaseView.h"

/// The help screen.
class HelpView : public BaseView {};

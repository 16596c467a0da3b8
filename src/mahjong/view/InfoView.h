#pragma once

#include "mahjong/view/BaseView.h"

/// The info screen.
class InfoView : public BaseView {};

#pragma once

#include "mahjong/view/BaseView.h"

/// The pinch-zoom tutorial shown over a new match.
class ZoomTutorialView : public BaseView {};

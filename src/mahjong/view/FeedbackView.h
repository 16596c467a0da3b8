#pragma once

#include "mahjong/view/BaseView.h"

/// The feedback page.
class FeedbackView : public BaseView {};

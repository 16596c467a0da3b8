#pragma once

#include <memory>

#include "mahjong/view/MahjongPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

/// The gender question over the dimmed screen: a box with the message, the question and the
/// two answers side by side at its bottom. It has no close button.
class GenderPopupView : public MahjongPopup {
public:
    static constexpr double BOX_HEIGHT_FACTOR = 0.24;

    GenderPopupView();

    std::shared_ptr<controls::Button> femaleBtn;
    std::shared_ptr<controls::Button> maleBtn;

    std::shared_ptr<display::Quad> dimLayer;
    std::shared_ptr<controls::Scale9Image> box;
    std::shared_ptr<display::TextField> message;
    std::shared_ptr<display::TextField> question;
};

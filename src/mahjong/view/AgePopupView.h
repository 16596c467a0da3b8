#pragma once

#include <memory>
#include <vector>

#include "mahjong/view/MahjongPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

/// The age question over the dimmed screen: a box with the message, the question and seven
/// answer buttons, two per row and the last one alone in the middle of the fourth row. It has
/// no close button: only an answer takes it away.
class AgePopupView : public MahjongPopup {
public:
    /// The box is this share of the stage's height high.
    static constexpr double BOX_HEIGHT_FACTOR = 0.5;

    AgePopupView();

    std::shared_ptr<controls::Button> ageUPto17;
    std::shared_ptr<controls::Button> age18to24;
    std::shared_ptr<controls::Button> age25to34;
    std::shared_ptr<controls::Button> age35to44;
    std::shared_ptr<controls::Button> age45to54;
    std::shared_ptr<controls::Button> age55to64;
    std::shared_ptr<controls::Button> age65toMORE;

    std::shared_ptr<display::Quad> dimLayer;
    std::shared_ptr<controls::Scale9Image> box;
    std::shared_ptr<display::TextField> message;
    std::shared_ptr<display::TextField> question;
};

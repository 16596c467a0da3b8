#pragma once

#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

/// The parts the age and the gender question share: the dimming layer, the box in the middle of
/// the stage, the two texts at its top and the answer buttons. Texts use the system font at
/// size 22 and shrink to fit their place, so long translations stay inside the box.
class QuestionPopupParts {
public:
    static constexpr const char* FONT = "Helvetica";
    static constexpr double FONT_SIZE = 22;
    static constexpr double DIM_ALPHA = 0.6;
    /// The box is this share of the stage's width wide.
    static constexpr double BOX_WIDTH_FACTOR = 0.35;
    /// The texts are this share of the box wide.
    static constexpr double TEXT_WIDTH_FACTOR = 0.9;
    /// Space inside the box's edges and between its parts.
    static constexpr double PADDING = 8;
    static constexpr double GAP = 4;

    /// A black layer at alpha 0.6 over the whole stage.
    static std::shared_ptr<display::Quad> dimLayer();
    /// The nine-slice box, centred on the stage, 0.35 of its width wide and `heightFactor` of
    /// its height high.
    static std::shared_ptr<controls::Scale9Image> box(double heightFactor);
    /// Black text centred in a place `height` high at `y`, 0.9 of the box wide.
    static std::shared_ptr<display::TextField> text(const controls::Scale9Image& box, double y,
                                                    double height, const std::string& text,
                                                    bool bold);
    /// An answer button of the skin "btn_Idade" sized to (width, height), with its label in
    /// white bold text.
    static std::shared_ptr<controls::Button> answerButton(const std::string& label, double width,
                                                          double height);
};

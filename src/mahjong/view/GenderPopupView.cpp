/*
 * Stacks message, question and one row of two answers inside a box, all computed once in the
 * constructor. As the box is a sibling beneath them and not their parent, button positions add the
 * box's x and y. The two buttons are left without listeners here and are exposed as public fields.
 */
#include "mahjong/view/GenderPopupView.h"

#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/QuestionPopupParts.h"

namespace {

using Parts = QuestionPopupParts;

/// Shares of the box's height: the message, the question, the answer row.
constexpr double kMessageHeight = 0.34;
// Together the texts take 0.54 of the box, so raising either share shrinks the answer buttons.
constexpr double kQuestionHeight = 0.2;
/// The box is small, so its inner spacing is smaller than the age question's.
constexpr double kInset = 5;

}  // namespace

GenderPopupView::GenderPopupView() {
    dimLayer = Parts::dimLayer();
    addChild(dimLayer);
    box = Parts::box(BOX_HEIGHT_FACTOR);
    addChild(box);

    const double bw = box->width();
    const double bh = box->height();
    message = Parts::text(*box, kInset, bh * kMessageHeight,
                          LocaleManager::getString("game.popup.genderage.title"), false);
    addChild(message);
    const double questionY = kInset + bh * kMessageHeight;
    question = Parts::text(*box, questionY, bh * kQuestionHeight,
                           LocaleManager::getString("game.popup.genderage.genderquestion"), true);
    addChild(question);

    const double top = questionY + bh * kQuestionHeight + Parts::GAP;
    // The single row takes everything left above the bottom inset. With a box 200 high and a gap
    // of 5, `top` is 5 + 68 + 40 + 5 = 118 and the row is 200 - 5 - 118 = 77 high.
    const double rowHeight = bh - kInset - top;
    const double columnsWidth = bw * Parts::TEXT_WIDTH_FACTOR;
    // Two equal columns and the gap between them fill exactly the width given to the texts.
    const double buttonWidth = (columnsWidth - Parts::GAP) / 2;
    const double leftX = box->x() + (bw - columnsWidth) / 2;

    femaleBtn = Parts::answerButton(LocaleManager::getString("game.popup.genderage.female"),
                                    buttonWidth, rowHeight);
    femaleBtn->setPosition(leftX, box->y() + top);
    addChild(femaleBtn);
    maleBtn = Parts::answerButton(LocaleManager::getString("game.popup.genderage.male"),
                                  buttonWidth, rowHeight);
    maleBtn->setPosition(leftX + buttonWidth + Parts::GAP, box->y() + top);
    addChild(maleBtn);
}

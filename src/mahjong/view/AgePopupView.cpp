/*
 * Lays the popup out once, in its constructor, from the height of the box downwards: message,
 * question, then the answer grid in what is left. Texts and buttons are added to the popup after
 * the box, as its siblings, so they draw over it and button positions have to include the box's
 * own x and y. No listeners are attached here; the answers are reachable through the public button
 * fields.
 */
#include "mahjong/view/AgePopupView.h"

#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/QuestionPopupParts.h"

namespace {

using Parts = QuestionPopupParts;

/// Shares of the box's height: the message, then the question.
constexpr double kMessageHeight = 0.22;
constexpr double kQuestionHeight = 0.12;
// Must stay one more than the highest row passed to `answer` below, or the grid leaves a gap or
// runs out of the box.
constexpr int kRows = 4;

}  // namespace

AgePopupView::AgePopupView() {
    dimLayer = Parts::dimLayer();
    addChild(dimLayer);
    box = Parts::box(BOX_HEIGHT_FACTOR);
    addChild(box);

    const double bw = box->width();
    const double bh = box->height();
    const double messageY = Parts::PADDING;
    message = Parts::text(*box, messageY, bh * kMessageHeight,
                          LocaleManager::getString("game.popup.genderage.title"), false);
    addChild(message);
    const double questionY = messageY + bh * kMessageHeight;
    question = Parts::text(*box, questionY, bh * kQuestionHeight,
                           LocaleManager::getString("game.popup.genderage.agequestion"), true);
    addChild(question);

    // The buttons share the rest of the box: two columns within the texts' width.
    const double top = questionY + bh * kQuestionHeight + Parts::GAP;
    // `top` is measured from the box's top edge. With a box 400 high, padding 10 and gap 5, `top`
    // is 10 + 88 + 48 + 5 = 151 and each row is (400 - 10 - 151 - 15) / 4 = 56, so the last row
    // ends at 390, one padding above the bottom.
    const double rowHeight = (bh - Parts::PADDING - top - (kRows - 1) * Parts::GAP) / kRows;
    const double columnsWidth = bw * Parts::TEXT_WIDTH_FACTOR;
    const double buttonWidth = (columnsWidth - Parts::GAP) / 2;
    const double leftX = box->x() + (bw - columnsWidth) / 2;
    const double rightX = leftX + buttonWidth + Parts::GAP;

    // A negative column centres the button across the box, for a row with a single answer.
    auto answer = [&](const char* key, int row, int column) {
        auto button = Parts::answerButton(LocaleManager::getString(key), buttonWidth, rowHeight);
        const double x =
            column < 0 ? box->x() + (bw - buttonWidth) / 2 : (column == 0 ? leftX : rightX);
        button->setPosition(x, box->y() + top + row * (rowHeight + Parts::GAP));
        addChild(button);
        return button;
    };
    ageUPto17 = answer("game.popup.genderage.17", 0, 0);
    age18to24 = answer("game.popup.genderage.24", 0, 1);
    age25to34 = answer("game.popup.genderage.34", 1, 0);
    age35to44 = answer("game.popup.genderage.44", 1, 1);
    age45to54 = answer("game.popup.genderage.54", 2, 0);
    age55to64 = answer("game.popup.genderage.64", 2, 1);
    age65toMORE = answer("game.popup.genderage.65more", 3, -1);
}

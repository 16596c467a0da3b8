/*
 * Builds the pieces of a question popup one at a time and returns each without adding it to a
 * parent, so the caller decides the drawing order. No state is kept between calls. The box has to
 * exist before the texts, because they take their width and place from it, while the dimming layer
 * and the box measure the stage at the moment of the call.
 */
#include "mahjong/view/QuestionPopupParts.h"

#include "mahjong/view/BaseView.h"

std::shared_ptr<display::Quad> QuestionPopupParts::dimLayer() {
    auto layer = std::make_shared<display::Quad>(BaseView::currentStageWidth(),
                                                 BaseView::currentStageHeight(), 0x000000);
    layer->setAlpha(DIM_ALPHA);
    return layer;
}

std::shared_ptr<controls::Scale9Image> QuestionPopupParts::box(double heightFactor) {
    const double w = BaseView::currentStageWidth();
    const double h = BaseView::currentStageHeight();
    auto image = BaseView::scale9ImageDivideByThree("popup_Idade9slices");
    image->setSize(w * BOX_WIDTH_FACTOR, h * heightFactor);
    // Centring reads the image's own size, so it has to follow setSize. On a 480 by 320 stage with
    // a heightFactor of 0.5 the box is 168 by 160 and stands at (156, 80).
    image->setPosition((w - image->width()) / 2, (h - image->height()) / 2);
    return image;
}

std::shared_ptr<display::TextField> QuestionPopupParts::text(const controls::Scale9Image& box,
                                                             double y, double height,
                                                             const std::string& text, bool bold) {
    const double width = box.width() * TEXT_WIDTH_FACTOR;
    auto field =
        std::make_shared<display::TextField>(width, height, text, FONT, FONT_SIZE, 0x000000, bold);
    field->setAutoScale(true);
    field->setTouchable(false);
    // The box's own position is added in, so the field belongs in the same parent as the box and
    // not inside it.
    field->setPosition(box.x() + (box.width() - width) / 2, box.y() + y);
    return field;
}

std::shared_ptr<controls::Button> QuestionPopupParts::answerButton(const std::string& label,
                                                                   double width, double height) {
    auto button = std::make_shared<controls::Button>();
    auto skin = BaseView::gameImage("btn_Idade");
    skin->setWidth(width);
    skin->setHeight(height);
    button->setDefaultSkin(skin);
    const auto& field = button->labelField();
    field->setFontName(FONT);
    field->setFontSize(FONT_SIZE);
    field->setColor(0xFFFFFF);
    field->setBold(true);
    field->setAutoScale(true);
    button->setLabel(label);
    return button;
}

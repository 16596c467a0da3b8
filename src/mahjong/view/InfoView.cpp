/*
 * Builds the info screen as one column whose width comes from its links, then fills five equally
 * spaced rows: links in the first three, switches in the last two. Title, version, rows and
 * dividers take their horizontal place from that column, so a wider link picture widens them
 * together. After construction, config is what changes the state of the switches.
 */
#include "mahjong/view/InfoView.h"

#include <algorithm>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/util/Utils.h"

namespace {

// The older ISO 639 code for Hebrew, which Java and Android have traditionally reported.
constexpr const char* kRightToLeftLanguage = "iw";
/// Space between the title's bottom and the first row.
constexpr double kTitleGap = 8;

std::shared_ptr<display::Button> link(const char* picture) {
    auto button = BaseView::simpleButton(picture);
    button->setScaleWhenDown(InfoView::LINK_SCALE_WHEN_DOWN);
    return button;
}

}  // namespace

InfoView::InfoView() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();

    dimLayer = std::make_shared<display::Quad>(w, h, 0x000000);
    dimLayer->setAlpha(DIM_ALPHA);
    addChild(dimLayer);

    // The links are created before anything is placed, because their widths define the column that
    // the title and version also use.
    rateApp = link("Txt_InfoRate");
    comment = link("Txt_InfoComments");
    help = link("Txt_InfoRules");
    soundLabel = gameImage("Txt_OptionsSounds");
    musicLabel = gameImage("Txt_OptionsMusic");
    soundToggle = std::make_shared<OptionHandler>(false);
    musicToggle = std::make_shared<OptionHandler>(false);

    // The column is as wide as the widest link, centred on the stage.
    columnWidth_ = std::max({rateApp->width(), comment->width(), help->width()});
    // On a stage 480 wide with a widest link of 200, the column runs from 140 to 340.
    columnX_ = (w - columnWidth_) / 2;

    title = gameImage("Txt_Info");
    title->setPosition(columnX_, MARGIN);
    addChild(title);

    // The text box covers the right half of the column and is as high as the title; right
    // alignment makes the number end at the column's edge.
    version = std::make_shared<display::TextField>(
        columnWidth_ / 2, title->height(), Utils::getAppVersion(), BitmapFonts::DEFAULT_FONT,
        VERSION_FONT_SIZE, 0xFFFFFF);
    version->setHAlign("right");
    version->setPosition(columnX_ + columnWidth_ / 2, title->y());
    addChild(version);

    const double firstRowY = title->y() + title->height() + kTitleGap;
    auto rowY = [&](int row) { return firstRowY + row * ROW_PITCH; };
    int row = 0;
    for (const auto& button : {rateApp, comment, help}) {
        // Centres each picture in its 30-unit row, so pictures of different heights share a middle
        // line.
        button->setPosition(columnX_, rowY(row) + (ROW_HEIGHT - button->height()) / 2);
        addChild(button);
        ++row;
    }
    const bool mirrored = Utils::getDeviceLanguage() == kRightToLeftLanguage;
    // Rows 3 and 4 follow the three links in rows 0 to 2; adding a link means moving these indices
    // and the divider count as well.
    placeOptionRow(*soundLabel, *soundToggle, rowY(3), mirrored);
    placeOptionRow(*musicLabel, *musicToggle, rowY(4), mirrored);
    addChild(soundLabel);
    addChild(soundToggle);
    addChild(musicLabel);
    addChild(musicToggle);

    // Each line lies in the gap under its row, stretched to the column.
    for (int i = 0; i < 4; ++i) {
        auto line = gameImage("Info_Line");
        line->setWidth(columnWidth_);
        const double gap = ROW_PITCH - ROW_HEIGHT;
        line->setPosition(columnX_, rowY(i) + ROW_HEIGHT + (gap - line->height()) / 2);
        addChild(line);
        lines.push_back(line);
    }

    back = simpleButton("Level_Bt_Voltar");
    back->setPosition(MARGIN, h - MARGIN - back->height());
    addChild(back);
}

// Puts label and switch at opposite ends of the column, each centred by its own height. In a
// column from 140 to 340, a switch 60 wide stands at 280, or at 140 when mirrored.
void InfoView::placeOptionRow(display::Image& label, OptionHandler& toggle, double rowY,
                              bool mirrored) const {
    const double labelY = rowY + (ROW_HEIGHT - label.height()) / 2;
    const double toggleY = rowY + (ROW_HEIGHT - toggle.height()) / 2;
    if (mirrored) {
        toggle.setPosition(columnX_, toggleY);
        label.setPosition(columnX_ + columnWidth_ - label.width(), labelY);
    } else {
        label.setPosition(columnX_, labelY);
        toggle.setPosition(columnX_ + columnWidth_ - toggle.width(), toggleY);
    }
}

// Both switches are built with false, so the caller passes the current settings here before they
// can show them.
void InfoView::config(bool sound, bool music) {
    soundToggle->setIsOn(sound);
    musicToggle->setIsOn(music);
}

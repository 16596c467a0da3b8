/*
 * Builds the pause popup and keeps its selection marks in step with the player's choices. Most of
 * the layout is chained: rows hang from the divider, tile sets from the last row, theme columns
 * from the previous column and the action buttons from the divider's bottom, so a change of
 * picture size moves what follows it. Controls sit in a box centred on the stage, while the level
 * indicator belongs to the view itself. The marks have no position until selectTile and
 * selectTheme run, and the difficulty picture gets its horizontal place only from setCurrentLevel.
 */
#include "mahjong/view/MenuView.h"

#include <algorithm>
#include <string>

#include "mahjong/util/Utils.h"
#include "mahjong/view/LevelIndicator.h"

namespace {

// Hebrew reads from right to left: the switches stand left of their titles.
bool rightToLeft() {
    return Utils::getDeviceLanguage() == "iw";
}

double bottomOf(const display::DisplayObject& o) {
    return o.y() + o.height();
}
double rightOf(const display::DisplayObject& o) {
    return o.x() + o.width();
}

}  // namespace

// Coordinates are relative to the box, which must exist before the first call. The returned image
// lets the caller place later items from its edges.
std::shared_ptr<display::Image> MenuView::addImage(const std::string& name, double x, double y) {
    auto image = gameImage(name);
    image->setPosition(x, y);
    box_->addChild(image);
    return image;
}

MenuView::MenuView() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();
    const bool rtl = rightToLeft();

    backdrop_ = std::make_shared<display::Quad>(w, h, 0x000000);
    backdrop_->setAlpha(BACKDROP_ALPHA);
    addChild(backdrop_);

    box_ = std::make_shared<display::Sprite>();
    // Only x is shifted, by 44 on a stage 568 wide, so heights inside the box can still be
    // computed from the stage height.
    box_->setX((w - BOX_WIDTH) / 2);
    addChild(box_);

    auto title = gameImage("Txt_GamePaused");
    title->setPosition((BOX_WIDTH - title->width()) / 2, TITLE_TOP);
    box_->addChild(title);

    auto divider = gameImage("Options_LineVertical");
    // On a stage 320 high, a divider 200 high starts at 160 - 10 - 100 = 50. This y is also the
    // top of the first option row.
    divider->setPosition(DIVIDER_X, h / 2 - DIVIDER_RAISE - divider->height() / 2);
    box_->addChild(divider);

    // The three option rows, each with its switch and a line under it.
    const double optionX = rtl ? OPTION_X_RTL : OPTION_X;
    std::shared_ptr<display::Image> rowTitles[3];
    const char* const rowNames[3] = {"Txt_OptionsMusic", "Txt_OptionsSounds",
                                     "Txt_OptionsHighlight"};
    for (int i = 0; i < 3; ++i) {
        rowTitles[i] = addImage(rowNames[i], optionX, divider->y() + i * OPTION_ROW_STEP);
        // The line starts at OPTION_X in both reading directions; only titles and switches trade
        // places.
        addImage("Options_LineHorizontal", OPTION_X, bottomOf(*rowTitles[i]) + LINE_BELOW_TITLE);
    }
    musicToggle_ = std::make_shared<OptionHandler>(true);
    soundToggle_ = std::make_shared<OptionHandler>(true);
    highlightToggle_ = std::make_shared<OptionHandler>(false);
    // Right of the widest title, so that no title runs under its switch.
    double titlesRight = 0;
    for (const auto& rowTitle : rowTitles) titlesRight = std::max(titlesRight, rightOf(*rowTitle));
    // With the widest title ending at 130, the switches stand at 145. Mirrored, they take x 10 and
    // the titles start at 80.
    const double switchX = rtl ? OPTION_X : titlesRight + SWITCH_GAP;
    musicToggle_->setPosition(switchX, rowTitles[0]->y());
    soundToggle_->setPosition(switchX, rowTitles[1]->y());
    highlightToggle_->setPosition(switchX, rowTitles[2]->y() + HIGHLIGHT_SWITCH_DROP);
    box_->addChild(musicToggle_);
    box_->addChild(soundToggle_);
    box_->addChild(highlightToggle_);

    // The tile sets.
    auto tilesTitle =
        addImage("Txt_OptionsTiles", optionX, bottomOf(*rowTitles[2]) + TILES_TITLE_GAP);
    double tileX = optionX;
    for (int i = 0; i < 3; ++i) {
        auto button = simpleButton("Options_Tile0" + std::to_string(i + 1));
        button->setScaleWhenDown(PRESSED_SCALE);
        // The name holds the index that selectTile expects, counted from 0, while the pictures
        // count from 1: button "0" shows Options_Tile01.
        button->setName(std::to_string(i));
        button->setPosition(tileX, bottomOf(*tilesTitle) + TILE_BUTTONS_GAP);
        tileX += button->width() + TILE_BUTTON_SPACING;
        box_->addChild(button);
        tileTypes_.push_back(button);
    }
    // Added after the buttons so that it is drawn over them.
    tileMark_ = gameImage("Options_Tile_Selecionado");
    box_->addChild(tileMark_);

    // The themes, filled column by column.
    auto themesTitle =
        addImage("Txt_OptionsThemes", rtl ? THEMES_TITLE_X_RTL : THEMES_X, rowTitles[0]->y());
    double columnX = THEMES_X;
    for (int i = 0; i < 6; ++i) {
        // Picture number and index differ: button 0 shows Options_Theme04. The name carries the
        // index, which is what selectTheme takes.
        auto button = simpleButton("Options_Theme0" + std::to_string(THEME_PICTURES[i]));
        button->setScaleWhenDown(PRESSED_SCALE);
        button->setName(std::to_string(i));
        // Index 3 gives column 1, row 1: even indices form the top row, odd ones the bottom row.
        const int column = i / 2, row = i % 2;
        if (row == 0 && column > 0) {
            // Each new column starts right of the top button of the previous one, so button 4 is
            // placed from button 2; button 5 then reuses the same columnX.
            columnX = rightOf(*themes_[i - 2]) + THEME_COLUMN_SPACING;
        }
        button->setPosition(columnX,
                            bottomOf(*themesTitle) + THEME_BUTTONS_GAP + row * THEME_ROW_STEP);
        box_->addChild(button);
        themes_.push_back(button);
    }
    themeMark_ = gameImage("Options_Theme_Selecionado");
    box_->addChild(themeMark_);
    // Button 4 tops the last column, so its right edge serves as the right limit for the automatic
    // switch and the home button.
    const double themesRight = rightOf(*themes_[4]);
    auto themesLine =
        addImage("Options_LineHorizontal", THEMES_X, bottomOf(*themes_[1]) + THEMES_LINE_GAP);
    themesLine->setWidth(themesLine->width() + THEMES_LINE_EXTRA);

    autoToggle_ = std::make_shared<OptionHandler>(false);
    // Scaled before its width is used for placing.
    autoToggle_->setScale(AUTO_SWITCH_SCALE);
    auto autoTitle = gameImage("Txt_OptionsAuto");
    if (rtl) {
        autoToggle_->setPosition(THEMES_X, themesTitle->y() + 2);
        autoTitle->setPosition(autoToggle_->x() + autoToggle_->width() - 5, themesTitle->y() + 5);
    } else {
        autoToggle_->setPosition(themesRight - autoToggle_->width(), themesTitle->y() + 2);
        autoTitle->setPosition(autoToggle_->x() - autoToggle_->width() - 32, themesTitle->y() + 5);
    }
    box_->addChild(autoTitle);
    box_->addChild(autoToggle_);

    // The buttons, their bottoms level with the divider's.
    playBtn_ = std::make_shared<BasicRedButton>("Options_Bt_Continue");
    retryBtn_ = std::make_shared<BasicRedButton>("Options_Bt_Reset");
    levelSelectBtn_ = std::make_shared<BasicRedButton>("Options_Bt_Levels");
    homeBtn_ = std::make_shared<BasicRedButton>("Options_Bt_Home");
    double buttonX = THEMES_X;
    for (const auto& button : {playBtn_, retryBtn_, levelSelectBtn_}) {
        // These three run rightwards from the themes' left edge, while home is set from the right
        // edge, so the space between them depends on the picture widths.
        button->setPosition(buttonX, bottomOf(*divider) - button->height());
        buttonX += button->width() + BUTTON_SPACING;
        box_->addChild(button);
    }
    homeBtn_->setPosition(themesRight - homeBtn_->width(), bottomOf(*divider) - homeBtn_->height());
    box_->addChild(homeBtn_);

    // The level indicator, outside the box.
    _currentLevel = LevelIndicator::makeLevelText("left");
    // The text box is 40 wide, so this leaves 2 units to the stage's right edge.
    _currentLevel->setPosition(w - 42, 2);
    addChild(_currentLevel);
    _currentDifficulty = LevelIndicator::makeDifficultyPicture();
    _currentDifficulty->setY(1.5);
    addChild(_currentDifficulty);

    greyFilter_ = display::ColorMatrixFilter::desaturate();
}

// Sets the switches alone. Greying or restoring the theme buttons to match autoTheme takes a
// separate call to removeAndDisableThemeSelection or addAndEnableThemeSelection.
void MenuView::configHandlers(bool music, bool sound, bool autoTheme) {
    musicToggle_->setIsOn(music);
    soundToggle_->setIsOn(sound);
    autoToggle_->setIsOn(autoTheme);
    highlightToggle_->setIsOn(false);
}

void MenuView::selectTile(int tileId) {
    // An id outside the list leaves the mark and the touchable states as they were.
    if (tileId < 0 || tileId >= static_cast<int>(tileTypes_.size())) return;
    const auto& chosen = tileTypes_[tileId];
    // Puts the mark 2 units inside the bottom right corner: for a button ending at 100, 200 and a
    // mark 20 by 20, that is 78, 178.
    tileMark_->setPosition(rightOf(*chosen) - tileMark_->width() - 2,
                           bottomOf(*chosen) - tileMark_->height() - 2);
    // Freeing all buttons first releases the previous choice without having to remember it.
    for (const auto& button : tileTypes_) button->setTouchable(true);
    chosen->setTouchable(false);
}

void MenuView::selectTheme(int skinId) {
    if (skinId < 0 || skinId >= static_cast<int>(themes_.size())) return;
    const auto& chosen = themes_[skinId];
    // The height comes from the button of the same row.
    const auto& sameRow = themes_[skinId % 2];
    // Themes 0 and 1 supply the heights for the top and bottom rows, so marks in one row line up
    // even if picture heights differ: theme 5 uses the height of theme 1.
    themeMark_->setPosition(rightOf(*chosen) - themeMark_->width() - 2,
                            chosen->y() + sameRow->height() - themeMark_->height() - 1);
    for (const auto& button : themes_) button->setTouchable(true);
    chosen->setTouchable(false);
}

void MenuView::removeAndDisableThemeSelection() {
    themeMark_->setVisible(false);
    themeMark_->setTouchable(false);
    for (const auto& button : themes_) {
        // The button of the last chosen theme was untouchable; with no theme marked, it must
        // accept taps again.
        button->setTouchable(true);
        button->setFilter(greyFilter_);
    }
}

void MenuView::addAndEnableThemeSelection(int skinId) {
    themeMark_->setVisible(true);
    themeMark_->setTouchable(true);
    for (const auto& button : themes_) {
        button->setTouchable(true);
        button->setFilter(nullptr);
    }
    // Comes last because it makes the chosen button untouchable, which the loop above would undo.
    // With an id out of range the mark reappears at its former place and every button stays
    // touchable.
    selectTheme(skinId);
}

// Call this for each new level: the picture is placed from the drawn number's left edge, which can
// shift with the number of digits.
void MenuView::setCurrentLevel(int difficulty, int level) {
    LevelIndicator::show(*_currentLevel, *_currentDifficulty, difficulty, level);
}

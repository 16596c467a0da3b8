#pragma once

#include <memory>
#include <vector>

#include "mahjong/view/MahjongPopup.h"
#include "mahjong/view/widgets/BasicRedButton.h"
#include "mahjong/view/widgets/OptionHandler.h"
#include "platform/display/Button.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

/// The pause popup over the hidden board: the player's options (music, sounds, highlight of the
/// free tiles, automatic theme) on the left, the choice of tile set under them, the six
/// background themes on the right, the four buttons (continue, restart, levels, home) under the
/// themes, and the current level and difficulty in the top right corner. Built once and shown
/// again at every pause; the mediator sets its controls at each showing.
class MenuView : public MahjongPopup {
public:
    static constexpr double BACKDROP_ALPHA = 0.6;
    static constexpr double BOX_WIDTH = 480;
    static constexpr double TITLE_TOP = 10;
    static constexpr double DIVIDER_X = 225;
    /// The divider's middle stands this far above the stage's middle.
    static constexpr double DIVIDER_RAISE = 10;
    static constexpr double OPTION_X = 10;
    static constexpr double OPTION_X_RTL = 80;
    static constexpr double OPTION_ROW_STEP = 35;
    static constexpr double LINE_BELOW_TITLE = 6;
    static constexpr double SWITCH_GAP = 15;
    static constexpr double HIGHLIGHT_SWITCH_DROP = 2;
    static constexpr double TILES_TITLE_GAP = 15;
    static constexpr double TILE_BUTTONS_GAP = 9;
    static constexpr double TILE_BUTTON_SPACING = 7;
    static constexpr double THEMES_X = 235;
    static constexpr double THEMES_TITLE_X_RTL = 320;
    static constexpr double THEME_COLUMN_SPACING = 8;
    static constexpr double THEME_ROW_STEP = 50;
    static constexpr double THEME_BUTTONS_GAP = 10;
    static constexpr double THEMES_LINE_GAP = 10;
    static constexpr double THEMES_LINE_EXTRA = 26;
    static constexpr double AUTO_SWITCH_SCALE = 0.8;
    static constexpr double BUTTON_SPACING = 21;
    static constexpr double PRESSED_SCALE = 0.95;
    /// The picture number of theme button i.
    static constexpr int THEME_PICTURES[6] = {4, 2, 6, 1, 5, 3};

    MenuView();

    /// The music, sound and automatic-theme switches take these states, the highlight switch
    /// goes off; every switch animates to its state.
    void configHandlers(bool music, bool sound, bool autoTheme);
    /// Marks the tile set in use; its button cannot be tapped.
    void selectTile(int tileId);
    /// Marks the theme in use; its button cannot be tapped.
    void selectTheme(int skinId);
    /// The automatic theme is on: no mark, every theme button greyed (and still usable).
    void removeAndDisableThemeSelection();
    /// The automatic theme is off: the mark is back, the buttons in colour, `skinId` marked.
    void addAndEnableThemeSelection(int skinId);
    /// The level number and the difficulty's picture in the top right corner.
    void setCurrentLevel(int difficulty, int level);

    const std::vector<std::shared_ptr<display::Button>>& tileTypes() const { return tileTypes_; }
    const std::vector<std::shared_ptr<display::Button>>& themes() const { return themes_; }
    const std::shared_ptr<OptionHandler>& musicToggle() const { return musicToggle_; }
    const std::shared_ptr<OptionHandler>& soundToggle() const { return soundToggle_; }
    const std::shared_ptr<OptionHandler>& highlightToggle() const { return highlightToggle_; }
    const std::shared_ptr<OptionHandler>& autoToggle() const { return autoToggle_; }
    const std::shared_ptr<BasicRedButton>& playBtn() const { return playBtn_; }
    const std::shared_ptr<BasicRedButton>& retryBtn() const { return retryBtn_; }
    const std::shared_ptr<BasicRedButton>& levelSelectBtn() const { return levelSelectBtn_; }
    const std::shared_ptr<BasicRedButton>& homeBtn() const { return homeBtn_; }

    const std::shared_ptr<display::Sprite>& box() const { return box_; }
    const std::shared_ptr<display::Image>& tileMark() const { return tileMark_; }
    const std::shared_ptr<display::Image>& themeMark() const { return themeMark_; }
    const std::shared_ptr<display::TextField>& currentLevel() const { return _currentLevel; }
    const std::shared_ptr<display::Image>& currentDifficulty() const { return _currentDifficulty; }
    const std::shared_ptr<const display::ColorMatrixFilter>& greyFilter() const {
        return greyFilter_;
    }

private:
    std::shared_ptr<display::Image> addImage(const std::string& name, double x, double y);

    std::shared_ptr<display::Quad> backdrop_;
    std::shared_ptr<display::Sprite> box_;
    std::vector<std::shared_ptr<display::Button>> tileTypes_;
    std::vector<std::shared_ptr<display::Button>> themes_;
    std::shared_ptr<OptionHandler> musicToggle_;
    std::shared_ptr<OptionHandler> soundToggle_;
    std::shared_ptr<OptionHandler> highlightToggle_;
    std::shared_ptr<OptionHandler> autoToggle_;
    std::shared_ptr<BasicRedButton> playBtn_;
    std::shared_ptr<BasicRedButton> retryBtn_;
    std::shared_ptr<BasicRedButton> levelSelectBtn_;
    std::shared_ptr<BasicRedButton> homeBtn_;
    std::shared_ptr<display::Image> tileMark_;
    std::shared_ptr<display::Image> themeMark_;
    std::shared_ptr<display::TextField> _currentLevel;
    std::shared_ptr<display::Image> _currentDifficulty;
    std::shared_ptr<const display::ColorMatrixFilter> greyFilter_;
};

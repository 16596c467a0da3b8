#pragma once

#include <memory>
#include <vector>

#include "mahjong/view/BaseView.h"
#include "mahjong/view/levelSelector/LevelListItemData.h"
#include "platform/controls/List.h"
#include "platform/controls/PageIndicator.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

/// The paged list of the levels of one difficulty: the grid of level tiles with the page dots
/// under it, the page buttons at its sides, the difficulty's name at the top between the
/// open-level total (top left) and the star total (top right), and the back button in the
/// bottom-left corner. Made anew for every visit and disposed when it leaves.
class LevelListItensContainerView : public BaseView {
public:
    /// Sent on the view (not bubbling) when a level tile is tapped.
    static constexpr const char* LEVEL_SELECTED = "level_selected";
    /// The level number of the tapped tile.
    using LevelSelected = events::Payload<events::Event, &LEVEL_SELECTED, int>;

    static constexpr double LIST_Y = 58;
    static constexpr double LIST_HEIGHT = 250;
    static constexpr double PADDING_LEFT = 50;
    static constexpr double PADDING_RIGHT = 40;
    static constexpr double PADDING_BOTTOM = 60;
    static constexpr double PADDING_TOP = 0;
    static constexpr double PAGE_THROW_DURATION = 0.5;
    static constexpr double DOT_GAP = 3;
    static constexpr double DOT_PADDING = 6;
    static constexpr double MARGIN = 10;
    static constexpr double TOTAL_TEXT_SIZE = 15;
    /// Space between a total's picture and its text.
    static constexpr double TOTAL_TEXT_GAP = 4;
    static constexpr double TOTAL_TEXT_WIDTH = 80;

    LevelListItensContainerView();

    /// Gives the list its items, one record per level in level order.
    void setListCollection(const std::vector<LevelListItemData>& collection);
    /// Adds the name of the difficulty at the top.
    void setTitle(int difficulty);
    void setTotalLevelStars(int stars, int total);
    void setTotalLevelsUnlocked(int unlocked, int total);
    /// Hide that page button and make it untouchable.
    void disablePreviousBtn();
    void disableNextBtn();
    /// Shows both page buttons and makes them touchable.
    void ablePageBtns();

    /// Its listeners on the renderers go first, then the list with every renderer and tile.
    void dispose() override;

    std::shared_ptr<controls::List> list;
    std::shared_ptr<controls::PageIndicator> pageIndicator;
    std::shared_ptr<display::Image> title;
    std::shared_ptr<display::Button> backBtn;
    std::shared_ptr<display::Button> previousPageButton;
    std::shared_ptr<display::Button> nextPageButton;
    std::shared_ptr<display::Image> starTotalIcon;
    std::shared_ptr<display::TextField> starTotalText;
    std::shared_ptr<display::Image> unlockedTotalIcon;
    std::shared_ptr<display::TextField> unlockedTotalText;

private:
    std::shared_ptr<controls::ListItemRenderer> makeRenderer();

    runtime::Connections rendererListeners_;
};

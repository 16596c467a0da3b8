#pragma once

#include <any>
#include <memory>

#include "mahjong/view/levelSelector/LevelItem.h"
#include "platform/controls/ListItemRenderer.h"

/// The level list's cell: a fixed 70 x 60 box with one level tile at its top-left corner. A
/// tap on the tile makes the cell send its own "triggered" (not bubbling).
class LevelListCustomItemRenderer : public controls::ListItemRenderer {
public:
    static constexpr double CELL_WIDTH = 70;
    static constexpr double CELL_HEIGHT = 60;

    LevelListCustomItemRenderer();

    /// Redraws the tile when the record differs from the one shown.
    void setData(const std::any& data) override;

    const std::shared_ptr<LevelItem>& item() const { return item_; }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    void dispose() override;

private:
    std::shared_ptr<LevelItem> item_;
};

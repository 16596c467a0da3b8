/*
 * Wraps one LevelItem in a list cell: records go down to the tile through setData, and the tile's
 * tap comes back up as the cell's own event.
 */
#include "mahjong/view/levelSelector/LevelListCustomItemRenderer.h"

#include "mahjong/view/levelSelector/LevelListItemData.h"

LevelListCustomItemRenderer::LevelListCustomItemRenderer() : item_(std::make_shared<LevelItem>()) {
    addChild(item_);
    item_
        ->addEventListener(events::Event::TRIGGERED,
                           [this](events::Event& e) {
                               // The tile's own event goes no further: the cell speaks for it.
                               e.stopPropagation();
                               dispatchEventWith(events::Event::TRIGGERED);
                           })
        .release();  // the tile is this cell's own
}

void LevelListCustomItemRenderer::setData(const std::any& data) {
    const auto* incoming = std::any_cast<LevelListItemData>(&data);
    // Read before the base class takes the new data, while the old record is still there to
    // compare. A first record finds nothing held, so it is drawn even if it equals a default one.
    const auto* held = std::any_cast<LevelListItemData>(&this->data());
    const bool same = incoming && held && *incoming == *held;
    controls::ListItemRenderer::setData(data);
    // Data of another type, or none, gives a null pointer and leaves the tile as last drawn.
    if (incoming && !same) item_->update(*incoming);
}

display::Rectangle LevelListCustomItemRenderer::getBounds(
    const display::DisplayObject* targetSpace) const {
    // The box is fixed, so the cell's bounds do not depend on the skin or stars of its tile.
    return transformedBounds({0, 0, CELL_WIDTH, CELL_HEIGHT}, getTransformationMatrix(targetSpace));
}

void LevelListCustomItemRenderer::dispose() {
    if (disposed()) return;
    item_->removeEventListeners();
    item_->dispose();
    controls::ListItemRenderer::dispose();
}

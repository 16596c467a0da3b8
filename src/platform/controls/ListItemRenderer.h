#pragma once

#include <any>

#include "platform/display/Sprite.h"

namespace controls {

class List;

/// What the paged list asks of the objects that show its items. The list makes renderers
/// through its factory as they come into view and reuses them for other items: setData
/// tells a renderer which item it shows now (and may be called with the same item again).
class ListItemRenderer : public display::Sprite {
public:
    const std::any& data() const { return data_; }
    virtual void setData(const std::any& data) { data_ = data; }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    List* owner() const { return owner_; }
    void setOwner(List* owner) { owner_ = owner; }
    bool isSelected() const { return selected_; }
    /// Sends "change" when the value changes.
    void setSelected(bool selected) {
        if (selected == selected_) return;
        selected_ = selected;
        dispatchEventWith(events::Event::CHANGE);
    }

private:
    std::any data_;
    int index_ = -1;
    List* owner_ = nullptr;
    bool selected_ = false;
};

}  // namespace controls

#pragma once

#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace controls {

/// A row of page symbols, the selected page's drawn with its own factory. The symbols stand
/// `gap` apart, centred in the indicator's box inside its padding (without a box it is as
/// large as its symbols and padding). A tap left of the selected symbol selects the previous
/// page, anywhere else the next; every change of the selected index sends "change".
class PageIndicator : public display::Sprite {
public:
    using SymbolFactory = std::function<std::shared_ptr<display::DisplayObject>()>;

    PageIndicator();

    void setNormalSymbolFactory(SymbolFactory f);
    void setSelectedSymbolFactory(SymbolFactory f);
    void setGap(double gap);
    void setPadding(double top, double right, double bottom, double left);
    void setPadding(double all) { setPadding(all, all, all, all); }
    /// The box the symbols are centred in; 0 measures that side from the symbols.
    void setSize(double width, double height);

    int pageCount() const { return pageCount_; }
    /// At least 1; the selected index is clamped to it.
    void setPageCount(int count);
    int selectedIndex() const { return selectedIndex_; }
    /// Clamped to 0 .. pageCount - 1.
    void setSelectedIndex(int index);

    /// The symbols, one per page, in order.
    const std::vector<std::shared_ptr<display::DisplayObject>>& symbols() const { return symbols_; }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    display::DisplayObject* hitTest(const display::Point& local, bool forTouch = true) override;

private:
    void onTouch(events::Event& e);
    void layout();
    display::Rectangle box() const;

    SymbolFactory normal_;
    SymbolFactory selected_;
    double gap_ = 0;
    double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
    double width_ = 0, height_ = 0;
    double contentW_ = 0, contentH_ = 0;
    int pageCount_ = 1;
    int selectedIndex_ = 0;
    std::vector<std::shared_ptr<display::DisplayObject>> symbols_;
};

}  // namespace controls

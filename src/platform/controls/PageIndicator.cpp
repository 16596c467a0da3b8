/*
 * Rebuilds its whole row of symbols in layout whenever a setter changes the look, the size, the
 * page count or the selection. layout measures the fresh symbols first, because box falls back on
 * those measurements for a side without a fixed size, and then places them. Taps end in
 * setSelectedIndex, the one place that changes the selection and sends the event.
 */
#include "platform/controls/PageIndicator.h"

#include <algorithm>

#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"

namespace controls {

PageIndicator::PageIndicator() {
    addEventListener(display::TouchEvent::TOUCH, [this](events::Event& e) {
        onTouch(e);
    }).release();
}

void PageIndicator::setNormalSymbolFactory(SymbolFactory f) {
    normal_ = std::move(f);
    layout();
}

void PageIndicator::setSelectedSymbolFactory(SymbolFactory f) {
    selected_ = std::move(f);
    layout();
}

void PageIndicator::setGap(double gap) {
    gap_ = gap;
    layout();
}

void PageIndicator::setPadding(double top, double right, double bottom, double left) {
    padTop_ = top, padRight_ = right, padBottom_ = bottom, padLeft_ = left;
    layout();
}

void PageIndicator::setSize(double width, double height) {
    width_ = width, height_ = height;
    layout();
}

void PageIndicator::setPageCount(int count) {
    count = std::max(1, count);
    if (count == pageCount_) return;
    pageCount_ = count;
    // pageCount_ is already updated because setSelectedIndex clamps against it. Going from 5 pages
    // to 3 with index 4 selected moves it to 2, with one layout and one change event.
    const int clamped = std::min(selectedIndex_, pageCount_ - 1);
    if (clamped != selectedIndex_) {
        setSelectedIndex(clamped);
    } else {
        layout();
    }
}

void PageIndicator::setSelectedIndex(int index) {
    index = std::clamp(index, 0, pageCount_ - 1);
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    layout();
    dispatchEventWith(events::Event::CHANGE);
}

display::Rectangle PageIndicator::box() const {
    const double w = width_ > 0 ? width_ : contentW_ + padLeft_ + padRight_;
    const double h = height_ > 0 ? height_ : contentH_ + padTop_ + padBottom_;
    return {0, 0, w, h};
}

void PageIndicator::layout() {
    removeChildren(0, -1, true);
    symbols_.clear();
    for (int i = 0; i < pageCount_; ++i) {
        // Without a selected factory the selected page gets a normal symbol too.
        const SymbolFactory& f = i == selectedIndex_ && selected_ ? selected_ : normal_;
        auto symbol = f ? f() : nullptr;
        if (!symbol) continue;
        symbol->setTouchable(false);
        symbols_.push_back(symbol);
    }
    contentW_ = 0, contentH_ = 0;
    for (const auto& s : symbols_) {
        contentW_ += s->width();
        contentH_ = std::max(contentH_, s->height());
    }
    if (!symbols_.empty()) contentW_ += gap_ * static_cast<double>(symbols_.size() - 1);
    const display::Rectangle b = box();
    // Centres the row in the space inside the padding: width 200, side paddings of 10 and three
    // 20-wide symbols with gap 5 make a content width of 70, so x starts at 10 + (180 - 70) / 2 =
    // 65. With a measured width nothing is left over and x is padLeft_.
    double x = padLeft_ + (b.width - padLeft_ - padRight_ - contentW_) / 2;
    for (const auto& s : symbols_) {
        s->setPosition(x, padTop_ + (b.height - padTop_ - padBottom_ - s->height()) / 2);
        x += s->width() + gap_;
        addChild(s);
    }
}

display::Rectangle PageIndicator::getBounds(const display::DisplayObject* targetSpace) const {
    return transformedBounds(box(), getTransformationMatrix(targetSpace));
}

// Answers with the indicator itself and never a symbol, so the layout that a tap causes does not
// discard the touch's target.
display::DisplayObject* PageIndicator::hitTest(const display::Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return box().contains(local) ? this : nullptr;
}

void PageIndicator::onTouch(events::Event& e) {
    auto& event = static_cast<display::TouchEvent&>(e);
    auto touch = event.getTouch(this, display::TouchPhase::ENDED);
    if (!touch || pageCount_ < 2) return;
    const display::Point p = touch->getLocation(this);
    if (!box().contains(p)) return;
    const auto& sel =
        selectedIndex_ < static_cast<int>(symbols_.size()) ? symbols_[selectedIndex_] : nullptr;
    // The dividing line is the selected symbol's left edge, or the middle of the box if there is
    // no such symbol. A step past either end is clamped back and sends nothing.
    const double selectedX = sel ? sel->x() : box().width / 2;
    setSelectedIndex(p.x < selectedX ? selectedIndex_ - 1 : selectedIndex_ + 1);
}

}  // namespace controls

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenManager.h"

namespace controls {

/// A horizontally paged list with tiled rows. Items are plain values; renderers come from a
/// factory only for the pages in view and are reused as pages scroll past (the cell size is
/// that of the first renderer made). A drag longer than the minimum drag distance claims its
/// touch, which cancels the press of the button it began on, and moves the list; releasing
/// snaps to the nearest page, or throws to the next one in the direction of a fast enough
/// flick, over `pageThrowDuration` seconds on the display engine's frame clock. Every change
/// of the scroll position sends "scroll". Drawing and touches are clipped to the list's box.
class List : public display::Sprite {
public:
    using RendererFactory = std::function<std::shared_ptr<ListItemRenderer>()>;

    List(double width, double height);
    ~List() override;

    void setLayout(const TiledRowsLayout& layout);
    const TiledRowsLayout& layout() const { return layout_; }
    void setItemRendererFactory(RendererFactory factory);
    void setDataProvider(std::vector<std::any> items);
    const std::vector<std::any>& dataProvider() const { return items_; }

    double listWidth() const { return width_; }
    double listHeight() const { return height_; }

    int horizontalPageCount() const;
    /// The page nearest the scroll position.
    int horizontalPageIndex() const;
    int pageOfIndex(int index) const;
    double horizontalScrollPosition() const { return position_; }
    double maxHorizontalScrollPosition() const;
    bool isScrolling() const { return animation_.connected() || dragging_; }

    /// Scrolls so that the page shows; `duration` 0 jumps at once. Out-of-range pages are
    /// clamped.
    void scrollToPageIndex(int page, double duration = 0);
    /// Scrolls to the page of item `index`.
    void scrollToDisplayIndex(int index, double duration = 0);

    double pageThrowDuration = 0.5;         // seconds
    double minimumDragDistance = 8;         // units before a touch becomes a drag
    double minimumPageThrowVelocity = 300;  // units per second that throw to the next page
    double elasticity = 0.33;               // how far a drag follows beyond the first or last page

    /// The renderers in use now (visible items), in item order.
    std::vector<std::shared_ptr<ListItemRenderer>> activeRenderers() const;

    /// The list measures as its box, however far its pages reach.
    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    /// The whole box takes touches, so a drag may start between the tiles.
    display::DisplayObject* hitTest(const display::Point& local, bool forTouch = true) override;
    void dispose() override;

private:
    void onTouch(events::Event& e);
    void setPosition(double position);
    void refresh();
    void measureCell();
    std::shared_ptr<ListItemRenderer> takeRenderer();
    void animateTo(double position, double duration);
    void stopAnimation();
    double velocity() const;

    double width_, height_;
    TiledRowsLayout layout_;
    RendererFactory factory_;
    std::vector<std::any> items_;
    std::shared_ptr<display::Sprite> content_;
    std::vector<std::shared_ptr<ListItemRenderer>> active_;  // index -> renderer, unordered
    std::vector<std::shared_ptr<ListItemRenderer>> pool_;
    double cellW_ = 0, cellH_ = 0;
    double position_ = 0;

    runtime::Connection animation_;  // the scroll tween, until it completes
    bool dragging_ = false;
    int touchId_ = -1;
    double touchStartX_ = 0;
    double startPosition_ = 0;
    struct Sample {
        double seconds;
        double x;
    };
    std::vector<Sample> samples_;
};

}  // namespace controls

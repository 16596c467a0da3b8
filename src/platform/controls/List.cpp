/*
 * Keeps a single scroll position and derives the rest from it: refresh shifts the content sprite
 * left by that amount and binds renderers to the items of the pages that overlap the box. Drags,
 * tweens and jumps all go through setPosition, which refreshes first and sends the scroll event
 * afterwards. Renderers circulate between the active list and the pool, so scrolling can rebind
 * existing ones. Page arithmetic needs the cell size, which measureCell takes from a first
 * renderer; until then the list counts as one page.
 */
#include "platform/controls/List.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"
#include "platform/runtime/Timeline.h"

namespace controls {

using display::TouchPhase;

namespace {

double frameSeconds() {
    return runtime::Timeline::instance().frameClock().nowSeconds();
}

// Only the last tenth of a second of a drag tells how fast the finger left.
constexpr double kVelocityWindow = 0.1;

}  // namespace

List::List(double width, double height)
    : width_(width), height_(height), content_(std::make_shared<display::Sprite>()) {
    addChild(content_);
    setClipRect(display::Rectangle{0, 0, width_, height_});
    addEventListener(display::TouchEvent::TOUCH, [this](events::Event& e) {
        onTouch(e);
    }).release();
}

// The tween's callbacks hold a bare this, so it must be cut off before the members go.
List::~List() {
    stopAnimation();
}

void List::setLayout(const TiledRowsLayout& layout) {
    layout_ = layout;
    refresh();
}

void List::setItemRendererFactory(RendererFactory factory) {
    factory_ = std::move(factory);
    for (auto& r : active_) r->removeFromParent(true);
    for (auto& r : pool_) r->dispose();
    active_.clear();
    pool_.clear();
    // A zero cell width makes refresh measure again with the new factory.
    cellW_ = cellH_ = 0;
    refresh();
}

void List::setDataProvider(std::vector<std::any> items) {
    items_ = std::move(items);
    // refresh recognises shown items by index alone, so a renderer left active here would keep
    // showing the old item at its index. Pooling them all forces a setData for each one reused.
    for (auto& r : active_) {
        r->removeFromParent();
        pool_.push_back(r);
    }
    active_.clear();
    position_ = std::clamp(position_, 0.0, maxHorizontalScrollPosition());
    refresh();
}

// Measures once per factory. The list has given the sample no data when its size is read; the
// sample then joins the pool, so a refresh can use it for a real item.
void List::measureCell() {
    if (cellW_ > 0 || !factory_) return;
    auto typical = factory_();
    if (!typical) return;
    typical->setOwner(this);
    cellW_ = typical->width();
    cellH_ = typical->height();
    pool_.push_back(typical);
}

int List::horizontalPageCount() const {
    if (items_.empty() || cellW_ <= 0) return 1;
    const int perPage = layout_.gridFor(width_, height_, cellW_, cellH_).perPage();
    // Rounds up: 13 items at 6 per page give (13 + 5) / 6 = 3 pages.
    return std::max(1, (static_cast<int>(items_.size()) + perPage - 1) / perPage);
}

int List::horizontalPageIndex() const {
    if (width_ <= 0) return 0;
    const int page = static_cast<int>(std::lround(position_ / width_));
    return std::clamp(page, 0, horizontalPageCount() - 1);
}

int List::pageOfIndex(int index) const {
    if (cellW_ <= 0) return 0;
    const int perPage = layout_.gridFor(width_, height_, cellW_, cellH_).perPage();
    // The inner max keeps the clamp range valid for an empty list, whose last index would be -1.
    return std::clamp(index, 0, std::max(0, static_cast<int>(items_.size()) - 1)) / perPage;
}

double List::maxHorizontalScrollPosition() const {
    return (horizontalPageCount() - 1) * width_;
}

std::shared_ptr<ListItemRenderer> List::takeRenderer() {
    if (!pool_.empty()) {
        auto r = pool_.back();
        pool_.pop_back();
        return r;
    }
    auto r = factory_ ? factory_() : nullptr;
    if (r) r->setOwner(this);
    return r;
}

void List::refresh() {
    measureCell();
    if (cellW_ <= 0 || width_ <= 0) return;
    content_->setX(-position_);
    const int perPage = layout_.gridFor(width_, height_, cellW_, cellH_).perPage();
    const int firstPage = static_cast<int>(std::floor(position_ / width_));
    // The small subtraction leaves out a page that only touches the right edge: at width 300,
    // position 300 covers page 1 alone, position 450 pages 1 and 2. A drag before the first page
    // gives page -1, which the clamps below turn into item 0.
    const int lastPage = static_cast<int>(std::floor((position_ + width_ - 1e-6) / width_));
    const int count = static_cast<int>(items_.size());
    const int first = std::clamp(firstPage * perPage, 0, count);
    const int end = std::clamp((lastPage + 1) * perPage, 0, count);
    // Renderers of items that left the view go back to the pool.
    for (auto it = active_.begin(); it != active_.end();) {
        const int i = (*it)->index();
        if (i < first || i >= end) {
            (*it)->removeFromParent();
            pool_.push_back(*it);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the loop above, so items coming into view can take the renderers just freed.
    for (int i = first; i < end; ++i) {
        const bool shown = std::any_of(active_.begin(), active_.end(),
                                       [i](const auto& r) { return r->index() == i; });
        if (shown) continue;
        auto r = takeRenderer();
        if (!r) return;
        // The index goes in before the data, so a setData override can already read it.
        r->setIndex(i);
        r->setData(items_[i]);
        const display::Rectangle cell = layout_.cellOf(i, width_, height_, cellW_, cellH_);
        r->setPosition(cell.x + (cell.width - r->width()) / 2,
                       cell.y + (cell.height - r->height()) / 2);
        content_->addChild(r);
        active_.push_back(r);
    }
    // Scrolling back appends lower indices after higher ones, while activeRenderers hands this
    // vector out in item order.
    std::sort(active_.begin(), active_.end(),
              [](const auto& a, const auto& b) { return a->index() < b->index(); });
}

std::vector<std::shared_ptr<ListItemRenderer>> List::activeRenderers() const {
    return active_;
}

void List::setPosition(double position) {
    if (position == position_) return;
    position_ = position;
    refresh();
    dispatchEventWith(events::Event::SCROLL);
}

void List::stopAnimation() {
    animation_.disconnect();
}

void List::animateTo(double target, double duration) {
    stopAnimation();
    if (duration <= 0) {
        setPosition(target);
        return;
    }
    tween::TweenOptions options;
    options.ease = tween::Easing::quadOut;
    // isScrolling reads this connection, so the finished tween has to give it up.
    options.onComplete = [this] { animation_.release(); };
    tween::Property property{"horizontalScrollPosition", [this] { return position_; },
                             [this](double v) { setPosition(v); }};
    auto& juggler = display::juggler();
    animation_ = juggler.hold(juggler.to({}, duration, {{property, target}}, options));
}

void List::scrollToPageIndex(int page, double duration) {
    // Without a cell size the page count is 1, and the clamp would turn every target into page 0.
    measureCell();
    page = std::clamp(page, 0, horizontalPageCount() - 1);
    animateTo(page * width_, duration);
}

void List::scrollToDisplayIndex(int index, double duration) {
    measureCell();
    scrollToPageIndex(pageOfIndex(index), duration);
}

// Finger speed over the samples inside the window, negative to the left. With x 200 at 0 s, 150 at
// 0.95 s and 120 at 1 s it starts from the second sample: -30 / 0.05 = -600. If the finger rested
// before release, only the last sample is inside, so dt is 0 and so is the speed.
double List::velocity() const {
    if (samples_.size() < 2) return 0;
    const Sample& last = samples_.back();
    const Sample* from = &samples_.front();
    for (const Sample& s : samples_) {
        if (last.seconds - s.seconds <= kVelocityWindow) {
            from = &s;
            break;
        }
    }
    const double dt = last.seconds - from->seconds;
    return dt > 0 ? (last.x - from->x) / dt : 0;
}

void List::onTouch(events::Event& e) {
    auto& event = static_cast<display::TouchEvent&>(e);
    std::shared_ptr<display::Touch> touch;
    for (const auto& t : event.getTouches(this)) {
        // An idle list takes the first touch; once one is tracked, other fingers are ignored until
        // it ends.
        if (touchId_ < 0 || t->id() == touchId_) {
            touch = t;
            break;
        }
    }
    if (!touch) return;
    const double x = touch->getLocation(this).x;
    if (touch->phase() == TouchPhase::BEGAN) {
        if (touchId_ >= 0) return;
        stopAnimation();
        touchId_ = touch->id();
        touchStartX_ = x;
        startPosition_ = position_;
        dragging_ = false;
        samples_ = {{frameSeconds(), x}};
        return;
    }
    if (touch->phase() == TouchPhase::MOVED) {
        if (!dragging_ && std::abs(x - touchStartX_) >= minimumDragDistance) {
            dragging_ = true;
            touch->claim(this);
            // Measures the drag from here, so the content does not jump by the threshold: pressed
            // at 100 and moved to 91, the list still stands at startPosition_.
            touchStartX_ = x;
        }
        samples_.push_back({frameSeconds(), x});
        if (!dragging_) return;
        double next = startPosition_ - (x - touchStartX_);
        const double max = maxHorizontalScrollPosition();
        // Each move starts from the raw finger distance, so the damping does not compound: with a
        // maximum of 600, a raw 700 becomes 633, and a raw -30 becomes -9.9.
        if (next < 0) next *= elasticity;
        if (next > max) next = max + (next - max) * elasticity;
        setPosition(next);
        return;
    }
    if (touch->phase() != TouchPhase::ENDED) return;
    // Reset before the drag check, so a plain tap also lets go of its touch.
    touchId_ = -1;
    if (!dragging_) return;
    dragging_ = false;
    samples_.push_back({frameSeconds(), x});
    const double v = velocity();
    int page = static_cast<int>(std::lround(position_ / width_));
    // At width 300 and position 320, a leftward flick gives floor(1.07) + 1 = 2 and a rightward
    // one ceil(1.07) - 1 = 1. The clamp below stops a flick at either end.
    if (std::abs(v) >= minimumPageThrowVelocity) {
        // A flick goes on to the next page boundary in its direction.
        page = v < 0 ? static_cast<int>(std::floor(position_ / width_)) + 1
                     : static_cast<int>(std::ceil(position_ / width_)) - 1;
    }
    page = std::clamp(page, 0, horizontalPageCount() - 1);
    animateTo(page * width_, pageThrowDuration);
}

display::Rectangle List::getBounds(const display::DisplayObject* targetSpace) const {
    return transformedBounds({0, 0, width_, height_}, getTransformationMatrix(targetSpace));
}

display::DisplayObject* List::hitTest(const display::Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // Tiles of a neighbouring page can reach past the box, so outside points are refused before
    // the children are asked.
    if (local.x < 0 || local.y < 0 || local.x >= width_ || local.y >= height_) return nullptr;
    if (display::DisplayObject* hit = Sprite::hitTest(local, forTouch)) return hit;
    return this;
}

void List::dispose() {
    stopAnimation();
    // Pooled renderers are not children of the content sprite, so they are disposed here one by
    // one.
    for (auto& r : pool_) r->dispose();
    pool_.clear();
    active_.clear();
    Sprite::dispose();
}

}  // namespace controls

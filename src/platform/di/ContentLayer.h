#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <memory>

#include "platform/di/ViewLayer.h"
#include "platform/display/DisplayObjectContainer.h"

namespace di {

/// The view layer over one display container of the tree (the screens' layer under the root).
/// Views that are no display objects cannot enter it and are never held.
class ContentLayer : public ViewLayer {
public:
    explicit ContentLayer(std::shared_ptr<display::DisplayObjectContainer> container)
        : container_(std::move(container)) {}

    void addView(const std::shared_ptr<ViewObject>& view) override;
    void removeView(const std::shared_ptr<ViewObject>& view, bool dispose) override;
    bool holdsView(const ViewObject& view) const override;

    const std::shared_ptr<display::DisplayObjectContainer>& container() const { return container_; }

private:
    std::shared_ptr<display::DisplayObjectContainer> container_;
};

}  // namespace di

#pragma once

#include <memory>

#include "mahjong/view/BaseView.h"
#include "platform/display/Image.h"

/// The ad layer above every screen: a frame at the foot of the stage behind the native banner,
/// which the ads extension draws over the whole app. It starts invisible and never takes
/// touches; its mediator shows it once a banner ad has arrived.
class AdView : public BaseView {
public:
    static constexpr const char* FRAME_TEXTURE = "Ingame_BkgBanner";

    /// The banner's size in logical stage units, set when the layer is built.
    static inline double BANNER_WIDTH = 0;
    static inline double BANNER_HEIGHT = 0;

    AdView();

    /// The frame drawn behind the banner.
    std::shared_ptr<display::Image> bannerBackground;
};

#pragma once

#include "Canvas.h"
#include "TileStyle.h"

/// Pictures drawn by code rather than from SVG: frame sequences, the pinch tutorial, the
/// splash images and the option thumbnails of themes and tile sets.
class EffectPainter {
public:
    static constexpr int kFreezeFrames = 12;
    static constexpr int kBurstFrames = 16;

    /// Frame 0..kFreezeFrames-1 of ice growing up the time bar; drawn at half the bar's width
    /// (the bar view shows it at scale 2).
    static Canvas freezeFrame(int frame);
    /// Frame 0..kBurstFrames-1 of the burst behind a star won at the end of a match.
    static Canvas starBurst(int frame);
    /// Step 1..3 of the pinching hand, fingers opening wider at each step.
    static Canvas pinchHand(int step);
    /// A small board of classic tiles shown inside the phone picture of the pinch tutorial.
    static Canvas pinchTiles();
    /// Portrait splash, width x height units.
    static Canvas splash(double width, double height);
    /// A theme button: the theme's background in a gold frame.
    static Canvas themeThumb(int theme);
    /// A tile-set button: two tiles of the set on a cream card.
    static Canvas tileSetThumb(int set);
};

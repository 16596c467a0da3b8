#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display/Rectangle.h"

namespace controls {

/// Tiles in rows, page after page to the right: each page fills row by row, left to right and
/// top to bottom, inside its paddings. A tile is centred in its cell, the grid of cells is
/// centred in what the paddings leave of the page.
struct TiledRowsLayout {
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    double horizontalGap = 0, verticalGap = 0;

    struct Grid {
        int columns = 1;
        int rows = 1;
        int perPage() const { return columns * rows; }
    };

    /// The columns and rows of a page of `pageW` x `pageH` for cells of `cellW` x `cellH`;
    /// at least one of each.
    Grid gridFor(double pageW, double pageH, double cellW, double cellH) const {
        Grid g;
        if (cellW > 0) {
            g.columns = std::max(
                1,
                static_cast<int>(std::floor((pageW - paddingLeft - paddingRight + horizontalGap) /
                                                (cellW + horizontalGap) +
                                            1e-9)));
        }
        if (cellH > 0) {
            g.rows = std::max(
                1, static_cast<int>(std::floor((pageH - paddingTop - paddingBottom + verticalGap) /
                                                   (cellH + verticalGap) +
                                               1e-9)));
        }
        return g;
    }

    /// The cell of item `index` in the list's content (page p starts at p x pageW).
    display::Rectangle cellOf(int index, double pageW, double pageH, double cellW,
                              double cellH) const {
        const Grid g = gridFor(pageW, pageH, cellW, cellH);
        const int page = index / g.perPage();
        const int within = index % g.perPage();
        const int col = within % g.columns;
        const int row = within / g.columns;
        const double gridW = g.columns * cellW + (g.columns - 1) * horizontalGap;
        const double gridH = g.rows * cellH + (g.rows - 1) * verticalGap;
        const double left = paddingLeft + (pageW - paddingLeft - paddingRight - gridW) / 2;
        const double top = paddingTop + (pageH - paddingTop - paddingBottom - gridH) / 2;
        return {page * pageW + left + col * (cellW + horizontalGap),
                top + row * (cellH + verticalGap), cellW, cellH};
    }
};

}  // namespace controls

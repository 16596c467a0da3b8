#pragma once

// Places rectangles on the shelves of an atlas of fixed width: tallest first, left to
// right, a new shelf when a row is full.

#include <vector>

struct PackedRect {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

class ShelfPacker {
public:
    ShelfPacker(int atlasWidth, int gap) : atlasWidth_(atlasWidth), gap_(gap) {}

    /// Sets x and y of every rectangle; returns the height the atlas needs (a multiple of 4).
    /// A rectangle wider than the atlas throws std::invalid_argument.
    int pack(std::vector<PackedRect>& rects) const;

private:
    int atlasWidth_;
    int gap_;
};

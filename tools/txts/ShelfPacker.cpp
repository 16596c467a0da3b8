#include "ShelfPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

int ShelfPacker::pack(std::vector<PackedRect>& rects) const {
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rects[a].height > rects[b].height;
    });
    // A margin of one gap around the sheet as well as between pictures: a picture drawn scaled
    // never samples the atlas edge.
    int x = gap_;
    int shelfY = gap_;
    int shelfHeight = 0;
    for (std::size_t i : order) {
        PackedRect& r = rects[i];
        if (r.width + 2 * gap_ > atlasWidth_)
            throw std::invalid_argument("image wider than the atlas");
        if (x > gap_ && x + r.width + gap_ > atlasWidth_) {
            shelfY += shelfHeight + gap_;
            x = gap_;
            shelfHeight = 0;
        }
        r.x = x;
        r.y = shelfY;
        x += r.width + gap_;
        shelfHeight = std::max(shelfHeight, r.height);
    }
    const int height = shelfY + shelfHeight + gap_;
    return (height + 3) / 4 * 4;
}

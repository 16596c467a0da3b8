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
    int x = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    for (std::size_t i : order) {
        PackedRect& r = rects[i];
        if (r.width > atlasWidth_) throw std::invalid_argument("image wider than the atlas");
        if (x > 0 && x + r.width > atlasWidth_) {
            shelfY += shelfHeight + gap_;
            x = 0;
            shelfHeight = 0;
        }
        r.x = x;
        r.y = shelfY;
        x += r.width + gap_;
        shelfHeight = std::max(shelfHeight, r.height);
    }
    const int height = shelfY + shelfHeight;
    return (height + 3) / 4 * 4;
}

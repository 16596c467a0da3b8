/*
 * Arranges pictures on shelves, draws them into one atlas and describes their places in XML.
 * Pictures are collected first; names and fit are checked only when the atlas is rendered.
 * Rendering tries several widths, keeps the best layout and draws from it, with places matched to
 * entries by index. Writing builds on rendering and sorts the places by name only after the
 * drawing is done.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>

void AtlasPacker::add(std::string name, Canvas picture) {
    entries_.push_back({std::move(name), std::move(picture)});
}

void AtlasPacker::checkNames() const {
    std::set<std::string> seen;
    for (const Entry& e : entries_)
        if (!seen.insert(e.name).second) throw std::runtime_error("picture named twice: " + e.name);
}

// Shelves of pictures sorted by height: simple, and close to optimal for pictures of a few
// recurring sizes such as tile faces and icons.
AtlasPacker::Layout AtlasPacker::shelfLayout(int width) const {
    // Each side gets 2 px, so a 10 x 10 picture takes a 14 x 14 cell.
    constexpr int border = kExtrude + kGap;
    std::vector<size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not entries, so places can stay in add order. Being stable, it keeps pictures
    // of equal height in add order and the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return entries_[a].picture.heightPx() > entries_[b].picture.heightPx();
    });
    Layout layout;
    layout.width = width;
    layout.places.resize(entries_.size());
    int x = 0, y = 0, shelfHeight = 0;
    for (size_t i : order) {
        const Canvas& p = entries_[i].picture;
        const int cellW = p.widthPx() + 2 * border, cellH = p.heightPx() + 2 * border;
        // Width 0 marks a layout that cannot work; bestLayout() skips it.
        if (cellW > width) return {};
        // Heights only fall from here on, so the first picture of a shelf sets its height.
        if (x + cellW > width) {
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        // The place is that of the picture itself, without its border: the first one lies at (2,
        // 2).
        layout.places[i] = {entries_[i].name, x + border, y + border, p.widthPx(), p.heightPx()};
        x += cellW;
        shelfHeight = std::max(shelfHeight, cellH);
    }
    // Rounds up to a multiple of 4: 13 becomes 16, and 16 stays 16.
    layout.height = (y + shelfHeight + 3) / 4 * 4;
    return layout;
}

AtlasPacker::Layout AtlasPacker::bestLayout() const {
    Layout best;
    long bestArea = 0;
    for (int width = 64; width <= kMaxSide; width *= 2) {
        Layout candidate = shelfLayout(width);
        if (candidate.width == 0 || candidate.height > kMaxSide) continue;
        // The smallest square side first, then the smallest area.
        const long side = std::max(candidate.width, candidate.height);
        // An area is at most 2048 * 2048, below the weight 8192 * 8192, so it decides only between
        // equal sides: 128 x 128 beats 64 x 256 by its side.
        const long area = side * 8192L * 8192L + long(candidate.width) * candidate.height;
        // The strict comparison leaves a tie with the narrower layout, which was tried first.
        if (best.width == 0 || area < bestArea) {
            best = std::move(candidate);
            bestArea = area;
        }
    }
    if (best.width == 0) throw std::runtime_error("pictures do not fit in one atlas");
    return best;
}

void AtlasPacker::drawExtruded(Canvas& atlas, const Canvas& picture, int x, int y) const {
    atlas.blit(picture, x, y);
    const int w = picture.widthPx(), h = picture.heightPx();
    for (int i = 0; i < w; ++i) {
        atlas.setPixel(x + i, y - 1, picture.pixel(i, 0));
        atlas.setPixel(x + i, y + h, picture.pixel(i, h - 1));
    }
    // Running from -1 to h with a clamped row also fills the corners: (x - 1, y - 1) gets pixel
    // (0, 0).
    for (int j = -1; j <= h; ++j) {
        const int sj = std::clamp(j, 0, h - 1);
        atlas.setPixel(x - 1, y + j, picture.pixel(0, sj));
        atlas.setPixel(x + w, y + j, picture.pixel(w - 1, sj));
    }
}

Canvas AtlasPacker::render(std::vector<Placed>& places) const {
    checkNames();
    Layout layout = bestLayout();
    // With no pictures the layout height is 0; the atlas is still 4 px high.
    Canvas atlas(layout.width, std::max(layout.height, 4));
    for (size_t i = 0; i < entries_.size(); ++i)
        drawExtruded(atlas, entries_[i].picture, layout.places[i].x, layout.places[i].y);
    places = layout.places;
    return atlas;
}

std::vector<AtlasPacker::Placed> AtlasPacker::write(const std::filesystem::path& dir,
                                                    const std::string& atlasName) {
    std::vector<Placed> sorted;
    render(sorted).writePng(dir / (atlasName + ".png"));
    std::sort(sorted.begin(), sorted.end(),
              [](const Placed& a, const Placed& b) { return a.name < b.name; });
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = (atlasName + ".png").c_str();
    for (const Placed& p : sorted) {
        pugi::xml_node sub = root.append_child("SubTexture");
        sub.append_attribute("name") = p.name.c_str();
        sub.append_attribute("x") = p.x;
        sub.append_attribute("y") = p.y;
        sub.append_attribute("width") = p.width;
        sub.append_attribute("height") = p.height;
    }
    const std::filesystem::path xml = dir / (atlasName + ".xml");
    // The descriptor gets its final name only once fully saved, so a failed save leaves an earlier
    // one in place.
    const std::filesystem::path temp = xml.string() + ".tmp";
    if (!doc.save_file(temp.c_str(), "  "))
        throw std::runtime_error("cannot write " + xml.string());
    std::filesystem::rename(temp, xml);
    return sorted;
}

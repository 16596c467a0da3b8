#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

/// Packs named pictures into one texture atlas: a PNG and its "TextureAtlas" XML descriptor
/// (sub-texture places in pixels). Each picture gets a 1 px copy of its own edge around it and
/// 1 px of clear gap, so that scaled drawing never samples a neighbour.
class AtlasPacker {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr int kExtrude = 1;
    static constexpr int kGap = 1;

    struct Placed {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
    };

    void add(std::string name, Canvas picture);
    size_t size() const { return entries_.size(); }

    /// Writes <dir>/<atlasName>.png and <dir>/<atlasName>.xml; throws when the pictures do not
    /// fit in kMaxSide x kMaxSide or two share a name.
    std::vector<Placed> write(const std::filesystem::path& dir, const std::string& atlasName);
    /// Packs into one picture without a descriptor (bitmap-font pages); places in add order.
    Canvas render(std::vector<Placed>& places) const;

private:
    struct Entry {
        std::string name;
        Canvas picture;
    };
    struct Layout {
        int width = 0, height = 0;
        std::vector<Placed> places;  // in the order of entries_
    };

    Layout shelfLayout(int width) const;
    Layout bestLayout() const;
    void drawExtruded(Canvas& atlas, const Canvas& picture, int x, int y) const;
    void checkNames() const;

    std::vector<Entry> entries_;
};

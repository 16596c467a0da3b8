#pragma once

// Packs the text images of one language into one atlas picture and writes it as a PNG with
// its "TextureAtlas" XML descriptor (sub-texture rectangles in pixels).

#include <filesystem>
#include <string>
#include <vector>

#include "ShelfPacker.h"
#include "TextImageRenderer.h"

class TextAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kGap = 2;

    void add(std::string name, SurfacePtr image);
    /// Places the images and draws them onto one picture.
    SurfacePtr compose();
    /// Writes <dir>/<baseName>.png and <dir>/<baseName>.xml; compose() must come first.
    void write(const std::filesystem::path& dir, const std::string& baseName) const;

private:
    struct Image {
        std::string name;
        SurfacePtr surface;
        PackedRect rect;
    };
    static std::string xmlEscaped(const std::string& text);

    std::vector<Image> images_;
    SurfacePtr atlas_;
};

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

/// Renders the SVG sources of assets/art: a file's width and height are logical units, and its
/// picture is drawn at Canvas::kPixelsPerUnit pixels per unit.
class SvgArt {
public:
    static Canvas render(const std::filesystem::path& file);
    /// The .svg files of a folder, sorted by name; the picture name is the file's stem.
    static std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir);
};

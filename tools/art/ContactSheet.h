#pragma once

#include <filesystem>

/// Renders every picture of the built asset folders onto labelled sheets, one PNG per folder
/// (atlas sub-textures, loose pictures and bitmap-font samples), for looking at the art.
class ContactSheet {
public:
    static void render(const std::filesystem::path& assetDir, const std::filesystem::path& outDir);
};

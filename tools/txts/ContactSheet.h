#pragma once

// A sheet to look at: the text atlases of several languages side by side on the game's
// jade background, each under its language code.

#include <filesystem>
#include <string>
#include <vector>

#include "TextImageRenderer.h"

class ContactSheet {
public:
    void add(const std::string& language, SurfacePtr atlas);
    void write(const std::filesystem::path& png) const;

private:
    static constexpr int kColumns = 3;
    static constexpr int kMargin = 24;
    static constexpr int kHeader = 40;
    struct Entry {
        std::string language;
        SurfacePtr atlas;
    };
    static void drawBackground(cairo_t* cr, int width, int height);
    static void drawHeader(cairo_t* cr, const std::string& text, double x, double y);

    std::vector<Entry> entries_;
};

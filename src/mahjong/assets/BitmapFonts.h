#pragma once

/// The two bitmap fonts the screens use for numbers, registered with the text fields.
class BitmapFonts {
public:
    static constexpr const char* DEFAULT_FONT = "defaultFont";
    static constexpr const char* STAR_NUMBERS_FONT = "starNumbersFont";

    /// Registers both fonts from their descriptors in the package and their textures in the
    /// asset registry, and logs "fonts initialized". Needs the first asset queue loaded.
    static void initialize();
};

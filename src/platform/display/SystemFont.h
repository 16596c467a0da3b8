#pragma once

#include <string>

#include "platform/runtime/SdlHandles.h"

namespace display {

/// Fonts of the system, drawn at run time with SDL2_ttf (the popups' "Helvetica" and the
/// other names the screens ask for). A name maps to a font file; names that were never
/// registered use the default file, so text always shows. Opened fonts are kept per size.
class SystemFont {
public:
    /// Where a font name's file lies.
    static void registerFont(const std::string& name, const std::string& path);
    /// The file for names with no file of their own (a setting; DejaVu Sans by default).
    static void setDefaultPath(const std::string& path);
    static std::string pathFor(const std::string& name);

    /// White text on transparent pixels, wrapped at `wrapPx` (0: no wrapping) with its lines
    /// aligned ("left", "center", "right"); null when the font cannot be opened or the text
    /// is empty.
    static runtime::UniqueSurface render(const std::string& name, int sizePx, bool bold,
                                         const std::string& text, int wrapPx,
                                         const std::string& hAlign);
};

}  // namespace display

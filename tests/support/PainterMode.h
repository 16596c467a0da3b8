#pragma once

#include "platform/display/Painter.h"

namespace testsupport {

/// How a painter draws, set apart from its renderer: the painter itself picks copies on a
/// software renderer and geometry batches on any other, and cases and benchmarks run both
/// ways on the one renderer they have.
struct PainterMode {
    /// Whether axis-aligned quads are drawn as copies rather than batched as geometry.
    static void setPrefersCopies(display::Painter& painter, bool copies) {
        painter.software_ = copies;
    }
};

}  // namespace testsupport

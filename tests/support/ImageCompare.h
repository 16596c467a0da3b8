/*
 * Loads the reference, brings it to a fixed byte order and walks it beside the canvas, collecting
 * the outcome as text that a test can print. A second helper finds the folder the references live
 * in.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/display/OffscreenCanvas.h"

namespace testsupport {

/// Compares a canvas with a reference PNG kept beside the tests, allowing `tolerance` per
/// channel (software renderers round edges differently). With MAHJONG_UPDATE_REFERENCES set
/// the canvas becomes the new reference instead. Returns an empty text on success.
inline std::string compareWithReference(const display::OffscreenCanvas& canvas,
                                        const std::filesystem::path& reference, int tolerance = 8,
                                        int allowedBadPixels = 0) {
    // Only the variable's presence counts, so even a value of 0 rewrites the reference and skips
    // the comparison.
    if (std::getenv("MAHJONG_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(reference.parent_path());
        return canvas.savePng(reference.string()) ? "" : "cannot write " + reference.string();
    }
    SDL_Surface* loaded = IMG_Load(reference.string().c_str());
    if (!loaded) return "cannot read " + reference.string();
    // RGBA32 means the bytes R, G, B, A in memory on any platform, which lets the loop index
    // channels directly.
    SDL_Surface* ref = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!ref) return "cannot convert the reference";
    std::string result;
    // Checked first so that the loop never asks the canvas for a pixel outside it.
    if (ref->w != canvas.width() || ref->h != canvas.height()) {
        result = "size differs";
    } else {
        int bad = 0;
        std::string first;
        for (int y = 0; y < ref->h; ++y) {
            for (int x = 0; x < ref->w; ++x) {
                // Rows are stepped by pitch, since a surface may pad them beyond width x 4 bytes.
                const auto* p = static_cast<const Uint8*>(ref->pixels) + y * ref->pitch + x * 4;
                const std::uint32_t got = canvas.pixel(x, y);
                for (int c = 0; c < 4; ++c) {
                    const int g = (got >> (24 - 8 * c)) & 0xFF;
                    // With a tolerance of 8, a difference of 8 passes and 9 marks the pixel bad;
                    // the break then counts it once, however many channels differ.
                    if (std::abs(g - p[c]) > tolerance) {
                        if (bad == 0) first = std::to_string(x) + "," + std::to_string(y);
                        ++bad;
                        break;
                    }
                }
            }
        }
        if (bad > allowedBadPixels) {
            result = std::to_string(bad) + " pixels differ, the first at " + first;
        }
    }
    SDL_FreeSurface(ref);
    return result;
}

// Climbs from this header's compile-time path to the tests folder, so the sources must still be
// there when the tests run.
inline std::filesystem::path referenceDir() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "platform" / "display" /
           "reference";
}

}  // namespace testsupport

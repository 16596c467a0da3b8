/*
 * Loads an SVG file with librsvg and draws it onto a new canvas of the file's own size, and lists
 * the SVG files of a folder. Any failure to load, measure or draw becomes a runtime_error that
 * starts with the file's path.
 */
#include "SvgArt.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

Canvas SvgArt::render(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(file.string() + ": " + message);
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        g_object_unref(handle);
        throw std::runtime_error(file.string() + ": needs a width and a height");
    }
    Canvas canvas = Canvas::ofUnits(width, height);
    RsvgRectangle viewport{0, 0, width, height};
    const bool ok = rsvg_handle_render_document(handle, canvas.cr(), &viewport, &error);
    // Released before the result is checked, so success and failure both drop the handle exactly
    // once.
    g_object_unref(handle);
    if (!ok) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(file.string() + ": " + message);
    }
    return canvas;
}

std::vector<std::filesystem::path> SvgArt::filesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    // A path that is missing or not a folder gives an empty list, not an error.
    if (!std::filesystem::is_directory(dir)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    // directory_iterator promises no order, so sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

/*
 * Wraps a cairo image surface and its context so that painters draw in logical units while
 * copying, PNG loading and pixel access count whole pixels. The public constructor passes a new
 * surface to the private one, which takes ownership and scales the lasting context. Work in pixels
 * opens a short-lived, unscaled context on the same surface.
 */
#include "Canvas.h"

#include <cmath>
#include <stdexcept>
#include <utility>

Canvas::Canvas(int widthPx, int heightPx)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx)) {}

// Cairo reports a failed creation through the status of a non-null surface. The destructor does
// not run when this constructor throws, so the surface is destroyed here first.
Canvas::Canvas(cairo_surface_t* surface) : surface_(surface) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot create a picture surface");
    }
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, kPixelsPerUnit, kPixelsPerUnit);
}

Canvas Canvas::ofUnits(double width, double height) {
    return Canvas(int(std::lround(width * kPixelsPerUnit)),
                  int(std::lround(height * kPixelsPerUnit)));
}

Canvas Canvas::loadPng(const std::filesystem::path& file) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        throw std::runtime_error("cannot read " + file.string());
    }
    // Redrawing into an ARGB32 canvas gives one layout whatever format cairo chose for the file;
    // pixel() relies on four bytes a pixel.
    Canvas canvas(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    cairo_t* cr = cairo_create(canvas.surface_);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return canvas;
}

// The source keeps its size but loses its surface, so it is then fit only for destruction or
// assignment.
Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)),
      width_(other.width_),
      height_(other.height_) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        release();
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

Canvas::~Canvas() {
    release();
}

void Canvas::release() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

void Canvas::blit(const Canvas& source, int xPx, int yPx) {
    cairo_surface_flush(source.surface_);
    cairo_t* cr = cairo_create(surface_);
    // SOURCE overwrites the target, clear pixels included. The rectangle confines this to the
    // source's area; a plain paint would also clear everything around it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface_, xPx, yPx);
    cairo_rectangle(cr, xPx, yPx, source.width_, source.height_);
    cairo_fill(cr);
    cairo_destroy(cr);
}

// There is no range check. With a stride of 88, pixel (3, 2) is at byte 2 * 88 + 3 * 4 = 188.
uint32_t Canvas::pixel(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

void Canvas::setPixel(int x, int y, uint32_t argb) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = argb;
    // Tells cairo that the memory changed behind its back; the flush above finishes pending
    // drawing first.
    cairo_surface_mark_dirty(surface_);
}

bool Canvas::hasInk() const {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (pixel(x, y) >> 24) return true;
    return false;
}

void Canvas::writePng(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_);
    std::filesystem::create_directories(file.parent_path());
    // Writing beside the target and renaming means a failed write leaves an existing picture
    // untouched.
    const std::filesystem::path temp = file.string() + ".tmp";
    if (cairo_surface_write_to_png(surface_, temp.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(temp, file);
}

#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

/// An ARGB picture drawn in logical units: a unit is kPixelsPerUnit pixels in each direction.
/// Owns its cairo surface and context; movable, not copyable.
class Canvas {
public:
    static constexpr int kPixelsPerUnit = 2;

    /// A picture of width x height pixels, fully transparent.
    Canvas(int widthPx, int heightPx);
    /// A picture sized in logical units.
    static Canvas ofUnits(double width, double height);
    static Canvas loadPng(const std::filesystem::path& file);

    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    int widthPx() const { return width_; }
    int heightPx() const { return height_; }
    double widthUnits() const { return double(width_) / kPixelsPerUnit; }
    double heightUnits() const { return double(height_) / kPixelsPerUnit; }

    /// The drawing context, scaled to logical units.
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    /// Copies `source` with its top-left pixel at (xPx, yPx).
    void blit(const Canvas& source, int xPx, int yPx);
    /// Pixel access for the packer's edge extrusion (premultiplied ARGB).
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);
    /// Whether any pixel is not fully transparent.
    bool hasInk() const;

    void writePng(const std::filesystem::path& file) const;

private:
    explicit Canvas(cairo_surface_t* surface);
    void release();

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

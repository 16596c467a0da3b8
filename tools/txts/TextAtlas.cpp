/*
 * Collects finished pictures, paints them onto one ARGB sheet, and saves that sheet as a PNG with
 * an XML list of where each picture lies. Composing stores both the positions and the sheet in the
 * object, and writing reads them back, so a picture added after composing needs another compose
 * before it is written.
 */
#include "TextAtlas.h"

#include <fstream>
#include <stdexcept>

void TextAtlas::add(std::string name, SurfacePtr image) {
    // The position stays at 0, 0 until compose() copies the packed rectangle back.
    PackedRect rect;
    rect.width = cairo_image_surface_get_width(image.get());
    rect.height = cairo_image_surface_get_height(image.get());
    images_.push_back({std::move(name), std::move(image), rect});
}

SurfacePtr TextAtlas::compose() {
    // The packer sorts a list of indices, not this vector, so rects[i] still belongs to images_[i]
    // afterwards.
    std::vector<PackedRect> rects;
    for (const Image& image : images_) rects.push_back(image.rect);
    const int height = ShelfPacker(kWidth, kGap).pack(rects);
    atlas_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, height));
    cairo_t* cr = cairo_create(atlas_.get());
    for (std::size_t i = 0; i < images_.size(); ++i) {
        images_[i].rect = rects[i];
        cairo_set_source_surface(cr, images_[i].surface.get(), rects[i].x, rects[i].y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(atlas_.get());
    // The extra reference gives the caller an owner of its own; atlas_ keeps the sheet alive for
    // write() even if the result is dropped at once.
    return SurfacePtr(cairo_surface_reference(atlas_.get()));
}

std::string TextAtlas::xmlEscaped(const std::string& text) {
    std::string out;
    // Each input character is looked at once, so the ampersand of an inserted entity is not
    // escaped again.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void TextAtlas::write(const std::filesystem::path& dir, const std::string& baseName) const {
    if (!atlas_) throw std::logic_error("compose() must come before write()");
    std::filesystem::create_directories(dir);
    const std::string png = baseName + ".png";
    const std::filesystem::path pngPath = dir / png;
    const std::filesystem::path xmlPath = dir / (baseName + ".xml");
    if (cairo_surface_write_to_png(atlas_.get(), pngPath.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + pngPath.string());
    std::ofstream xml(xmlPath, std::ios::binary);
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml << "<TextureAtlas imagePath=\"" << xmlEscaped(png) << "\">\n";
    for (const Image& image : images_) {
        xml << "  <SubTexture name=\"" << xmlEscaped(image.name) << "\" x=\"" << image.rect.x
            << "\" y=\"" << image.rect.y << "\" width=\"" << image.rect.width << "\" height=\""
            << image.rect.height << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    // Stream errors stick, so this one check covers a failed open as well as failed writes noted
    // so far.
    if (!xml) throw std::runtime_error("cannot write " + xmlPath.string());
}

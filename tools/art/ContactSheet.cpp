/*
 * Turns each subfolder of an asset folder into a labelled overview sheet. For each folder,
 * collect() gathers items from atlas descriptors, font descriptors and then the remaining PNG
 * files, and writeSheet() lays them out in rows and saves them. An atlas that holds the needed
 * tile pictures also yields sample boards, which render() saves as separate files too. Drawing
 * here goes through contexts opened directly on the surfaces, so coordinates are pixels rather
 * than logical units.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Paint.h"

namespace fs = std::filesystem;

namespace {

// The label is more than text: one that begins with "board" marks a preview, which writeSheet()
// gives a larger size limit and render() also saves by itself.
struct Item {
    std::string label;
    Canvas picture;
};

// Cuts a rectangle out by drawing the atlas shifted so that (x, y) lands on the origin; the edges
// of the new canvas do the clipping. Missing size attributes read as 0, and the minimum of 1 still
// gives a valid surface.
Canvas crop(const Canvas& atlas, int x, int y, int w, int h) {
    Canvas out(std::max(w, 1), std::max(h, 1));
    cairo_t* cr = cairo_create(out.surface());
    cairo_set_source_surface(cr, atlas.surface(), -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

// A small board laid out the way the game view places tiles: neighbours overlap by 8 units
// and each layer stands 6 units left of and above the one below, depth pictures under faces.
Canvas boardPreview(const std::map<std::string, Canvas>& pictures, double scale) {
    // Both at() calls throw if the name is absent, so the caller checks for Tiles_01 and
    // Tiles_Depth first.
    const Canvas& face = pictures.at("Tiles_01");
    const double tw = face.widthPx() / 2.0, th = face.heightPx() / 2.0;
    const int cols = 8, rows = 4;
    // The 24 units are the 16-unit margin plus the 8 units by which the last tile extends past its
    // step. A face of 100 x 120 pixels is 50 x 60 units, so at scale 1 the board is (8 * 42 + 24)
    // * 2 = 720 by (4 * 52 + 24) * 2 = 464 pixels.
    Canvas out(int((cols * (tw - 8) + 24) * 2 * scale), int((rows * (th - 8) + 24) * 2 * scale));
    cairo_t* cr = cairo_create(out.surface());
    cairo_scale(cr, 2 * scale, 2 * scale);
    cairo_set_source_rgb(cr, 0.07, 0.30, 0.27);
    cairo_paint(cr);
    // Layer 1 still starts at row 0 but is shifted up by 6 units, so without this margin its top
    // edge would be cut off.
    cairo_translate(cr, 16, 16);
    int n = 0;
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer loses a column on both sides, but a row on both sides only at every second
        // layer: 8 x 4, then 6 x 4, then 4 x 2 tiles.
        const int c0 = layer, c1 = cols - layer, r0 = layer / 2, r1 = rows - layer / 2;
        auto place = [&](const Canvas& p, int col, int row) {
            cairo_save(cr);
            cairo_translate(cr, col * (tw - 8) - 6 * layer, row * (th - 8) - 6 * layer);
            // The pictures hold two pixels per unit, so half scale brings them back to units.
            cairo_scale(cr, 0.5, 0.5);
            cairo_set_source_surface(cr, p.surface(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        };
        // All depth pictures of a layer go down before its faces; drawn tile by tile, a depth
        // picture could cover part of a neighbour's face.
        for (int row = r0; row < r1; ++row)
            for (int col = c0; col < c1; ++col) place(pictures.at("Tiles_Depth"), col, row);
        for (int row = r0; row < r1; ++row)
            for (int col = c0; col < c1; ++col) {
                char name[16];
                // Steps of 5 share no factor with 42, so all 42 numbers come up before one
                // repeats: 1, 6, 11 and so on to 41, then 4. The counter also advances past a
                // missing picture, which leaves just the depth showing.
                std::snprintf(name, sizeof name, "Tiles_%02d", 1 + (n++ * 5) % 42);
                if (pictures.count(name)) place(pictures.at(name), col, row);
            }
    }
    cairo_destroy(cr);
    return out;
}

void addAtlas(const pugi::xml_node& root, const fs::path& dir, std::vector<Item>& items) {
    const Canvas atlas = Canvas::loadPng(dir / root.attribute("imagePath").as_string());
    std::map<std::string, Canvas> pictures;
    for (pugi::xml_node sub : root.children("SubTexture"))
        pictures.emplace(sub.attribute("name").as_string(),
                         crop(atlas, sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                              sub.attribute("width").as_int(), sub.attribute("height").as_int()));
    // The previews must be made before the loop below moves the pictures out of the map.
    if (pictures.count("Tiles_Depth") && pictures.count("Tiles_01")) {
        items.push_back({"board at 2 px/unit", boardPreview(pictures, 1.0)});
        // A 144-tile board on a 480 x 320 phone: about 0.85 px per unit.
        items.push_back({"board on a 480x320 phone", boardPreview(pictures, 0.85 / 2)});
    }
    for (auto& [name, picture] : pictures) items.push_back({name, std::move(picture)});
}

// A bitmap font shown through its own glyph quads, the way the game draws it.
void addFont(const pugi::xml_node& root, const fs::path& dir, std::vector<Item>& items) {
    const std::string file = root.child("pages").child("page").attribute("file").as_string();
    const Canvas page = Canvas::loadPng(dir / file);
    // Indexed by character code, so the sample can skip characters that the font lacks.
    std::map<int, pugi::xml_node> glyphs;
    for (pugi::xml_node c : root.child("chars").children("char"))
        glyphs[c.attribute("id").as_int()] = c;
    const std::string sample = "0123456789 /x+-.:";
    const int lineHeight = root.child("common").attribute("lineHeight").as_int();
    int width = 0;
    for (char ch : sample)
        if (glyphs.count(ch)) width += glyphs[ch].attribute("xadvance").as_int();
    Canvas out(std::max(width, 1), std::max(lineHeight, 1));
    cairo_t* cr = cairo_create(out.surface());
    int penX = 0;
    for (char ch : sample) {
        if (!glyphs.count(ch)) continue;
        const pugi::xml_node g = glyphs[ch];
        const int dx = penX + g.attribute("xoffset").as_int(), dy = g.attribute("yoffset").as_int();
        // Shifts the whole page so that the glyph's cell lands at the pen. With a cell at x = 40,
        // xoffset 2 and the pen at 30, dx is 32 and the page starts at -8. The rectangle then
        // keeps neighbouring glyphs out.
        cairo_set_source_surface(cr, page.surface(), dx - g.attribute("x").as_int(),
                                 dy - g.attribute("y").as_int());
        cairo_rectangle(cr, dx, dy, g.attribute("width").as_int(), g.attribute("height").as_int());
        cairo_fill(cr);
        penX += g.attribute("xadvance").as_int();
    }
    cairo_destroy(cr);
    items.push_back({fs::path(file).stem().string() + " (font)", std::move(out)});
}

// Descriptors are handled in a first pass over the files, because a picture can sort before the
// XML that claims it. Only then is it known which PNG files are loose. XML that does not parse or
// has another root is skipped, and its picture then appears as a loose one.
std::vector<Item> collect(const fs::path& dir) {
    std::vector<Item> items;
    std::set<std::string> usedPictures;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        if (f.extension() != ".xml") continue;
        pugi::xml_document doc;
        if (!doc.load_file(f.c_str())) continue;
        pugi::xml_node root = doc.document_element();
        if (std::string(root.name()) == "TextureAtlas") {
            usedPictures.insert(root.attribute("imagePath").as_string());
            addAtlas(root, dir, items);
        } else if (std::string(root.name()) == "font") {
            usedPictures.insert(root.child("pages").child("page").attribute("file").as_string());
            addFont(root, dir, items);
        }
    }
    for (const fs::path& f : files)
        if (f.extension() == ".png" && !usedPictures.count(f.filename().string()))
            items.push_back({f.stem().string(), Canvas::loadPng(f)});
    return items;
}

void drawBackdrop(cairo_t* cr, double w, double h) {
    // Checkerboard, so that clear pixels read as clear.
    for (int y = 0; y < h; y += 16)
        for (int x = 0; x < w; x += 16) {
            const double v = ((x + y) / 16) % 2 ? 0.30 : 0.36;
            cairo_set_source_rgb(cr, v, v, v + 0.02);
            cairo_rectangle(cr, x, y, 16, 16);
            cairo_fill(cr);
        }
}

void writeSheet(const std::string& title, std::vector<Item>& items, const fs::path& file) {
    // One picture wider than 600 pixels switches the whole sheet to large boxes, which fit two to
    // a row at full width.
    const bool large = std::any_of(items.begin(), items.end(),
                                   [](const Item& i) { return i.picture.widthPx() > 600; });
    const double boxW = large ? 760 : 260, boxH = large ? 360 : 220;
    const double sheetW = large ? 1560 : 1600, labelH = 22, pad = 10;
    struct Slot {
        double x, y, scale;
    };
    // Slots run parallel to the items. Placement comes first because the sheet's height is known
    // only after the last row.
    std::vector<Slot> slots;
    double x = pad, y = 40, rowH = 0;
    for (const Item& item : items) {
        const bool preview = item.label.rfind("board", 0) == 0;  // shown at its own size
        // The tighter limit wins and 1.0 prevents enlarging. On a large sheet a 1520 x 900 picture
        // gets min(0.5, 0.4) = 0.4 and is drawn 608 x 360.
        const double s = std::min({(preview ? 2000 : boxW) / item.picture.widthPx(),
                                   (preview ? 2000 : boxH) / item.picture.heightPx(), 1.0});
        // Narrow pictures still take 120 pixels, which leaves room for the label. The label's
        // centre below uses the same minimum and must change with it.
        const double w = std::max(item.picture.widthPx() * s, 120.0);
        const double h = item.picture.heightPx() * s + labelH;
        if (x + w > sheetW - pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        slots.push_back({x, y, s});
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    const double sheetH = y + rowH + pad;
    Canvas sheet{int(sheetW), int(sheetH)};
    cairo_t* cr = cairo_create(sheet.surface());
    drawBackdrop(cr, sheetW, sheetH);
    Paint::TextStyle titleStyle;
    titleStyle.size = 20;
    Paint::centredText(cr, title, sheetW / 2, 20, titleStyle);
    Paint::TextStyle labelStyle;
    labelStyle.size = 11;
    labelStyle.weight = "Regular";
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const Slot& s = slots[i];
        cairo_save(cr);
        cairo_translate(cr, s.x, s.y);
        cairo_scale(cr, s.scale, s.scale);
        cairo_set_source_surface(cr, item.picture.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        const std::string label = item.label + "  " + std::to_string(item.picture.widthPx()) + "x" +
                                  std::to_string(item.picture.heightPx());
        const double labelX = s.x + std::max(item.picture.widthPx() * s.scale, 120.0) / 2;
        Paint::centredText(cr, label, labelX, s.y + item.picture.heightPx() * s.scale + 11,
                           labelStyle);
    }
    cairo_destroy(cr);
    sheet.writePng(file);
    std::cout << "contact sheet " << file.string() << " (" << items.size() << " pictures)\n";
}

}  // namespace

// Visits folders at any depth below assetDir, but not files lying directly in assetDir. Sorting
// makes the order independent of the file system, and slashes become dashes so that nested folders
// give flat file names: "a/b" becomes "a-b.png", with previews "a-b-board1.png" and so on.
void ContactSheet::render(const fs::path& assetDir, const fs::path& outDir) {
    std::vector<fs::path> dirs;
    for (const auto& e : fs::recursive_directory_iterator(assetDir))
        if (e.is_directory()) dirs.push_back(e.path());
    std::sort(dirs.begin(), dirs.end());
    for (const fs::path& dir : dirs) {
        std::vector<Item> items = collect(dir);
        if (items.empty()) continue;
        std::string name = fs::relative(dir, assetDir).string();
        std::replace(name.begin(), name.end(), '/', '-');
        int preview = 0;
        for (const Item& item : items)
            if (item.label.rfind("board", 0) == 0)
                item.picture.writePng(outDir /
                                      (name + "-board" + std::to_string(++preview) + ".png"));
        writeSheet(fs::relative(dir, assetDir).string(), items, outDir / (name + ".png"));
    }
}

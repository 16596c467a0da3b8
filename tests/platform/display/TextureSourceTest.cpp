/*
 * Checks when a picture file is read and what happens if that fails. Texture::fromFile takes the
 * size from the file's header, and the pixels are decoded at the first draw or the first request
 * for one; holdsPixels() tells whether that has happened. The tests write PNG files to temporary
 * storage, load them and render them through a canvas, a painter and an engine. A file that is no
 * picture yields no texture at once, while one whose pixels fail later draws nothing and is not
 * tried again.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"
#include "support/TestSupport.h"

namespace display {
namespace {

namespace fs = std::filesystem;

// The colour is 0xRRGGBBAA, so 0x00FF00FF is opaque green. A file already at the path is replaced,
// which the spoiled-file test depends on.
void writePng(const fs::path& path, int w, int h, unsigned rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF,
                             (rgba >> 8) & 0xFF, rgba & 0xFF));
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

std::vector<char> bytesOf(const fs::path& path) {
    // Binary mode keeps the bytes as they are; text mode would translate line ends on some
    // platforms and damage the PNG.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<char>& bytes) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight after.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(TextureSourceTest, APictureFileIsDecodedOnItsFirstDrawAndNotBefore) {
    testsupport::TempStorage storage;
    const fs::path shown = storage.dir() / "shown.png";
    const fs::path hidden = storage.dir() / "hidden.png";
    writePng(shown, 12, 8, 0x00FF00FF);
    writePng(hidden, 6, 4, 0xFF0000FF);
    auto shownTexture = Texture::fromFile(shown.string());
    auto hiddenTexture = Texture::fromFile(hidden.string());
    ASSERT_TRUE(shownTexture && hiddenTexture);
    // The size comes from the header, so layout works before any pixel is read.
    EXPECT_FALSE(shownTexture->source()->holdsPixels());
    EXPECT_EQ(shownTexture->source()->widthPx(), 12);
    EXPECT_EQ(shownTexture->source()->heightPx(), 8);
    EXPECT_DOUBLE_EQ(shownTexture->width(), 6);
    EXPECT_DOUBLE_EQ(shownTexture->height(), 4);

    OffscreenCanvas canvas(32, 32);
    Painter painter(canvas.renderer(), 2.0);
    DisplayEngine engine(16, 16);
    engine.stage()->setColor(0x000000);
    engine.stage()->addChild(std::make_shared<Image>(shownTexture));
    auto notShown = std::make_shared<Image>(hiddenTexture);
    notShown->setVisible(false);
    engine.stage()->addChild(notShown);
    // Building the image and putting it on the stage needs the size alone, so nothing has been
    // decoded yet.
    EXPECT_FALSE(shownTexture->source()->holdsPixels());

    engine.render(painter);
    // Drawn on this very frame; the software renderer keeps the pixels it draws from.
    EXPECT_EQ(canvas.pixel(5, 3) >> 8, 0x00FF00u);
    // Texture and canvas both have 2 pixels per unit, so the picture covers columns 0 to 11 and 13
    // is background.
    EXPECT_EQ(canvas.pixel(13, 3) >> 8, 0x000000u);
    EXPECT_TRUE(shownTexture->source()->holdsPixels());
    // An invisible object is not drawn, so its file stays unread.
    EXPECT_FALSE(hiddenTexture->source()->holdsPixels());
    // Asking for a pixel decodes as a draw does.
    EXPECT_EQ(hiddenTexture->source()->pixel(1, 1), 0xFF0000FFu);
}

TEST(TextureSourceTest, AFileThatIsNoPictureGivesNoTexture) {
    testsupport::TempStorage storage;
    const fs::path text = storage.dir() / "text.png";
    std::ofstream(text) << "not a picture at all";
    // The name ends in .png, so the refusal has to come from the content.
    EXPECT_EQ(Texture::fromFile(text.string()), nullptr);
    EXPECT_EQ(Texture::fromFile((storage.dir() / "missing.png").string()), nullptr);
}

TEST(TextureSourceTest, PixelsThatCannotBeMadeDrawNothingAndAreNotReadAgain) {
    struct Case {
        const char* name;
        // Turns the file whose header was read into what the first draw finds.
        void (*spoil)(const fs::path&);
    };
    const Case cases[] = {
        {"cut short after its header",
         [](const fs::path& p) {
             auto bytes = bytesOf(p);
             // A PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the size
             // readable and lose the picture data.
             bytes.resize(40);
             writeBytes(p, bytes);
         }},
        // Regions cut by the header's size would not fit these pixels.
        {"of another size than its header said",
         [](const fs::path& p) { writePng(p, 10, 10, 0x00FF00FF); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempStorage storage;
        const fs::path file = storage.dir() / "picture.png";
        writePng(file, 12, 8, 0x00FF00FF);
        auto texture = Texture::fromFile(file.string());
        ASSERT_TRUE(texture);
        // Has to come after fromFile() and before the first render: spoiled any earlier, the 10 x
        // 10 file would just be a valid picture of that size.
        c.spoil(file);

        OffscreenCanvas canvas(32, 32);
        Painter painter(canvas.renderer(), 2.0);
        DisplayEngine engine(16, 16);
        engine.stage()->setColor(0x000000);
        engine.stage()->addChild(std::make_shared<Image>(texture));
        engine.render(painter);
        // The black of the stage shows instead of the picture's green.
        EXPECT_EQ(canvas.pixel(5, 3) >> 8, 0x000000u);
        EXPECT_FALSE(texture->source()->holdsPixels());

        // A good file in its place later is not read: a broken picture costs one read, not
        // one a frame.
        writePng(file, 12, 8, 0x00FF00FF);
        // The file is good again, so a null surface means the earlier failure was remembered.
        EXPECT_EQ(texture->source()->surface(), nullptr);
    }
}

}  // namespace
}  // namespace display

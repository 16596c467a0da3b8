/*
 * Checks that ImageDecoder recognises a picture by its bytes, reads its size from the header, and
 * decodes only PNG and JPEG within a side limit. Helpers build the inputs in memory: SDL's writers
 * make whole pictures, and hand-made byte strings claim sizes that no data backs. readHeader and
 * decode answer at once with an optional, while decodeLater hands its result to a callback on the
 * shared timeline's runtime clock, which the last test therefore resets before and after.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "mobile/crosspromotion/PromotionFixture.h"
#include "platform/runtime/ImageDecoder.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace {

using runtime::ImageDecoder;
using runtime::PictureFormat;

// The span only points into the string, which must live as long as the span is used.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

/// A surface of one colour written by one of SDL's writers.
template <class Save>
std::string saved(int w, int h, Save save) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF336699);
    // Room for uncompressed pixels plus 4096 bytes for headers: 33 x 17 gives 2244 + 4096 = 6340.
    // The stream writes into this fixed memory and cannot grow it.
    std::string bytes(static_cast<std::size_t>(w) * h * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    save(s, rw);
    // The stream's position is the number of bytes written. It has to be read before the stream is
    // closed.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

// The 0 tells the writer to leave the stream open, since `saved` still asks for its position and
// closes it itself.
std::string jpeg(int w, int h) {
    return saved(w, h, [](SDL_Surface* s, SDL_RWops* rw) { IMG_SaveJPG_RW(s, rw, 0, 80); });
}
std::string bmp(int w, int h) {
    return saved(w, h, [](SDL_Surface* s, SDL_RWops* rw) { SDL_SaveBMP_RW(s, rw, 0); });
}

/// The smallest GIF: one black pixel; its frame may claim another size than the screen.
std::string gif(std::uint16_t frameWidth = 1, std::uint16_t frameHeight = 1) {
    // The length is given because the bytes contain zeros; without it the string would end at the
    // first one.
    std::string b("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
    b += std::string("\x21\xf9\x04\x00\x00\x00\x00\x00", 8);  // an extension before the frame
    b += std::string("\x2c\x00\x00\x00\x00", 5);
    // GIF stores sizes low byte first: 5000 is 0x1388 and is written as 88 13.
    b += static_cast<char>(frameWidth & 0xFF);
    b += static_cast<char>(frameWidth >> 8);
    b += static_cast<char>(frameHeight & 0xFF);
    b += static_cast<char>(frameHeight >> 8);
    b += std::string("\x00\x02\x02\x44\x01\x00\x3b", 7);
    return b;
}

/// A PNG signature and image header that claim a size, and nothing after them.
std::string pngHeaderOnly(std::uint32_t w, std::uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
    // PNG stores sizes high byte first in four bytes: 20000 is 0x4E20 and is written as 00 00 4E
    // 20.
    for (std::uint32_t v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    }
    return b + std::string("\x08\x06\x00\x00\x00\x00\x00\x00\x00", 9);
}

const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";

// The header is enough: a PNG without data still reports 20000 x 20000. For a GIF the frame counts
// as well as the screen, so a 5000 x 2 frame on a 1 x 1 screen reports 5000 x 2. The PNG cut to 20
// bytes ends after its width (16 + 4) and gives no result, just like an unknown format.
TEST(ImageDecoderTest, TheFormatComesFromTheSignatureAndTheSizeFromTheHeader) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<PictureFormat> format;
        std::uint32_t width, height;
    } cases[] = {
        {"png", testsupport::solidPng(30, 20, 0xFF00FF00), PictureFormat::Png, 30, 20},
        {"png claiming 20000 x 20000", pngHeaderOnly(20000, 20000), PictureFormat::Png, 20000,
         20000},
        {"jpeg", jpeg(33, 17), PictureFormat::Jpeg, 33, 17},
        {"gif", gif(), PictureFormat::Gif, 1, 1},
        {"gif frame larger than its screen", gif(5000, 2), PictureFormat::Gif, 5000, 2},
        {"svg", kSvg, std::nullopt, 0, 0},
        {"bmp", bmp(4, 4), std::nullopt, 0, 0},
        {"png cut inside its header", pngHeaderOnly(10, 10).substr(0, 20), std::nullopt, 0, 0},
        {"jpeg without a frame header", std::string("\xff\xd8\xff\xd9", 4), std::nullopt, 0, 0},
        {"empty", "", std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        const auto header = ImageDecoder::readHeader(bytesOf(c.bytes));
        // Fatal, so that below this line c.format holds a value whenever the header does.
        ASSERT_EQ(header.has_value(), c.format.has_value()) << c.name;
        if (!header) continue;
        EXPECT_EQ(header->format, *c.format) << c.name;
        EXPECT_EQ(header->width, c.width) << c.name;
        EXPECT_EQ(header->height, c.height) << c.name;
    }
}

// The limit is inclusive and holds for both sides: at 64 a PNG 64 wide passes and one 65 wide does
// not, and the 3 x 65 JPEG fails by its height. A GIF is refused at any size, although readHeader
// recognises it.
TEST(ImageDecoderTest, OnlyPngAndJpegWithinTheLimitAreDecoded) {
    struct Case {
        const char* name;
        std::string bytes;
        int maxSide;
        bool decoded;
    } cases[] = {
        {"png", testsupport::solidPng(30, 20, 0xFF00FF00), 1024, true},
        {"jpeg", jpeg(33, 17), 1024, true},
        // The system's GIF decoder crashes on malformed frames (the fuzzer's find below): GIF
        // is refused whole.
        {"gif", gif(), 1024, false},
        {"gif that crashes the system's decoder",
         std::string("\x47\x49\x46\x38\x39\x61\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                     "\x21\xf9\x04\x00\x00\x00\x00\x00\x2c\x00\x00\x00\x00\xc5\x00\x02\x00\x00\x02"
                     "\x02\xf7\x01\x00\x3b",
                     43),
         1024, false},
        {"png at the limit", testsupport::solidPng(64, 3, 0xFF00FF00), 64, true},
        {"png over the limit", testsupport::solidPng(65, 3, 0xFF00FF00), 64, false},
        {"jpeg over the limit", jpeg(3, 65), 64, false},
        {"gif frame over the limit", gif(65, 1), 64, false},
        {"png claiming 20000 x 20000", pngHeaderOnly(20000, 20000), 4096, false},
        // Found by fuzzing: huge frames behind an empty one, and inside a broken first frame's
        // data; the decoder would have tried to allocate gigabytes.
        {"gif with a huge later frame",
         std::string(
             "\x47\x49\x46\x38\x39\x61\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff\x21\xf9"
             "\x04\x00\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x2c\x00\x00\x00"
             "\x00\x01\xf6\xf6\xf6\x00\x00\x60\xf0\x00\x03\xce\x57\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6"
             "\x25\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6\xf6"
             "\xf6\xf6\xf6\xf6\xf6\xf6\x00\x00\x02\x02\x44\x01\x00\x3b",
             98),
         1024, false},
        {"gif with a frame inside a broken one",
         std::string("\x47\x49\x46\x38\x39\x61\x01\x00\x01\x00\x00\x01\x90\x00\x00\x00\x00\x2c\x01"
                     "\x00\x00\x04\xd5\x00\x01\x00\x00\x2e\x02\x44\x00\x2c\x49\x47\x46\xe4\xff\xff"
                     "\xff\xff\x37\x00\x00\x40\x61\x00\x00\x3b",
                     48),
         1024, false},
        // SDL_image would render these; they are not pictures the services send.
        {"svg", kSvg, 1024, false},
        {"bmp", bmp(4, 4), 1024, false},
    };
    for (const auto& c : cases) {
        const auto bitmap = ImageDecoder::decode(bytesOf(c.bytes), c.maxSide);
        EXPECT_EQ(bitmap.has_value(), c.decoded) << c.name;
    }
    // The temporary PNG lives until the end of this statement, long enough for the span; the
    // bitmap is read afterwards.
    const auto png = ImageDecoder::decode(bytesOf(testsupport::solidPng(3, 2, 0x80FF0000)));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->height, 2);
    // The colour is not multiplied by the alpha: half-transparent red keeps 0xFF, where a
    // premultiplied pixel would have 0x80.
    EXPECT_EQ(png->argb.front(), 0x80FF0000u);
}

TEST(ImageDecoderTest, ALaterDecodeArrivesOnTheRuntimeClock) {
    testsupport::PlatformState::resetTimeline();
    // The outer optional tells whether the callback came, the inner one whether the picture was
    // decoded. A plain optional could not tell a refused picture from a missing call.
    std::optional<std::optional<runtime::BitmapData>> png, svg;
    ImageDecoder::decodeLater(testsupport::solidPng(8, 8, 0xFF0000FF), 1024,
                              [&](std::optional<runtime::BitmapData> b) { png = std::move(b); });
    ImageDecoder::decodeLater(kSvg, 1024,
                              [&](std::optional<runtime::BitmapData> b) { svg = std::move(b); });
    ImageDecoder::drain();
    EXPECT_FALSE(png || svg) << "nothing is handed over inside the call, nor off the clock";
    // An advance by 0 is enough to deliver finished results; no time has to pass.
    runtime::Timeline::instance().advance(0);
    ASSERT_TRUE(png && svg);
    ASSERT_TRUE(*png);
    EXPECT_EQ((*png)->width, 8);
    // A refused picture still gets its callback, with an empty result, so the one who asked is not
    // left waiting.
    EXPECT_FALSE(*svg);
    testsupport::PlatformState::resetTimeline();
}

}  // namespace

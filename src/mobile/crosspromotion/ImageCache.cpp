/*
 * Converts a campaign picture between a bitmap and the flat byte record that goes into the store.
 * What fromBitmapData writes, bitmapData checks and reads back, so the two must keep the same byte
 * order.
 */
#include "mobile/crosspromotion/ImageCache.h"

#include "platform/display/Texture.h"

ImageCache ImageCache::fromBitmapData(const runtime::BitmapData& bitmap) {
    ImageCache cache;
    cache.width = static_cast<unsigned>(bitmap.width);
    cache.height = static_cast<unsigned>(bitmap.height);
    auto bytes = std::make_shared<amf::ByteArray>();
    bytes->bytes.reserve(bitmap.argb.size() * 4);
    for (std::uint32_t word : bitmap.argb) {
        // Shifts fix the byte order whatever the machine's own: 0x80FF0000 becomes 80 FF 00 00.
        bytes->bytes.push_back(static_cast<std::uint8_t>(word >> 24));
        bytes->bytes.push_back(static_cast<std::uint8_t>(word >> 16));
        bytes->bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        bytes->bytes.push_back(static_cast<std::uint8_t>(word));
    }
    cache.pixels = amf::Value(bytes);
    return cache;
}

std::optional<runtime::BitmapData> ImageCache::bitmapData() const {
    // The bounds come before the multiplication: with both sides at most 1024, count * 4 stays
    // within 4,194,304 and cannot overflow.
    if (pixels.type() != amf::Value::Type::ByteArray || width == 0 || height == 0 ||
        width > static_cast<unsigned>(kMaxSide) || height > static_cast<unsigned>(kMaxSide)) {
        return std::nullopt;
    }
    const auto& bytes = pixels.asByteArray()->bytes;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // A 2 x 3 picture must bring exactly 24 bytes; this also keeps the loop's indexing inside the
    // array.
    if (bytes.size() != count * 4) return std::nullopt;
    runtime::BitmapData bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    bitmap.argb.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        bitmap.argb[i] = std::uint32_t(bytes[i * 4]) << 24 | std::uint32_t(bytes[i * 4 + 1]) << 16 |
                         std::uint32_t(bytes[i * 4 + 2]) << 8 | std::uint32_t(bytes[i * 4 + 3]);
    }
    return bitmap;
}

std::shared_ptr<display::Texture> ImageCache::getBitmap() const {
    auto bitmap = bitmapData();
    return bitmap ? bitmap->toTexture() : nullptr;
}

#pragma once

#include <memory>

#include "platform/codec/AmfValue.h"
#include "platform/runtime/ImageDecoder.h"

namespace display {
class Texture;
}

/// The campaign's picture as it is kept in the store: its size and its pixels, each a 32-bit
/// unpremultiplied ARGB word, most significant byte first, row by row from the top-left.
struct ImageCache {
    static constexpr const char* kAmfAlias = "com.nuvaro.mobile.crosspromotion::ImageCache";
    /// The largest campaign picture taken, in pixels on a side. The panel shows the picture at
    /// most 0.8 of the screen high, and the screen is drawn at 2 px per unit of its 320-unit
    /// stage: 1024 leaves twice the detail any panel can show, and keeps the stored record,
    /// raw pixels as it is, within 4 MB.
    static constexpr int kMaxSide = 1024;

    unsigned width = 0;
    unsigned height = 0;
    /// A byte array of width x height x 4 bytes.
    amf::Value pixels;

    template <class V>
    void amfFields(V& v) {
        v("width", width);
        v("height", height);
        v("pixels", pixels);
    }

    static ImageCache fromBitmapData(const runtime::BitmapData& bitmap);
    /// The decoded picture; none when the record is damaged (the size and the bytes disagree).
    std::optional<runtime::BitmapData> bitmapData() const;
    /// A picture with transparency; null when the record is damaged.
    std::shared_ptr<display::Texture> getBitmap() const;
};

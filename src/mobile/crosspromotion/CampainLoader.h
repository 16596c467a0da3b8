#pragma once

#include <optional>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/ImageDecoder.h"

/// Loads the picture of a campaign. Sends COMPLETE once the picture is there, IO_ERROR when
/// the download failed (a picture that does not decode counts as none: it sends INVALID).
class CampainLoader : public events::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* INVALID = "invalidPicture";

    virtual ~CampainLoader() = default;
    /// The decoded picture; none in the base.
    virtual const std::optional<runtime::BitmapData>& getBitmapData() const { return bitmap_; }

protected:
    std::optional<runtime::BitmapData> bitmap_;
};

#include "platform/runtime/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <iterator>
#include <mutex>
#include <new>
#include <thread>

#include "platform/display/Texture.h"
#include "platform/runtime/SdlHandles.h"
#include "platform/runtime/Timeline.h"

namespace runtime {

namespace {

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t bigEndian16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 8 | p[1];
}
std::uint32_t littleEndian16(const std::uint8_t* p) {
    return std::uint32_t(p[1]) << 8 | p[0];
}

std::optional<PictureHeader> pngHeader(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin()))
        return std::nullopt;
    // The first chunk is always the 13-byte image header.
    if (bigEndian32(&b[8]) != 13 || std::memcmp(&b[12], "IHDR", 4) != 0) return std::nullopt;
    return PictureHeader{PictureFormat::Png, bigEndian32(&b[16]), bigEndian32(&b[20])};
}

/// The size from the first frame header (SOFn), walking the segments before it.
std::optional<PictureHeader> jpegHeader(std::span<const std::uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8 || b[2] != 0xFF) return std::nullopt;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // a fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the data
        const std::size_t length = bigEndian16(&b[i + 2]);
        if (length < 2) return std::nullopt;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || i + 9 > b.size()) return std::nullopt;
            return PictureHeader{PictureFormat::Jpeg, bigEndian16(&b[i + 7]),
                                 bigEndian16(&b[i + 5])};
        }
        i += 2 + length;
    }
    return std::nullopt;
}

/// A GIF walked block by block: known blocks only, a valid code size, every sub-block inside
/// the bytes; its size is the largest of the screen and every frame.
struct GifLayout {
    PictureHeader header{PictureFormat::Gif};
    std::size_t firstFrameEnd = 0;
};

std::optional<GifLayout> gifLayout(std::span<const std::uint8_t> b) {
    if (b.size() < 13 ||
        (std::memcmp(b.data(), "GIF87a", 6) != 0 && std::memcmp(b.data(), "GIF89a", 6) != 0)) {
        return std::nullopt;
    }
    GifLayout layout;
    layout.header.width = littleEndian16(&b[6]);
    layout.header.height = littleEndian16(&b[8]);
    const auto colourTable = [](std::uint8_t flags) {
        return (flags & 0x80) ? 3u * (1u << ((flags & 7) + 1)) : 0u;
    };
    // Past the sub-blocks starting at i and their terminator; none when they run off the end.
    const auto skipSubBlocks = [&b](std::size_t i) -> std::optional<std::size_t> {
        while (i < b.size() && b[i] != 0) i += 1u + b[i];
        if (i >= b.size()) return std::nullopt;
        return i + 1;
    };
    std::size_t i = 13 + colourTable(b[10]);
    while (i < b.size() && b[i] != 0x3B) {  // up to the trailer
        std::optional<std::size_t> next;
        if (b[i] == 0x2C) {  // an image descriptor, its colour table, code size and data
            if (i + 10 > b.size()) return std::nullopt;
            layout.header.width = std::max(layout.header.width, littleEndian16(&b[i + 5]));
            layout.header.height = std::max(layout.header.height, littleEndian16(&b[i + 7]));
            const std::size_t codeSize = i + 10 + colourTable(b[i + 9]);
            if (codeSize >= b.size() || b[codeSize] < 2 || b[codeSize] > 8) return std::nullopt;
            next = skipSubBlocks(codeSize + 1);
            if (next && layout.firstFrameEnd == 0) layout.firstFrameEnd = *next;
        } else if (b[i] == 0x21 && i + 1 < b.size()) {  // an extension
            next = skipSubBlocks(i + 2);
        }
        if (!next) return std::nullopt;
        i = *next;
    }
    if (layout.firstFrameEnd == 0) return std::nullopt;
    return layout;
}

/// One thread that decodes pictures one after the other, for the life of the process.
class DecodeWorker {
public:
    static DecodeWorker& instance() {
        static DecodeWorker worker;
        return worker;
    }
    void post(std::function<void()> job) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        jobs_.push_back(std::move(job));
        ++unfinished_;
        wake_.notify_one();
    }
    void drain() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }
    ~DecodeWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;  // the program is ending: waiting decodes are dropped
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
            {
                std::lock_guard lock(mutex_);
                --unfinished_;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::size_t unfinished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

struct PendingDecode {
    std::mutex mutex;
    bool finished = false;
    std::optional<BitmapData> bitmap;
    std::exception_ptr error;
};

/// How often the UI thread looks for a decode still running, in ms of the runtime clock.
constexpr double kPollMs = 16;

void handOver(std::shared_ptr<PendingDecode> pending, ImageDecoder::Decoded done, double delayMs) {
    runtime::Timeline::instance().runtimeClock().delayedCallMs(
        delayMs, [pending = std::move(pending), done = std::move(done)]() mutable {
            std::optional<BitmapData> bitmap;
            std::exception_ptr error;
            {
                std::lock_guard lock(pending->mutex);
                if (!pending->finished) {
                    handOver(std::move(pending), std::move(done), kPollMs);
                    return;
                }
                bitmap = std::move(pending->bitmap);
                error = pending->error;
            }
            // A fault of the decoder reaches the UI thread's own error handling.
            if (error) std::rethrow_exception(error);
            if (done) done(std::move(bitmap));
        });
}

}  // namespace

std::optional<PictureHeader> ImageDecoder::readHeader(std::span<const std::uint8_t> bytes) {
    if (auto png = pngHeader(bytes)) return png;
    if (auto jpeg = jpegHeader(bytes)) return jpeg;
    if (auto gif = gifLayout(bytes)) return gif->header;
    return std::nullopt;
}

std::optional<BitmapData> ImageDecoder::decode(std::span<const std::uint8_t> bytes, int maxSide) {
    if (bytes.empty() || bytes.size() > kMaxBytes) return std::nullopt;
    const auto header = readHeader(bytes);
    const auto limit = static_cast<std::uint32_t>(std::clamp(maxSide, 0, kMaxSide));
    if (!header || header->width == 0 || header->height == 0 || header->width > limit ||
        header->height > limit) {
        return std::nullopt;
    }
    // GIF is told apart but never decoded: the system's GIF decoder (SDL_image 2.6) writes out
    // of bounds on a malformed frame of a few dozen bytes, and a downloaded picture must not be
    // able to crash the program. PNG and JPEG go to libpng and libjpeg.
    if (header->format == PictureFormat::Gif) return std::nullopt;
    UniqueSurface loaded;
    {
        UniqueRWops rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
        if (!rw) return std::nullopt;
        // Only the decoder of the format the signature named: nothing else gets to guess.
        loaded.reset(header->format == PictureFormat::Png ? IMG_LoadPNG_RW(rw.get())
                                                          : IMG_LoadJPG_RW(rw.get()));
    }
    if (!loaded) return std::nullopt;
    if (loaded->w <= 0 || loaded->h <= 0 || static_cast<std::uint32_t>(loaded->w) > limit ||
        static_cast<std::uint32_t>(loaded->h) > limit) {
        return std::nullopt;
    }
    UniqueSurface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    loaded.reset();
    if (!argb) return std::nullopt;
    BitmapData out;
    out.width = argb->w;
    out.height = argb->h;
    // The pixels are held by argb, so a failed allocation here frees them on the way out.
    out.argb.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_LockSurface(argb.get());
    for (int y = 0; y < out.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::size_t>(y) * argb->pitch);
        std::copy(row, row + out.width,
                  out.argb.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    SDL_UnlockSurface(argb.get());
    return out;
}

void ImageDecoder::decodeLater(std::string bytes, int maxSide, Decoded done) {
    // The decoders' libraries are set up here, on the UI thread, before any worker uses them.
    static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)ready;
    auto pending = std::make_shared<PendingDecode>();
    DecodeWorker::instance().post([pending, bytes = std::move(bytes), maxSide] {
        std::optional<BitmapData> bitmap;
        std::exception_ptr error;
        try {
            bitmap =
                decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                       maxSide);
        } catch (const std::bad_alloc&) {
            bitmap.reset();  // no memory for the pixels: as a picture that does not decode
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(pending->mutex);
        pending->bitmap = std::move(bitmap);
        pending->error = error;
        pending->finished = true;
    });
    handOver(std::move(pending), std::move(done), 0);
}

void ImageDecoder::drain() {
    DecodeWorker::instance().drain();
}

std::shared_ptr<display::Texture> BitmapData::toTexture() const {
    if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height) {
        return nullptr;
    }
    UniqueSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     static_cast<std::size_t>(y) * surface->pitch);
        std::copy(argb.begin() + static_cast<std::ptrdiff_t>(y) * width,
                  argb.begin() + static_cast<std::ptrdiff_t>(y + 1) * width, row);
    }
    SDL_UnlockSurface(surface.get());
    return std::make_shared<display::Texture>(
        std::make_shared<display::TextureSource>(std::move(surface)), 1.0);
}

}  // namespace runtime

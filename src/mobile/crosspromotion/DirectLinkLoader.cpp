/*
 * Carries one campaign picture from its URL to a decoded bitmap in two asynchronous steps, ending
 * in IO_ERROR when the download fails, INVALID when the bytes yield no bitmap, or COMPLETE.
 */
#include "mobile/crosspromotion/DirectLinkLoader.h"

#include "mobile/crosspromotion/ImageCache.h"
#include "platform/net/HttpClient.h"

DirectLinkLoader::DirectLinkLoader(const Campain& campain) {
    net::HttpRequest request;
    request.url = campain.imageURL;
    net::HttpClient::instance().send(request, lifetime_.guard([this](const net::HttpReply& reply) {
        if (!reply.ok) {
            errorText_ = std::to_string(reply.errorId) + " - " + reply.errorText;
            dispatchEventWith(IO_ERROR);
            return;
        }
        // Decoded away from the UI thread; the picture comes back on the runtime clock.
        runtime::ImageDecoder::decodeLater(
            reply.body, ImageCache::kMaxSide,
            lifetime_.guard([this](std::optional<runtime::BitmapData> bitmap) {
                // Stored before the event goes out, so a COMPLETE listener finds the bitmap in
                // place.
                bitmap_ = std::move(bitmap);
                dispatchEventWith(bitmap_ ? COMPLETE : INVALID);
            }));
    }));
}

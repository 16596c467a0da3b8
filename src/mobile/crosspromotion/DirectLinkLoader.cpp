#include "mobile/crosspromotion/DirectLinkLoader.h"

#include "mobile/crosspromotion/ImageCache.h"
#include "platform/net/HttpClient.h"

DirectLinkLoader::DirectLinkLoader(const Campain& campain) {
    net::HttpRequest request;
    request.url = campain.imageURL;
    std::weak_ptr<bool> alive = alive_;
    net::HttpClient::instance().send(request, [this, alive](const net::HttpReply& reply) {
        if (!alive.lock()) return;
        if (!reply.ok) {
            errorText_ = std::to_string(reply.errorId) + " - " + reply.errorText;
            dispatchEventWith(IO_ERROR);
            return;
        }
        // Decoded away from the UI thread; the picture comes back on the runtime clock.
        runtime::ImageDecoder::decodeLater(
            reply.body, ImageCache::kMaxSide,
            [this, alive](std::optional<runtime::BitmapData> bitmap) {
                if (!alive.lock()) return;
                bitmap_ = std::move(bitmap);
                dispatchEventWith(bitmap_ ? COMPLETE : INVALID);
            });
    });
}

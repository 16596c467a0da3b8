#include "mobile/crosspromotion/DirectLinkLoader.h"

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
        const auto* data = reinterpret_cast<const std::uint8_t*>(reply.body.data());
        bitmap_ = runtime::ImageDecoder::decode(std::span(data, reply.body.size()));
        dispatchEventWith(bitmap_ ? COMPLETE : INVALID);
    });
}

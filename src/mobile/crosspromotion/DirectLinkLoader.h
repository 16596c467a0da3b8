#pragma once

#include <memory>

#include "mobile/crosspromotion/Campain.h"
#include "mobile/crosspromotion/CampainLoader.h"

/// Downloads the picture at the campaign's imageURL (starting at construction) and decodes it
/// off the UI thread; at most ImageCache::kMaxSide pixels on a side are taken.
class DirectLinkLoader : public CampainLoader {
public:
    explicit DirectLinkLoader(const Campain& campain);
    ~DirectLinkLoader() override = default;

    /// The text of the last failure, for the log.
    const std::string& errorText() const { return errorText_; }

private:
    std::string errorText_;
    runtime::Lifetime lifetime_;  // for the download and the decoder
};

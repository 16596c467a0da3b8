#pragma once

#include <string>
#include <vector>

#include "platform/extensions/UrlHandler.h"

namespace extensions {

/// A URL handler for tests: keeps the links it was given.
class RecordingUrlHandler : public UrlHandler {
public:
    std::vector<std::string> opened;
    void navigateToURL(const std::string& url) override { opened.push_back(url); }
};

}  // namespace extensions

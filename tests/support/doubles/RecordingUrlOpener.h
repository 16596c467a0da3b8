#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <string>
#include <vector>

#include "platform/extensions/UrlOpener.h"

namespace extensions {

/// A supported link opener for tests: records every link handed over.
class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;

    bool isSupported() const override { return true; }
    void open(const std::string& url) override { opened.push_back(url); }
};

}  // namespace extensions

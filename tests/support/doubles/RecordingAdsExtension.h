#pragma once

// A scriptable ads extension for tests: it records every call, numbers each kind of ad from 0
// in creation order like the native side, can be told to fail a call, and sends whatever
// status a test asks for.

#include <any>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "mobile/ads/AdsExtension.h"

namespace ads {

class RecordingAdsContext : public AdsExtensionContext {
public:
    struct Call {
        std::string function;
        std::vector<std::any> args;
    };

    std::vector<Call> calls;
    /// Calls that raise an error instead of answering.
    std::set<std::string> failing;
    /// Create calls whose answer is not a number (the program then takes id 0).
    std::set<std::string> answerWithText;

    std::any call(const std::string& function, const std::vector<std::any>& args) override {
        calls.push_back({function, args});
        if (failing.count(function)) throw std::runtime_error(function + " failed");
        static const std::set<std::string> creators{"createBanner", "createInterstitial",
                                                    "createFullscreenAd", "createMediumRect"};
        if (!creators.count(function)) return {};
        if (answerWithText.count(function)) return std::string("not a number");
        return nextId_[function]++;
    }

    /// Sends a status as the native side would: code "<origin>_<type>", level fields joined
    /// by "___".
    void status(const std::string& origin, const std::string& type,
                const std::vector<std::string>& fields) {
        std::string level;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) level += "___";
            level += fields[i];
        }
        sendStatus(origin + "_" + type, level);
    }
    void rawStatus(const std::string& code, const std::string& level) { sendStatus(code, level); }

    /// The recorded calls of one function, in order.
    std::vector<Call> callsOf(const std::string& function) const {
        std::vector<Call> found;
        for (const auto& c : calls)
            if (c.function == function) found.push_back(c);
        return found;
    }
    std::size_t count(const std::string& function) const { return callsOf(function).size(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.function);
        return out;
    }

private:
    std::map<std::string, int> nextId_;
};

class RecordingAdsExtension : public AdsExtension {
public:
    /// Null: the extension is missing.
    std::shared_ptr<RecordingAdsContext> context = std::make_shared<RecordingAdsContext>();
    std::vector<std::string> openedIds;

    std::shared_ptr<AdsExtensionContext> createContext(const std::string& extensionId) override {
        openedIds.push_back(extensionId);
        return context;
    }
};

}  // namespace ads

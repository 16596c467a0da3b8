#pragma once

#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"

/// The maker's cross-promotion: shows the current campaign of another of the maker's apps over
/// the home screen. This build holds no campaign service yet, so nothing is ever shown; the
/// bean is in place for the home screen, which asks for the campaign at every visit.
class Crosspromotion {
public:
    Crosspromotion(std::string appName, std::string lang, bool testMode = false)
        : appName_(std::move(appName)), lang_(std::move(lang)), testMode_(testMode) {}
    virtual ~Crosspromotion() = default;
    Crosspromotion(const Crosspromotion&) = delete;
    Crosspromotion& operator=(const Crosspromotion&) = delete;

    /// The application bus.
    std::shared_ptr<display::EventDispatcher> dispatcher;

    /// Shows the campaign when one is due; with none held, nothing happens.
    virtual void showPromotion() {}
    /// Closes the campaign's panel; nothing happens while none shows.
    virtual void hidePromotion() {}

    const std::string& appName() const { return appName_; }
    const std::string& lang() const { return lang_; }
    bool testMode() const { return testMode_; }

private:
    std::string appName_;
    std::string lang_;
    bool testMode_;
};

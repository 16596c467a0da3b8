#pragma once

/// The in-game banner's handle. Until the ads extension is wired in, it only keeps its
/// switch.
class SmartBanner {
public:
    virtual ~SmartBanner() = default;

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

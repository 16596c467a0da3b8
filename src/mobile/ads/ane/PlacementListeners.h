#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mobile/ads/ane/RuderAri.h"

/// Listeners on ad handles, removed when this object goes. The extension keeps every handle
/// for the whole process and may report a status on one at any time, so whoever listens with
/// a pointer to itself holds its listeners here.
class PlacementListeners {
public:
    PlacementListeners() = default;
    ~PlacementListeners() { removeAll(); }
    PlacementListeners(const PlacementListeners&) = delete;
    PlacementListeners& operator=(const PlacementListeners&) = delete;

    void add(const std::shared_ptr<AbstractSmartAd>& handle, const std::string& type,
             display::Listener listener) {
        const display::ListenerId id = handle->addEventListener(type, std::move(listener));
        entries_.push_back({handle, type, id});
    }
    /// A fullscreen placement's handle, which shares the placement's ownership.
    void add(const std::shared_ptr<IFullscreenAd>& ad, const std::string& type,
             display::Listener listener) {
        add(std::shared_ptr<AbstractSmartAd>(ad, &ad->handle()), type, std::move(listener));
    }
    void removeAll() {
        for (const auto& entry : entries_) {
            if (auto handle = entry.handle.lock())
                handle->removeEventListener(entry.type, entry.id);
        }
        entries_.clear();
    }

private:
    struct Entry {
        std::weak_ptr<AbstractSmartAd> handle;
        std::string type;
        display::ListenerId id;
    };
    std::vector<Entry> entries_;
};

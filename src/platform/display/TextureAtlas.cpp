/*
 * Parses an atlas descriptor once, in the constructor, into a map from name to sub-texture;
 * lookups afterwards only read that map. Each sub-texture takes its source and scale from the
 * atlas texture. If the texture is null, the XML does not parse or the root is missing, the atlas
 * stays empty and invalid.
 */
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

namespace display {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const std::string& xml)
    : texture_(std::move(texture)) {
    pugi::xml_document doc;
    if (!texture_ || !doc.load_string(xml.c_str())) return;
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return;
    valid_ = true;
    // Descriptor positions are relative to the atlas texture's own region, which may itself start
    // away from the picture's origin.
    const Rectangle base = texture_->regionPx();
    for (pugi::xml_node sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        if (name.empty()) continue;
        Rectangle region{base.x + sub.attribute("x").as_double(),
                         base.y + sub.attribute("y").as_double(),
                         sub.attribute("width").as_double(), sub.attribute("height").as_double()};
        // A region must lie inside the picture; a bad descriptor must not read outside it.
        region.width = std::clamp(region.width, 0.0, std::max(0.0, base.right() - region.x));
        // With a bottom edge at 256, a region at y 250 asking for height 20 keeps 6; one starting
        // below the edge keeps 0.
        region.height = std::clamp(region.height, 0.0, std::max(0.0, base.bottom() - region.y));
        Rectangle frame{sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                        sub.attribute("frameWidth").as_double(),
                        sub.attribute("frameHeight").as_double()};
        // Missing attributes read as 0, so a region without frame sizes counts as untrimmed.
        const bool trimmed = frame.width > 0 && frame.height > 0;
        // A repeated name replaces the earlier region.
        regions_[name] = std::make_shared<Texture>(texture_->source(), region, texture_->scale(),
                                                   trimmed ? &frame : nullptr);
    }
}

std::string TextureAtlas::imagePathOf(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return {};
    // pugixml returns null handles for absent nodes and attributes, and these read as an empty
    // string.
    return doc.child("TextureAtlas").attribute("imagePath").as_string();
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, tex] : regions_) {
        // A name shorter than the prefix compares unequal, and an empty prefix matches every name.
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    }
    // The map iterates in byte order, which puts "Zoo" before "apple", so the names are sorted
    // again.
    sortNamesIgnoringCase(names);
    return names;
}

void sortNamesIgnoringCase(std::vector<std::string>& names) {
    auto lower = [](const std::string& s) {
        std::string out = s;
        // std::tolower needs a value in unsigned char range, and plain char may be negative.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const std::string la = lower(a);
        const std::string lb = lower(b);
        // Names that differ only in case still get a fixed order: "Walk" comes before "walk".
        return la != lb ? la < lb : a < b;
    });
}

}  // namespace display

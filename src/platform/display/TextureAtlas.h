#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"

namespace display {

/// Named regions of one atlas picture, read from its XML descriptor: root "TextureAtlas" with
/// "imagePath", one "SubTexture" per region with "name", "x", "y", "width", "height" and,
/// for trimmed regions, "frameX", "frameY", "frameWidth", "frameHeight" (all in pixels of the
/// picture). Every sub-texture shares the atlas picture.
class TextureAtlas {
public:
    TextureAtlas(std::shared_ptr<Texture> texture, const std::string& xml);

    /// Reads only the descriptor's "imagePath" (empty when it is not an atlas descriptor).
    static std::string imagePathOf(const std::string& xml);

    /// Null for a name the atlas does not hold.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    /// The names beginning with `prefix`, sorted without regard to case.
    std::vector<std::string> getNames(const std::string& prefix = {}) const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    bool valid() const { return valid_; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Texture>> regions_;
    bool valid_ = false;
};

/// Sorts names alphabetically without regard to case (ties: byte order).
void sortNamesIgnoringCase(std::vector<std::string>& names);

}  // namespace display

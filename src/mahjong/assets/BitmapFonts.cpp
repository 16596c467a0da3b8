/*
 * Pairs each number font's texture from the asset registry with its XML descriptor from the
 * package and registers the result under a font name. A font that cannot be built is logged and
 * skipped, so one failure does not stop the other.
 */
#include "mahjong/assets/BitmapFonts.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "mahjong/assets/GameAssets.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Console.h"

namespace {

std::string readDescriptor(const std::string& name) {
    std::ifstream in(GameAssets::packageDirectory() / "textures/lobby" / (name + ".xml"),
                     std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty string, which registerFont() treats as missing.
    text << in.rdbuf();
    return text.str();
}

void registerFont(const char* fontName, const std::string& assetName) {
    auto texture =
        GameAssets::assetManager() ? GameAssets::assetManager()->getTexture(assetName) : nullptr;
    const std::string xml = readDescriptor(assetName);
    if (!texture || xml.empty()) {
        runtime::Console::log("font " + assetName + " is missing; " + fontName + " not registered");
        return;
    }
    auto font = std::make_shared<display::BitmapFont>(texture, xml);
    // A descriptor can be present and still fail to parse; such a font must not reach the text
    // fields.
    if (!font->valid()) {
        runtime::Console::log("font descriptor " + assetName + " cannot be read");
        return;
    }
    display::TextField::registerBitmapFont(font, fontName);
}

}  // namespace

void BitmapFonts::initialize() {
    registerFont(DEFAULT_FONT, "Fonts_Numbers");
    registerFont(STAR_NUMBERS_FONT, "Fonts_StarNumbers");
    runtime::Console::log("fonts initialized");
}

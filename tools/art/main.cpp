// The art tool: draws the game's pictures at build time.
//
//   art lobby --src assets/art --out build/assets/textures/lobby
//   art game --src assets/art --out build/assets/textures/game
//   art backgrounds --out build/assets/textures/backgrounds
//   art tiles <1|2|3> --out build/assets/tiles/tile<n>
//   art fonts --out build/assets/textures/lobby
//   art contact-sheet --assets build/assets --out build/contact-sheet
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "ArtBuilder.h"
#include "BitmapFontBuilder.h"
#include "ContactSheet.h"

namespace {

int usage() {
    std::cerr << "usage: art lobby|game --src DIR --out DIR | backgrounds|fonts --out DIR |"
                 " tiles N --out DIR | contact-sheet --assets DIR --out DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    std::map<std::string, std::string> options;
    std::string positional;
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0 && i + 1 < argc) {
            options[argv[i] + 2] = argv[i + 1];
            ++i;
        } else {
            positional = argv[i];
        }
    }
    const std::filesystem::path out = options["out"];
    if (out.empty()) return usage();
    try {
        if (mode == "lobby") {
            ArtBuilder::lobby(options["src"], out);
        } else if (mode == "game") {
            ArtBuilder::game(options["src"], out);
        } else if (mode == "backgrounds") {
            ArtBuilder::backgrounds(out);
        } else if (mode == "tiles") {
            ArtBuilder::tiles(std::stoi(positional), out);
        } else if (mode == "fonts") {
            BitmapFontBuilder::numbers().write(out);
            BitmapFontBuilder::starNumbers().write(out);
        } else if (mode == "contact-sheet") {
            ContactSheet::render(options["assets"], out);
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "art " << mode << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

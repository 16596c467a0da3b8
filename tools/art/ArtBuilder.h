#pragma once

#include <filesystem>

class AtlasPacker;

/// Builds each run-time picture folder: the SVG sources of assets/art, packed with the
/// pictures that painters draw by code, into the atlases and loose pictures the game loads.
class ArtBuilder {
public:
    /// "textures/lobby": start-up art (screens built at start-up, splash images).
    static void lobby(const std::filesystem::path& src, const std::filesystem::path& out);
    /// "textures/game": time bar, end-of-match, tutorial and banner frame art.
    static void game(const std::filesystem::path& src, const std::filesystem::path& out);
    /// "textures/backgrounds": the six themes.
    static void backgrounds(const std::filesystem::path& out);
    /// "tiles/tile<set>": the 42 faces and the depth picture of tile set 1..3.
    static void tiles(int set, const std::filesystem::path& out);

private:
    static void addSvgs(AtlasPacker& packer, const std::filesystem::path& dir);
};

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The packaged level assets, "LevelEasy1" ... "LevelHard165": each the raw DEFLATE of one AMF3
/// level record. The table is generated at build time from assets/levels.
class EmbeddedLevels {
public:
    struct Asset {
        std::string_view name;
        std::span<const std::uint8_t> bytes;
    };

    /// The asset of that name, or an empty span when there is none.
    static std::span<const std::uint8_t> find(std::string_view name);
    static std::span<const Asset> all();
};
